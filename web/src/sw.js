// Keeps the page, the engine and the sample quiz for offline play. A ?quiz=
// address is never kept here: the page keeps the quizzes it opened itself.
//
// A new build waits until the user asks for it (the page's Reload) or until
// no page of the old build is open: a game is never reloaded under a child.
// Each open page is served the files of the build it started with, so one
// tab never mixes two builds; a build's files stay kept while a page runs it.
const cacheName = "pelnora-__VERSION__";
const files = __FILES__;
// Which build each open page (and its workers) runs, by client id.
const buildsName = "pelnora-builds";

let known = null;
let writing = Promise.resolve();

async function builds() {
  if (known === null) {
    const kept = await (await caches.open(buildsName)).match("builds");
    known = kept ? await kept.json() : {};
  }
  return known;
}

// Changes to the map one after another, each written whole.
function changeBuilds(change) {
  writing = writing.then(async () => {
    known = change(await builds());
    await (await caches.open(buildsName)).put("builds", new Response(JSON.stringify(known)));
  }).catch(() => undefined);
  return writing;
}

function remember(clientId, build) {
  return clientId ? changeBuilds((map) => ({ ...map, [clientId]: build })) : Promise.resolve();
}

// Forgets closed pages, and the builds no open page runs any more.
async function tidy() {
  const open = new Set((await self.clients.matchAll({ includeUncontrolled: true, type: "all" })).map((client) => client.id));
  await changeBuilds((map) => Object.fromEntries(Object.entries(map).filter(([id]) => open.has(id))));
  const used = new Set([cacheName, buildsName, ...Object.values(await builds())]);
  const names = await caches.keys();
  await Promise.all(names.filter((name) => name.startsWith("pelnora-") && !used.has(name)).map((name) => caches.delete(name)));
}

self.addEventListener("install", (event) => {
  // Past the browser's HTTP cache, which a host may let serve the old
  // build's files for hours.
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: "reload" })))));
});

self.addEventListener("message", (event) => {
  if (event.data === "activate")
    self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    // The first build kept takes the page that installed it at once: that
    // page runs this very build, so offline play starts with the first visit.
    const first = !(await caches.keys()).some((name) => name.startsWith("pelnora-") && name !== cacheName && name !== buildsName);
    if (first) {
      await self.clients.claim();
      const open = await self.clients.matchAll({ includeUncontrolled: true, type: "all" });
      await changeBuilds((map) => ({ ...map, ...Object.fromEntries(open.map((client) => [client.id, cacheName])) }));
    }
    await tidy();
  })());
});

async function answer(build, request, page) {
  const cache = (await caches.has(build)) ? await caches.open(build) : await caches.open(cacheName);
  const kept = await cache.match(page ?? request, { ignoreSearch: page !== undefined });
  return kept ?? fetch(request);
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin)
    return;
  const scope = new URL(self.registration.scope);
  const page = url.pathname === scope.pathname ? new Request(scope.href) : undefined;
  if (request.mode === "navigate") {
    // A page (re)loaded starts the newest build.
    event.respondWith(answer(cacheName, request, page));
    event.waitUntil(remember(event.resultingClientId, cacheName).then(tidy));
    return;
  }
  event.respondWith((async () => {
    const build = (await builds())[event.clientId] ?? cacheName;
    // A worker runs the build of the page that started it.
    if (request.destination === "worker" || request.destination === "sharedworker")
      event.waitUntil(remember(event.resultingClientId, build));
    return answer(build, request, page);
  })());
});

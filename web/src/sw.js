// Keeps the page, the engine and the sample quiz for offline play. A ?quiz=
// address is never kept here: the page keeps the quizzes it opened itself.
const cacheName = "pelnora-__VERSION__";
const files = __FILES__;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin)
    return;
  const scope = new URL(self.registration.scope);
  const page = url.pathname === scope.pathname ? new Request(scope.href) : event.request;
  event.respondWith(
    caches.open(cacheName).then((cache) => cache.match(page, { ignoreSearch: page !== event.request }))
      .then((kept) => kept ?? fetch(event.request)));
});

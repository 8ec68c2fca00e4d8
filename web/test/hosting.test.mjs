// Addresses, hosting and updates, served with the caching headers real
// hosts send: links from other sites and frames, credentials in an
// address, slow links, and a new build reaching its users.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { appendFileSync, cpSync, mkdtempSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { serve } from "./server.mjs";
import { openButton, owlQuiz, root, zip } from "./fixtures.mjs";
import { writeServiceWorker } from "../serviceWorker.mjs";

const buildWeb = join(root, "build-web");
const flags = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync"];

const owls = zip(owlQuiz());
// Two megabytes more of stored noise: a download that takes a while.
const bigQuiz = zip({ ...owlQuiz(), "ris/noise.jpg": new Uint8Array(2 << 20).map((_, i) => (i * 7919) % 251) }, 0);

const zipHeaders = (length) => ({ "content-type": "application/zip", "content-length": String(length) });

// Sends BYTES in pieces of SIZE every INTERVAL ms; stops sending after
// STOPAT bytes (never ends) when given. Counts the downloads the page cut.
function trickle(bytes, size, interval, stopAt = Infinity) {
  return (request, response) => {
    response.writeHead(200, zipHeaders(bytes.length));
    let at = 0;
    const timer = setInterval(() => {
      if (at >= stopAt)
        return;
      response.write(bytes.subarray(at, at + size));
      at += size;
      if (at >= bytes.length) {
        clearInterval(timer);
        response.end();
      }
    }, interval);
    response.on("close", () => {
      clearInterval(timer);
      if (!response.writableFinished)
        trickle.cut = (trickle.cut ?? 0) + 1;
    });
  };
}

let browser;
let site;        // a host that sends no headers of its own: only the page's meta policy
let framer;      // another site, which frames the page
let releaseHeld;
let held;
let authorizations;

before(async () => {
  authorizations = [];
  const owlsRoute = (request, response) => {
    authorizations.push(request.headers.authorization ?? "");
    response.writeHead(200, zipHeaders(owls.length)).end(owls);
  };
  site = await serve(buildWeb, {
    "/quizzes/owls.zip": owlsRoute,
    "/quizzes/x%E0.zip": owlsRoute,
    "/quizzes/moved.zip": (request, response) => response.writeHead(302, { location: `${framer.url}shared/owls.zip` }).end(),
    "/quizzes/big.zip": trickle(bigQuiz, 24 << 10, 250),
    "/quizzes/endless.zip": trickle(bigQuiz, 8 << 10, 200),
    "/quizzes/stalls.zip": trickle(bigQuiz, 64 << 10, 50, 256 << 10),
    "/quizzes/held.zip": async (request, response) => {
      await held;
      response.writeHead(200, zipHeaders(owls.length)).end(owls);
    },
    "/links.html": (request, response) => response.writeHead(200, { "content-type": "text/html" })
      .end('<a href="./?quiz=quizzes/owls.zip">owls</a>'),
  });
  framer = await serve(buildWeb, {
    "/cats.html": (request, response) => response.writeHead(200, { "content-type": "text/html" })
      .end(`<p>cute cats</p><iframe width="400" height="300" src="${site.url}?quiz=quizzes/owls.zip"></iframe>`),
    "/shared/owls.zip": (request, response) => response.writeHead(200,
      { ...zipHeaders(owls.length), "access-control-allow-origin": "*" }).end(owls),
  });
  browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: flags });
});

after(async () => {
  await browser?.close();
  await site?.close();
  await framer?.close();
});

const zipAsked = (server, name) => server.asked.filter((path) => path === `/quizzes/${name}`).length;
const ready = (page) => page.waitForSelector("body[data-ready]");
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
async function axeViolations(page) {
  await page.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(" ")}`);
}
const cancelButton = (where) => where.getByRole("button", { name: /^(Cancel|Отмена)$/ });
const reloadButton = (where) => where.getByRole("button", { name: /^(Reload|Обновить)$/ });
const playing = (where, name) => where.locator(`body[data-quiz="${name}"]`).waitFor();

async function beginGame(page) {
  await page.getByRole("checkbox", { name: "English" }).check();
  await page.getByRole("button", { name: "Begin" }).click();
  await page.waitForFunction(() => !document.querySelector("dialog[open]") && document.body.dataset.phase === "asking");
}

// How many quizzes the page (or frame) has kept in its storage.
function keptCount(where) {
  return where.evaluate(async () => {
    if (!(await indexedDB.databases()).some((db) => db.name === "pelnora"))
      return 0;
    return new Promise((resolve, reject) => {
      const request = indexedDB.open("pelnora");
      request.onsuccess = () => {
        const db = request.result;
        if (!db.objectStoreNames.contains("kept"))
          return resolve(0);
        const count = db.transaction("kept").objectStore("kept").count();
        count.onsuccess = () => {
          db.close();
          resolve(count.result);
        };
      };
      request.onerror = () => reject(request.error);
    });
  });
}

describe("links from elsewhere", () => {
  test("a link from another site, a typed address or a frame asks first and fetches nothing before the answer", async () => {
    const context = await browser.newContext();
    // Typed (no referrer): asked, and Cancel leaves the sample.
    const typed = await context.newPage();
    await typed.goto(`${site.url}?quiz=quizzes/owls.zip`);
    const box = typed.locator("dialog[open]");
    await box.waitFor();
    assert.deepEqual(await axeViolations(typed), []);
    assert.match(await box.locator("h2").innerText(), new RegExp(`${site.url.slice(7, -1).replace(/\./g, "\\.")}\\?$`));
    assert.equal(zipAsked(site, "owls.zip"), 0);
    await cancelButton(box).click();
    await ready(typed);
    await typed.waitForTimeout(300);
    assert.equal(zipAsked(site, "owls.zip"), 0);
    assert.equal(await typed.evaluate(() => document.body.dataset.quiz), "");

    // In another site's 1 x 1 frame: asked inside the frame; once opened,
    // it plays but nothing is kept.
    const cats = await context.newPage();
    await cats.goto(`${framer.url}cats.html`);
    const frame = cats.frameLocator("iframe");
    await frame.locator("dialog[open]").waitFor();
    assert.equal(zipAsked(site, "owls.zip"), 0);
    await openButton(frame.locator("dialog[open]")).click();
    await playing(frame, "owls");
    assert.equal(zipAsked(site, "owls.zip"), 1);
    assert.equal(await keptCount(cats.frames()[1]), 0);

    // A link on this very site opens at once, and keeps the quiz.
    const linked = await context.newPage();
    await linked.goto(`${site.url}links.html`);
    await linked.getByRole("link", { name: "owls" }).click();
    await playing(linked, "owls");
    assert.equal(await linked.locator("dialog[open]").count(), 0);
    assert.equal(await keptCount(linked), 1);
    await context.close();
  });

  test("with the host's headers another site cannot frame the page, and quizzes come only from the hosts it names", async () => {
    const hosted = await serve(buildWeb, { "/quizzes/owls.zip": (request, response) => response.writeHead(200).end(owls) },
      { hosting: true });
    const other = await serve(buildWeb, {
      "/cats.html": (request, response) => response.writeHead(200, { "content-type": "text/html" })
        .end(`<iframe src="${hosted.url}?quiz=quizzes/owls.zip"></iframe>`),
    });
    const page = await browser.newPage();
    await page.goto(`${other.url}cats.html`, { waitUntil: "load" });
    await page.waitForTimeout(500);
    assert.deepEqual(hosted.asked, ["/"]);  // the page only, refused by the browser: no script, no quiz
    // The page itself, on its own site, still runs under that policy, which
    // names no other host for quizzes: one elsewhere is told as such.
    await page.goto(`${hosted.url}?quiz=${encodeURIComponent(`${framer.url}shared/owls.zip`)}`);
    await openButton(page.locator("dialog[open]")).click();
    const box = page.locator("dialog.error[open]");
    await box.waitFor();
    assert.match(await box.innerText(), new RegExp(`(not from|но не с) ${framer.url.slice(7, -1).replace(/\./g, "\\.")}\\b`));
    await page.close();
    await hosted.close();
    await other.close();
  });

  test("a user name and password in the address are never shown nor sent", async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    const requested = [];
    page.on("request", (request) => {
      if (!request.isNavigationRequest())
        requested.push(request.url());
    });
    for (const quiz of ["quizzes/owls.zip", "quizzes/none.zip"]) {
      const address = `${site.url.replace("//", "//ann:secret@")}${quiz}`;
      await page.goto(`${site.url}?quiz=${encodeURIComponent(address)}`);
      const box = page.locator("dialog[open]");
      await box.waitFor();
      assert.match(await box.innerText(), /user name or password|имя пользователя или пароль/);
      await openButton(box).click();
      if (quiz.endsWith("owls.zip"))
        await playing(page, "owls");
      else
        await page.locator("dialog.error[open]").waitFor();
      const shown = await page.evaluate(() => `${document.documentElement.outerHTML} ${document.body.innerText} ${location.href}`);
      assert.doesNotMatch(shown, /secret|ann%3A|ann:/);
    }
    assert.ok(requested.length > 0);
    assert.deepEqual(requested.filter((url) => /secret|ann:/.test(url)), []);
    assert.ok(authorizations.length > 0);
    assert.deepEqual(authorizations.filter(Boolean), []);
    await context.close();
  });

  const addresses = [
    { what: "a name that is no valid escaped text (%E0) opens under the name as written",
      quiz: "quizzes/x%25E0.zip", plays: "x%E0" },
    { what: "a redirect to another site is refused, not followed",
      quiz: "quizzes/moved.zip", box: /sends the page on to another address|отсылает страницу на другой адрес/ },
  ];
  for (const address of addresses) {
    test(address.what, async () => {
      const context = await browser.newContext();
      const page = await context.newPage();
      await page.goto(`${site.url}?quiz=${address.quiz}`);
      await openButton(page.locator("dialog[open]")).click();
      if (address.plays) {
        await playing(page, address.plays);
      } else {
        const box = page.locator("dialog.error[open]");
        await box.waitFor();
        assert.match(await box.innerText(), address.box);
        assert.equal(framer.asked.filter((path) => path.startsWith("/shared/")).length, 0);
      }
      await context.close();
    });
  }
});

describe("slow links", () => {
  test("a slow download goes on past the stall limit while bytes arrive, with its progress; one that stalls is stopped", async () => {
    // A browser that prefers Russian: the progress is Russian until English is ticked.
    const context = await browser.newContext({ locale: "ru-RU" });
    const slow = await context.newPage();
    const stalling = await context.newPage();
    const started = Date.now();
    for (const [page, quiz] of [[slow, "big.zip"], [stalling, "stalls.zip"]]) {
      await page.goto(`${site.url}?quiz=quizzes/${quiz}`);
      await openButton(page.locator("dialog[open]")).click();
    }
    // In the page's language, and in the new one once it is chosen.
    const progress = slow.locator(".download-text");
    await slow.waitForFunction(() => /\(([1-9]\d?)\s%\)/.test(document.querySelector(".download-text")?.textContent ?? ""));
    const bar = slow.locator(".download progress");
    assert.match(await progress.innerText(), /^\d+,\d из 2,\d\sМБ \(\d+\s%\)$/);
    assert.match(await bar.getAttribute("aria-label"), /^Загрузка викторины: \d+,\d из 2,\d\sМБ \(\d+\s%\)$/);
    await beginGame(slow);
    assert.match(await progress.innerText(), /^\d+\.\d of 2\.\d\sMB \(\d+\s%\)$/);
    assert.match(await bar.getAttribute("aria-label"), /^Downloading the quiz: /);
    const value = await bar.evaluate((shown) => shown.value);
    assert.ok(value > 0 && value < 100, String(value));

    const stalled = stalling.locator("dialog.error[open]");
    await stalled.waitFor({ timeout: 40000 });
    assert.match(await stalled.innerText(), /20 секунд/);

    // It arrives mid-game: asked first, and "Not now" leaves the game be.
    const asked = slow.locator("dialog[open]");
    await asked.waitFor({ timeout: 60000 });
    assert.ok(Date.now() - started > 20000, "the download took longer than the stall limit");
    assert.match(await asked.innerText(), /"big" has arrived/);
    await asked.getByRole("button", { name: "Not now" }).click();
    assert.equal(await slow.evaluate(() => `${document.body.dataset.quiz}|${document.body.dataset.phase}`), "|asking");
    assert.equal(await slow.locator(".download").count(), 0);
    await context.close();
  });

  test("a download can be cancelled: the host sees it stop, nothing is told, the sample plays", async () => {
    const page = await browser.newPage();
    const cutBefore = trickle.cut ?? 0;
    await page.goto(`${site.url}?quiz=quizzes/endless.zip`);
    await openButton(page.locator("dialog[open]")).click();
    await page.waitForFunction(() => /[1-9]/.test(document.querySelector(".download-text")?.textContent ?? ""));
    await cancelButton(page.locator(".download")).click();
    await page.locator(".download").waitFor({ state: "detached" });
    await page.waitForFunction(() => document.querySelector(".note")?.textContent === "");
    assert.equal(await page.locator("dialog[open]").count(), 0);
    await beginGame(page);
    assert.equal(trickle.cut, cutBefore + 1);
    await page.close();
  });

  const answers = [
    { answer: /^(Play it|Играть)$/, plays: "held" },
    { answer: /^(Not now|Не сейчас)$/, plays: "" },
  ];
  for (const { answer, plays } of answers) {
    test(`a quiz arriving mid-game asks first: ${answer.source.split("|")[0].slice(2)}`, async () => {
      held = new Promise((resolve) => { releaseHeld = resolve; });
      const page = await browser.newPage();
      await page.goto(`${site.url}?quiz=quizzes/held.zip`);
      await openButton(page.locator("dialog[open]")).click();
      await beginGame(page);
      await page.getByRole("button", { name: "Owl", exact: true }).click();
      releaseHeld();
      const asked = page.locator("dialog[open]");
      await asked.waitFor();
      assert.equal(await page.evaluate(() => document.body.dataset.phase), "judged");
      await asked.getByRole("button", { name: answer }).click();
      await playing(page, plays);
      if (!plays)
        assert.equal(await page.evaluate(() => document.body.dataset.phase), "judged");
      await page.close();
    });
  }
});

describe("updates", () => {
  for (const caching of ["heuristic", "max-age"]) {
    test(`a new build reaches the next visit, an open tab is told and keeps its own build (${caching})`, async () => {
      const folder = join(mkdtempSync(join(tmpdir(), "pelnora-site-")), "site");
      cpSync(buildWeb, folder, { recursive: true });
      const host = await serve(folder, {}, { caching });
      const context = await browser.newContext();
      const build = (page) => page.evaluate(() => globalThis.pelnoraBuild ?? "first");

      const open = await context.newPage();
      await open.goto(host.url);
      await ready(open);
      await open.waitForFunction(() => navigator.serviceWorker.controller !== null);
      await beginGame(open);
      await open.evaluate(() => { window.neverReloaded = true; });

      appendFileSync(join(folder, "app.js"), '\nglobalThis.pelnoraBuild = "second";\n');
      writeServiceWorker(folder);

      // The visit that finds the new build still runs the old one whole;
      // both tabs are told.
      const visit = await context.newPage();
      await visit.goto(host.url);
      await ready(visit);
      assert.equal(await build(visit), "first");
      await reloadButton(visit).waitFor();
      await reloadButton(open).waitFor();
      assert.match(await open.locator(".update").innerText(), /A new version is ready|Готова новая версия/);
      assert.deepEqual(await axeViolations(open), []);

      await reloadButton(visit).click();
      await visit.waitForFunction(() => globalThis.pelnoraBuild === "second");

      // The open game was not reloaded, and its files stay the old build's.
      assert.equal(await open.evaluate(() => `${window.neverReloaded}|${document.body.dataset.phase}`), "true|asking");
      const newScript = (page) => page.evaluate(() => fetch("app.js").then((response) => response.text())
        .then((script) => script.includes("pelnoraBuild")));
      assert.equal(await newScript(open), false, "the open tab was served the new build's app.js");
      assert.equal(await newScript(visit), true, "the reloaded tab was served the old build's app.js");

      await open.close();
      await visit.close();
      const next = await context.newPage();
      await next.goto(host.url);
      await ready(next);
      assert.equal(await build(next), "second");
      await context.close();
      await host.close();
    });
  }
});

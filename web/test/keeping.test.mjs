// Archives and kept quizzes in a real Chromium profile on disk: a private
// context's small in-memory storage would hide a bomb that fills the disk.
// The longest main-thread task of each case is printed.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { serve } from "./server.mjs";
import { craftedArchives, lines, openButton, owlQuiz, root, zip } from "./fixtures.mjs";

const require = createRequire(import.meta.url);
const buildWeb = join(root, "build-web");
const flags = ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync"];

let profile;
let context;
let site;
let otherSite;
let fullSite;  // a site whose quota is set before its first visit
let stuckSite;  // a site whose unzip worker never answers
let onceServed = false;
const work = mkdtempSync(join(tmpdir(), "pelnora-keeping-"));

before(async () => {
  const zipAnswer = (bytes) => (request, response) =>
    response.writeHead(200, { "content-type": "application/zip", "access-control-allow-origin": "*" }).end(bytes);
  const owls = zip(owlQuiz());
  site = await serve(buildWeb, {
    "/quizzes/owls.zip": zipAnswer(owls),
    // Fetched once; the host is gone after.
    "/quizzes/once.zip": (request, response) => {
      if (onceServed)
        return response.writeHead(503).end();
      onceServed = true;
      zipAnswer(zip(owlQuiz(lines("1", "fox", "Fox", "Owl", "Cat", "Once"))))(request, response);
    },
  });
  otherSite = await serve(buildWeb, {
    "/frame.html": (request, response) => response.writeHead(200, { "content-type": "text/html" })
      .end(`<!doctype html><title>cute cats</title><iframe width="400" height="300" src="${site.url}?quiz=quizzes/owls.zip"></iframe>`),
  });
  fullSite = await serve(buildWeb);
  stuckSite = await serve(buildWeb, {
    "/unzip.js": (request, response) => response.writeHead(200, { "content-type": "text/javascript" }).end("for (;;) {}"),
  });
  profile = mkdtempSync(join(tmpdir(), "pelnora-profile-"));
  context = await chromium.launchPersistentContext(profile, {
    executablePath: "/usr/bin/chromium", args: flags, viewport: { width: 1020, height: 588 },
  });
  await context.addInitScript(() => {
    window.__longest = 0;
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries())
        window.__longest = Math.max(window.__longest, entry.duration);
    }).observe({ type: "longtask", buffered: true });
    // Asked once a quiz is kept; the browser's answer depends on its own rules.
    window.__persistAsked = 0;
    const persist = navigator.storage.persist.bind(navigator.storage);
    navigator.storage.persist = () => (++window.__persistAsked, persist());
  });
});

after(async () => {
  await context?.close();
  await site?.close();
  await otherSite?.close();
  await fullSite?.close();
  await stuckSite?.close();
  rmSync(profile, { recursive: true, force: true });
  rmSync(work, { recursive: true, force: true });
});

async function newPage(url = site.url) {
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector("body[data-ready]");
  await page.evaluate(() => (window.__longest = 0));
  return page;
}

// What the origin keeps: its usage by the browser's count, and the kept
// quizzes' descriptions (none when the database was never made).
async function kept(page) {
  return page.evaluate(async () => {
    const usage = (await navigator.storage.estimate()).usage;
    if (!(await indexedDB.databases()).some((db) => db.name === "pelnora"))
      return { usage, quizzes: [] };
    const db = await new Promise((resolve, reject) => {
      const request = indexedDB.open("pelnora");
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const quizzes = db.objectStoreNames.contains("kept") ? await new Promise((resolve) => {
      const request = db.transaction("kept").objectStore("kept").getAll();
      request.onsuccess = () => resolve(request.result.map((quiz) => quiz.name));
    }) : [];
    db.close();
    return { usage, quizzes };
  });
}

async function openZipFile(page, name, bytes) {
  await page.getByRole("button", { name: /Открыть викторину|Open a quiz/ }).click();
  const path = join(mkdtempSync(join(work, "zip-")), name);
  writeFileSync(path, bytes);
  await page.locator("dialog[open] input[accept*=zip]").setInputFiles(path);
}

async function boxText(page) {
  const box = page.locator("dialog[open]");
  await box.waitFor();
  const text = await box.locator("p").innerText();
  await box.getByRole("button", { name: "OK" }).click();
  await box.waitFor({ state: "detached" });
  return text;
}

async function longest(page, what) {
  const figure = await page.evaluate(() => window.__longest);
  console.log(`longest main-thread task, ${what}: ${Math.round(figure)} ms`);
  return figure;
}

// Before any language is chosen the page speaks Russian or the browser's
// language; each refusal is looked for in both.
const boxes = {
  endRecordsDisagree: /end records disagree|концевые записи расходятся/,
  headersDisagree: /directory and its file .* disagree|оглавление и файл .* расходятся/,
  overlap: /shares bytes with another|делит байты с другим/,
  sizeWrong: /not the size it declares|не того размера/,
  tooManyFiles: /too many files \(100005|слишком много файлов \(100005/,
  tooLarge: /expand too far|слишком большим/,
  outsideName: /outside itself|вне архива/,
  rootName: /from the root|от корня/,
  backslashName: /backslashes|обратной косой/,
  encrypted: /encrypted file|зашифрованный файл/,
  link: /a link|ссылка/,
};

const questionsShown = async (page, language, begin) => {
  await page.getByRole("checkbox", { name: language === "en" ? "English" : "Русский" }).check();
  await page.getByRole("button", { name: begin }).click();
  await page.waitForFunction(() => document.body.dataset.phase === "asking" && document.body.dataset.busy === undefined);
  return (await page.locator("button.answer").allInnerTexts()).sort();
};

describe("archives that lie, in a real profile", () => {
  for (const crafted of craftedArchives) {
    test(`${crafted.what}: refused, nothing kept, the page never blocked`, async () => {
      const page = await newPage();
      const before = await kept(page);
      await openZipFile(page, "crafted.zip", await crafted.bytes());
      assert.match(await boxText(page), boxes[crafted.problem]);
      const now = await kept(page);
      assert.deepEqual(now.quizzes, before.quizzes);
      assert.ok(now.usage - before.usage < 1 << 20, `storage grew by ${now.usage - before.usage} bytes`);
      // Seconds-long tasks were the fault; a loaded machine adds noise.
      assert.ok(await longest(page, crafted.what) < 1000);
      // The sample still plays.
      assert.equal((await questionsShown(page, "en", "Begin")).length, 4);
      await page.close();
    });
  }
});

test("an archive that keeps its worker busy past the time limit is given up, and nothing is kept", async () => {
  const page = await newPage(stuckSite.url);
  const started = Date.now();
  await openZipFile(page, "stuck.zip", zip(owlQuiz()));
  await page.locator("dialog[open]").waitFor({ timeout: 60000 });
  assert.match(await boxText(page), /took too long to open|открывался слишком долго/);
  assert.ok(Date.now() - started >= 29000);
  assert.deepEqual((await kept(page)).quizzes, []);
  await page.close();
});

describe("honest archives at the caps", () => {
  test("10,000 entries and an answer of a megabyte open, are kept and play", async () => {
    const files = owlQuiz(lines("1", "owl", "Owl".padEnd(1 << 20, "l"), "Fox", "Bear", "Hare"));
    for (let i = Object.keys(files).length; i < 10000; ++i)
      files[`ris/pad${i}.txt`] = "x";
    assert.equal(Object.keys(files).length, 10000);
    const page = await newPage();
    await openZipFile(page, "capped.zip", zip(files, 0));
    await page.locator('body[data-quiz="capped"]').waitFor();
    await longest(page, "10,000 entries opened");
    await page.evaluate(() => (window.__longest = 0));
    const shown = await questionsShown(page, "en", "Begin");
    assert.deepEqual(shown.filter((caption) => !caption.startsWith("Owlll")), ["Bear", "Fox", "Hare"]);
    await longest(page, "an answer of 1 MiB shown");
    assert.deepEqual((await kept(page)).quizzes.filter((name) => name === "capped"), ["capped"]);
    await page.close();
  });

  test("a question file one byte over the engine's 32 MiB is refused before it is kept", async () => {
    const page = await newPage();
    const before = await kept(page);
    await openZipFile(page, "huge.zip", zip({ ...owlQuiz(), "ris/ven.ani": new Uint8Array((32 << 20) + 1).fill(0x31) }, 0));
    assert.match(await boxText(page), /"ris\/ven\.ani" is too large to play|"ris\/ven\.ani" слишком велик для игры/);
    const now = await kept(page);
    assert.deepEqual(now.quizzes, before.quizzes);
    assert.ok(now.usage - before.usage < 1 << 20, `storage grew by ${now.usage - before.usage} bytes`);
    await longest(page, "a 32 MiB + 1 B question file refused");
    await page.close();
  });
});

describe("kept quizzes", () => {
  const rows = (page) => page.locator("dialog[open] li.kept-quiz");

  test("two quizzes of one name are both kept and told apart; the same one opened again is kept once", async () => {
    const page = await newPage();
    const first = zip(owlQuiz());
    const second = zip(owlQuiz(lines("1", "fox", "Fox", "Owl", "Cat", "Dog")));
    for (const bytes of [first, second, first]) {
      await page.evaluate(() => delete document.body.dataset.quiz);
      await openZipFile(page, "twins.zip", bytes);
      await page.locator('body[data-quiz="twins"]').waitFor();
    }
    assert.equal(await page.evaluate(() => window.__persistAsked), 1);
    await page.getByRole("button", { name: /Открыть викторину|Open a quiz/ }).click();
    const twins = rows(page).filter({ hasText: "twins" });
    await twins.first().waitFor();
    assert.equal(await twins.count(), 2);
    // Told apart by their questions; each with its first picture.
    const facts = await twins.locator(".kept-facts").allInnerTexts();
    assert.ok(facts.some((text) => /2 (in English|на английском)/.test(text)), facts.join("\n"));
    assert.ok(facts.some((text) => /1 (in English|на английском)/.test(text)), facts.join("\n"));
    for (const picture of await twins.locator("img").all())
      assert.ok(await picture.evaluate((img) => img.complete && img.naturalWidth > 0));
    await page.evaluate(readFileSync(require.resolve("axe-core/axe.min.js"), "utf8"));
    const axe = await page.evaluate(() => window.axe.run(document.querySelector("dialog[open]"), { resultTypes: ["violations"] }));
    assert.deepEqual(axe.violations.map((violation) => violation.id), []);
    // The name is said once per row: in its play button, not in Remove.
    for (const row of await twins.all()) {
      const names = await row.getByRole("button").evaluateAll((buttons) => buttons.map((button) => button.textContent));
      assert.equal(names.join(" ").split("twins").length - 1, 1, names.join(" / "));
    }
    // The second plays its own questions.
    await twins.filter({ hasText: /1 (in English|на английском)/ }).locator(".kept-play").click();
    assert.deepEqual(await questionsShown(page, "en", "Begin"), ["Cat", "Dog", "Fox", "Owl"]);
    // Removing one leaves the other.
    await page.getByRole("button", { name: /Открыть викторину|Open a quiz/ }).click();
    await twins.first().waitFor();
    const started = Date.now();
    await twins.filter({ hasText: /2 (in English|на английском)/ }).getByRole("button", { name: /^(Remove|Удалить)$/ }).click();
    await page.waitForFunction(() => document.querySelectorAll("dialog[open] li.kept-quiz").length > 0 &&
      [...document.querySelectorAll("dialog[open] li.kept-quiz")].filter((row) => row.textContent.includes("twins")).length === 1);
    console.log(`removing a kept quiz: ${Date.now() - started} ms`);
    assert.equal(await twins.count(), 1);
    await page.close();
  });

  test("removing a kept quiz of 10,000 files leaves the list at once", async () => {
    const page = await newPage();
    await page.getByRole("button", { name: /Открыть викторину|Open a quiz/ }).click();
    const capped = rows(page).filter({ hasText: "capped" });
    await capped.waitFor();
    const started = Date.now();
    await capped.getByRole("button", { name: /^(Remove|Удалить)$/ }).click();
    await capped.waitFor({ state: "detached" });
    console.log(`removing a kept quiz of 10,000 files: ${Date.now() - started} ms`);
    await page.close();
  });

  // A real quota: the origin is given 1 KiB through DevTools (which holds
  // only for an origin not yet visited).
  test("a quiz the browser cannot keep plays, with a notice that it will not be there offline", async () => {
    const page = await context.newPage();
    const devtools = await context.newCDPSession(page);
    const origin = fullSite.url.replace(/\/$/, "");
    await devtools.send("Storage.overrideQuotaForOrigin", { origin, quotaSize: 1024 });
    try {
      await page.goto(fullSite.url);
      await page.waitForSelector("body[data-ready]");
      const before = await kept(page);
      await openZipFile(page, "full.zip", zip(owlQuiz(lines("1", "owl", "Full", "Owl", "Cat", "Dog")), 0));
      await page.locator('body[data-quiz="full"]').waitFor();
      await page.getByText(/could not keep it|не смог её сохранить/).waitFor();
      assert.deepEqual((await kept(page)).quizzes, before.quizzes);
      assert.deepEqual(await questionsShown(page, "en", "Begin"), ["Cat", "Dog", "Full", "Owl"]);
    } finally {
      await devtools.send("Storage.overrideQuotaForOrigin", { origin });
      await page.close();
    }
  });

  test("a page framed by another site keeps nothing", async () => {
    const page = await context.newPage();
    await page.goto(`${otherSite.url}frame.html`);
    const frame = page.frames().find((candidate) => candidate.url().startsWith(site.url));
    // Large enough to press the question's Open: the framing site is let through.
    await openButton(frame.locator("dialog[open]")).click();
    await frame.locator('body[data-quiz="owls"]').waitFor();
    await frame.getByText(/is not kept: this page is shown inside another site|не сохраняется: эта страница показана внутри другого сайта/).waitFor();
    const shown = await newPage();
    assert.deepEqual((await kept(shown)).quizzes.filter((name) => name === "owls"), []);
    await shown.close();
    await page.close();
  });

  test("?quiz= plays the copy kept from its address when the address fails, and says so", async () => {
    // Typed addresses: each is asked about first.
    const page = await newPage(`${site.url}?quiz=quizzes/once.zip`);
    await openButton(page.locator("dialog[open]")).click();
    await page.locator('body[data-quiz="once"]').waitFor();
    await page.waitForFunction(() => document.querySelector(".note")?.textContent === "");
    await page.close();
    const again = await newPage(`${site.url}?quiz=quizzes/once.zip`);
    await openButton(again.locator("dialog[open]")).click();
    await again.locator('body[data-quiz="once"]').waitFor();
    await again.getByText(/playing the copy kept|играет копия, сохранённая/).waitFor();
    assert.deepEqual(await questionsShown(again, "en", "Begin"), ["Cat", "Fox", "Once", "Owl"]);
    await again.close();
  });

  test("quizzes kept by the first version of the page are moved, and play", async () => {
    const page = await newPage(otherSite.url);
    const files = Object.entries(owlQuiz()).map(([path, data]) => [path, [...Buffer.from(data)]]);
    await page.evaluate((files) => new Promise((resolve, reject) => {
      const request = indexedDB.open("pelnora", 1);
      request.onupgradeneeded = () => request.result.createObjectStore("quizzes", { keyPath: "id", autoIncrement: true });
      request.onsuccess = () => {
        const transaction = request.result.transaction("quizzes", "readwrite");
        transaction.objectStore("quizzes").add({
          name: "old owls", added: Date.UTC(2026, 0, 2),
          files: files.map(([path, bytes]) => [path, new Blob([new Uint8Array(bytes)])]),
        });
        transaction.oncomplete = () => (request.result.close(), resolve());
        transaction.onerror = () => reject(transaction.error);
      };
    }), files);
    await page.getByRole("button", { name: /Открыть викторину|Open a quiz/ }).click();
    await rows(page).filter({ hasText: "old owls" }).locator(".kept-play").click();
    assert.deepEqual(await questionsShown(page, "ru", "Начать"), ["Заяц", "Лиса", "Медведь", "Сова"]);
    await page.close();
  });
});

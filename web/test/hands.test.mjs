// The page in a child's and a parent's hands: no tap or key lost, a word
// said once, controls a finger can hit, the page's own words in the page's
// language, and Play again at the end.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { createRequire } from "node:module";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { serve } from "./server.mjs";
import { lines, owlQuiz, root, zip } from "./fixtures.mjs";

const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
const flags = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync"];

let browser;
let site;

before(async () => {
  site = await serve(join(root, "build-web"));
  browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: flags });
});

after(async () => {
  await browser?.close();
  await site?.close();
});

// Speech recorded, not spoken: every request the page makes of the browser.
// The workers' answers (the engine's, the unzip's) can be held up
// (window.__workerDelay ms), as on a slow phone, so that what the child
// does next comes before them.
function recordSpeech() {
  const PlainWorker = window.Worker;
  window.Worker = class extends PlainWorker {
    set onmessage(handler) {
      super.onmessage = (event) => setTimeout(() => handler(event), window.__workerDelay ?? 0);
    }
  };
  window.__spoken = [];
  window.SpeechSynthesisUtterance = class {
    constructor(text) { this.text = text; }
  };
  const voices = ["en-GB", "ru-RU"].map((lang) => ({ lang, name: lang, voiceURI: lang, default: false, localService: true }));
  speechSynthesis.getVoices = () => voices;
  speechSynthesis.speak = (utterance) => window.__spoken.push(utterance.text);
  speechSynthesis.cancel = () => {};
}

const phone = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 };
const phoneOnItsSide = { ...phone, viewport: { width: 844, height: 390 } };

async function newPage(options = {}, { ready = true } = {}) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, ...options });
  await context.addInitScript(recordSpeech);
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (error) => page.errors.push(error.message));
  if (ready) {
    await page.goto(site.url);
    await page.waitForSelector("body[data-ready]");
  }
  return page;
}

async function axe(page, screen) {
  await page.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
  assert.deepEqual(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(" ")}`), [], screen);
}

const englishBox = (page) => page.getByRole("checkbox", { name: "English" });
const settled = (page) => page.locator("body:not([data-busy])").waitFor();
const asking = (page) => page.waitForFunction(() => document.body.dataset.phase === "asking" && document.body.dataset.busy === undefined);
const spoken = (page) => page.evaluate(() => window.__spoken);

async function openZipFile(page, name, bytes) {
  await page.getByRole("button", { name: /Открыть викторину|Open a quiz/ }).click();
  const path = join(mkdtempSync(join(tmpdir(), "pelnora-hands-")), name);
  writeFileSync(path, bytes);
  await page.locator("dialog[open] input[accept*=zip]").setInputFiles(path);
}

// English ticked, Begin pressed, the first question open, its answers from
// the quiz played.
async function assertEnglishGame(page, answers) {
  await settled(page);
  assert.equal(await englishBox(page).isChecked(), true);
  await page.getByRole("button", { name: "Begin" }).tap();
  await asking(page);
  assert.deepEqual((await page.locator("button.answer").allInnerTexts()).sort(), answers);
}

describe("no tap lost", () => {
  test("a tap on a language box while a .zip opens, and at once after, chooses the language", async () => {
    for (const when of ["while it opens", "as soon as it is played"]) {
      const page = await newPage(phoneOnItsSide);
      if (when === "while it opens")
        await page.evaluate(() => (window.__workerDelay = 1000));
      await openZipFile(page, "owls.zip", zip(owlQuiz()));
      if (when === "while it opens")
        await page.locator(".note:not(:empty)").waitFor();
      else
        await page.locator('body[data-quiz="owls"]').waitFor();
      await englishBox(page).tap();
      await page.locator('body[data-quiz="owls"]').waitFor();
      await assertEnglishGame(page, ["Bear", "Fox", "Hare", "Owl"]);
      assert.deepEqual(page.errors, [], when);
      await page.context().close();
    }
  });

  // The start screen is in the page before its script runs: a box ticked
  // then is the child's choice once the script takes over.
  test("a tap on the written start screen, before the page's script has run and after an offline reload, chooses the language", async () => {
    const page = await newPage({ ...phoneOnItsSide, serviceWorkers: "block" }, { ready: false });
    let release;
    const held = new Promise((resolve) => (release = resolve));
    await page.route("**/app.js", async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(site.url, { waitUntil: "commit" });
    await englishBox(page).tap();
    release();
    await page.waitForSelector("body[data-ready]");
    await assertEnglishGame(page, ["Bear", "Cat", "Horse", "Owl"]);
    await page.context().close();

    const offline = await newPage(phoneOnItsSide);
    await offline.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await offline.context().setOffline(true);
    await offline.reload({ waitUntil: "commit" });
    await englishBox(offline).tap();
    await offline.waitForSelector("body[data-ready]");
    await assertEnglishGame(offline, ["Bear", "Cat", "Horse", "Owl"]);
    await offline.context().close();
  });

  test("Space on a box and Enter at once begin, in either language", async () => {
    for (const [name, next] of [["English", "Next"], ["Русский", "Далее"]]) {
      const page = await newPage();
      await page.getByRole("checkbox", { name }).focus();
      await page.evaluate(() => (window.__workerDelay = 300));
      await page.keyboard.press("Space");
      await page.keyboard.press("Enter");
      await asking(page);
      assert.equal(await page.locator("button.next").innerText(), next);
      await page.context().close();
    }
  });
});

describe("a word said once", () => {
  test("a long press says its word once; a tap says only the judgement", async () => {
    const page = await newPage(phoneOnItsSide);
    await page.getByRole("button", { name: /Read aloud|Читать вслух/ }).tap();
    await englishBox(page).tap();
    await page.getByRole("button", { name: "Begin" }).tap();
    await asking(page);
    const owl = page.getByRole("button", { name: "Owl", exact: true });
    const box = await owl.boundingBox();
    const cdp = await page.context().newCDPSession(page);
    const before = (await spoken(page)).length;
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart",
      touchPoints: [{ x: box.x + box.width / 2, y: box.y + box.height / 2 }] });
    await page.waitForTimeout(1200);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await page.waitForTimeout(700);
    assert.deepEqual((await spoken(page)).slice(before), ["Owl"]);
    assert.equal(await page.evaluate(() => document.body.dataset.phase), "asking", "the long press answered");

    await page.getByRole("button", { name: "Cat", exact: true }).tap();
    await settled(page);
    await page.waitForTimeout(300);
    assert.deepEqual((await spoken(page)).slice(before + 1), ["wrong. Owl"]);
    await page.context().close();
  });
});

describe("sized for a child", () => {
  // Every control the page shows, with its box, on every screen of a game.
  const controls = (page) => page.evaluate(() => [...document.querySelectorAll(
    "#stage button, #stage a, #stage label, dialog[open] button")]
    .filter((element) => element.getClientRects().length > 0 && !element.closest(".visually-hidden"))
    .map((element) => {
      const box = element.getBoundingClientRect();
      return { name: `${element.className || element.localName} "${element.textContent.trim().slice(0, 20)}"`,
        x: box.x, y: box.y, width: box.width, height: box.height };
    }));

  function assertFingerSized(found, screen) {
    const small = found.filter((box) => box.width < 44 || box.height < 44);
    assert.deepEqual(small, [], screen);
    for (const [i, a] of found.entries()) {
      for (const b of found.slice(i + 1)) {
        const across = Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x);
        const down = Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y);
        assert.ok(across < 0.5 || down < 0.5, `${screen}: ${a.name} overlaps ${b.name}`);
      }
    }
  }

  for (const [what, options] of [["upright", phone], ["on its side", phoneOnItsSide]]) {
    test(`a 390 x 844 phone ${what}: every control at least 44 x 44, no tap highlight, no hover left behind`, async () => {
      const page = await newPage(options);
      assertFingerSized(await controls(page), "the start screen");
      assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector("button.answer")).webkitTapHighlightColor),
        "rgba(0, 0, 0, 0)");
      await axe(page, "the start screen");
      await englishBox(page).tap();
      await page.getByRole("button", { name: "Begin" }).tap();
      await asking(page);
      const cat = page.getByRole("button", { name: "Cat", exact: true });
      await cat.tap();
      await settled(page);
      assertFingerSized(await controls(page), "a judged question");
      // The tapped wrong answer keeps its red, with no hover border on it.
      assert.deepEqual(await cat.evaluate((button) => [getComputedStyle(button).color, getComputedStyle(button).borderTopColor]),
        ["rgb(255, 0, 0)", "rgb(122, 138, 153)"]);
      await axe(page, "a judged question");
      await page.getByRole("button", { name: "Open a quiz" }).tap();
      await page.locator("dialog[open]").waitFor();
      assertFingerSized((await controls(page)).filter((box) => !box.name.startsWith("xp") && !box.name.startsWith("tool")),
        "the open box");
      await axe(page, "the open box");
      await page.context().close();
    });
  }

  test("without touch the window keeps the design's sizes, the strip its height", async () => {
    const page = await newPage();
    const u = Math.min(1366 / 510, 768 / 294);
    for (const [selector, width, height] of [["button.answer >> nth=0", 234, 30], ["button.next", 145, 30],
      [".language-box.en", 41, 17], [".language-box.ru", 41, 17], [".toolbar", 510, 26], ["button.open", null, 20]]) {
      const box = await page.locator(selector).boundingBox();
      assert.ok((width === null || Math.abs(box.width - width * u) < 1.5) && Math.abs(box.height - height * u) < 1.5,
        `${selector}: ${box.width} x ${box.height}`);
    }
    await page.context().close();
  });
});

describe("the page's language", () => {
  const strips = [
    { locale: "ru-RU", open: "Открыть викторину", read: "Читать вслух", full: "Во весь экран", leave: "Выйти из полного экрана",
      opening: "Открываю викторину…" },
    { locale: "en-US", open: "Open a quiz", read: "Read aloud", full: "Full screen", leave: "Leave full screen",
      opening: "Opening the quiz…" },
  ];
  for (const strip of strips) {
    test(`a browser in ${strip.locale}: the strip and the page's boxes in its language until one is ticked, the game at its start`, async () => {
      const page = await newPage({ locale: strip.locale });
      const names = async () => page.locator(".toolbar button").evaluateAll((buttons) =>
        buttons.map((button) => button.getAttribute("aria-label") ?? button.textContent.trim()));
      assert.deepEqual(await names(), [strip.open, "Play again", strip.read, strip.full].map((name) =>
        strip.locale === "ru-RU" && name === "Play again" ? "Играть снова" : name));
      // The game area keeps its start state: Russian, as the desktop's.
      assert.equal(await page.locator("button.next").innerText(), "Начать");
      assert.equal(await page.locator(".toolbar").getAttribute("lang"), strip.locale.slice(0, 2));
      await page.getByRole("button", { name: strip.full }).click();
      await page.getByRole("button", { name: strip.leave }).waitFor();
      await page.getByRole("button", { name: strip.leave }).click();
      await page.getByRole("button", { name: strip.full }).waitFor();

      await openZipFile(page, "bad.zip", "no archive at all");
      const box = page.locator("dialog[open]");
      await box.waitFor();
      assert.equal(await box.getAttribute("lang"), strip.locale.slice(0, 2));
      assert.equal(await box.locator("h2").innerText(), "Tivoral 1.0");
      await axe(page, "an error box");
      await box.getByRole("button", { name: "OK" }).click();

      // Ticked, the page follows the game's language.
      await page.getByRole("checkbox", { name: strip.locale === "ru-RU" ? "English" : "Русский" }).check();
      await settled(page);
      const other = strips.find((each) => each !== strip);
      await page.getByRole("button", { name: other.open }).waitFor();
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  }
});

describe("Play again", () => {
  test("at the end it stands in Next's place, large and focused, and plays the quiz again", async () => {
    const page = await newPage(phoneOnItsSide);
    await openZipFile(page, "one.zip", zip(owlQuiz(lines("1", "owl", "Owl", "a", "b", "c"))));
    await page.locator('body[data-quiz="one"]').waitFor();
    await englishBox(page).tap();
    await page.getByRole("button", { name: "Begin" }).tap();
    await asking(page);
    const next = await page.locator("button.next").boundingBox();
    await page.getByRole("button", { name: "Owl", exact: true }).tap();
    await page.getByRole("button", { name: "Next" }).tap();
    await page.locator(".mark", { hasText: "5" }).waitFor();
    await settled(page);
    const focused = await page.evaluate(() => [document.activeElement.className, document.activeElement.getAttribute("aria-label")]);
    assert.deepEqual(focused, ["xp play-again-end", "Play again"]);
    assert.equal(await page.locator("button.next").isVisible(), false);
    assert.deepEqual(await page.locator("button.play-again-end").boundingBox(), next);
    await axe(page, "the end");
    await page.keyboard.press("Enter");
    await asking(page);
    assert.deepEqual(await page.locator(".counter").allInnerTexts(), ["1", "1", "0", "0"]);
    assert.equal(await page.locator("button.play-again-end").isVisible(), false);
    await page.context().close();
  });
});

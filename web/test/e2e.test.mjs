// The page in real headless Chromium (Debian's), driven as a child and a
// screen reader meet it: by role and name.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { chromium } from "playwright-core";
import { serve } from "./server.mjs";
import { jpeg, lines, owlQuiz, patchDirectory, root, sampleFolder, zip } from "./fixtures.mjs";

const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
const buildWeb = join(root, "build-web");
const flags = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync"];

let browser;
let site;
let otherSite;  // another origin that allows the page to fetch (CORS)
const hostedQuiz = zip(owlQuiz());

before(async () => {
  const corsZip = (request, response) =>
    response.writeHead(200, { "content-type": "application/zip", "access-control-allow-origin": "*" }).end(hostedQuiz);
  site = await serve(buildWeb, {
    "/quizzes/owls.zip": corsZip,
    "/quizzes/slow.zip": () => {},  // never answers
  });
  otherSite = await serve(buildWeb, { "/shared/owls.zip": corsZip });
  browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: flags });
});

after(async () => {
  await browser?.close();
  await site?.close();
  await otherSite?.close();
});

// A fake Web Speech API that records what is said; voices as given.
function fakeSpeech(langs) {
  window.__spoken = [];
  const voices = langs.map((lang) => ({ lang, name: lang, voiceURI: lang, default: false, localService: true }));
  window.SpeechSynthesisUtterance = class {
    constructor(text) { this.text = text; }
  };
  speechSynthesis.getVoices = () => voices;
  speechSynthesis.speak = (utterance) => window.__spoken.push(`${utterance.lang}|${utterance.text}`);
  speechSynthesis.cancel = () => {};
}

// The page's strip speaks the browser's language until one is ticked: these
// tests meet it as a Russian browser shows it (hands.test.mjs has both).
async function newPage(options = {}, query = "", voices = ["en-GB", "ru-RU"]) {
  const context = await browser.newContext({ viewport: { width: 1020, height: 588 }, locale: "ru-RU", ...options });
  await context.addInitScript(fakeSpeech, voices);
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (error) => page.errors.push(error.message));
  await page.goto(site.url + query);
  await page.waitForSelector("body[data-ready]");
  return page;
}

async function axe(page, screen) {
  await page.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
  assert.deepEqual(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(" ")}`), [], screen);
}

// The open box's text, after which OK closes it.
async function boxText(page) {
  const box = page.locator("dialog[open]");
  await box.waitFor();
  const text = await box.locator("p").innerText();
  return text;
}
async function pressOk(page) {
  await page.locator("dialog[open]").getByRole("button", { name: "OK" }).click();
  await page.locator("dialog[open]").waitFor({ state: "detached" });
}

// The engine answers the page from a worker: what the child did shows once
// the page is no longer busy with it.
const settled = (page) => page.locator("body:not([data-busy])").waitFor();

const answers = (page) => page.locator("button.answer");
const answerButton = (page, caption) => page.getByRole("button", { name: caption, exact: true });
async function colour(locator) {
  await settled(locator.page());
  return locator.evaluate((element) => getComputedStyle(element).color);
}
const kLime = "rgb(0, 255, 0)";
const kRed = "rgb(255, 0, 0)";
const kGreen = "rgb(0, 128, 0)";
const kBlack = "rgb(0, 0, 0)";

async function choose(page, language) {
  await page.getByRole("checkbox", { name: language === "en" ? "English" : "Русский" }).check();
}

// The question is shown and its answers open.
async function waitForAnswering(page) {
  await page.waitForFunction(() => !document.querySelector("dialog[open]") && document.body.dataset.phase === "asking" &&
    document.body.dataset.busy === undefined);
}

// Ties to even, as the status and the mark are rounded.
function roundHalfEven(value) {
  const floor = Math.floor(value);
  const fraction = value - floor;
  if (Math.abs(fraction - 0.5) < 1e-9)
    return floor % 2 === 0 ? floor : floor + 1;
  return Math.round(value);
}

const games = [
  {
    language: "en", file: "ven.ani", encoding: "utf-8", begin: "Begin", next: "Next", prefix: "Your status: ",
    titles: ["Ignorant", "Ignorant", "Ignorant", "Ignorant", "Knowing", "Knowing", "Know-it-all", "Know-it-all",
      "Clever", "Clever", "Child prodigy", "Genius"],
  },
  {
    language: "ru", file: "vru.ani", encoding: "windows-1251", begin: "Начать", next: "Далее", prefix: "Ваш статус: ",
    titles: ["Незнайка", "Незнайка", "Незнайка", "Незнайка", "Знайка", "Знайка", "Всезнайка", "Всезнайка", "Умник",
      "Умник", "Вундеркинд", "Гений"],
  },
];

describe("a whole game of the sample", () => {
  for (const game of games) {
    test(`in ${game.language}, to the mark`, async () => {
      const page = await newPage();
      const text = new TextDecoder(game.encoding).decode(readFileSync(join(sampleFolder, game.file)));
      const rows = text.split("\r\n");
      const total = Number(rows[0]);
      await axe(page, "language choice");
      await choose(page, game.language);
      await page.getByRole("button", { name: game.begin }).click();
      let right = 0;
      let wrong = 0;
      for (let question = 0; rows[1 + 5 * question]; ++question) {
        const block = rows.slice(1 + 5 * question, 6 + 5 * question);
        await waitForAnswering(page);
        await assert.doesNotReject(page.getByRole("button", { name: game.next }).waitFor());
        const rank = roundHalfEven((right * 11) / total);
        assert.equal(await page.getByRole("status").first().innerText(), `${game.prefix}"${game.titles[rank]}"`);
        assert.deepEqual((await answers(page).allInnerTexts()).sort(), block.slice(1).sort());
        for (const button of await answers(page).all())
          assert.equal(await colour(button), kBlack);
        if (question === 0)
          await axe(page, "question");
        if (question % 3 === 1) {
          const pressed = answerButton(page, block[2]);
          await pressed.click();
          ++wrong;
          assert.equal(await colour(pressed), kRed);
          assert.equal(await colour(answerButton(page, block[1])), kGreen);
        } else {
          const pressed = answerButton(page, block[1]);
          await pressed.click();
          ++right;
          assert.equal(await colour(pressed), kLime);
        }
        // A second answer is ignored.
        await answerButton(page, block[3]).click();
        assert.equal(await colour(answerButton(page, block[3])), kBlack);
        assert.equal(await page.locator(".counter.right").nth(1).innerText(), String(right));
        assert.equal(await page.locator(".counter.wrong").nth(1).innerText(), String(wrong));
        assert.equal(await page.locator(".bar.right").getAttribute("aria-valuenow"), String(right));
        assert.equal(await page.locator(".bar.wrong").getAttribute("aria-valuenow"), String(wrong));
        if (question === 1)
          await axe(page, "judged");
        await page.keyboard.press("Enter");
      }
      const mark = right === total ? 5 : roundHalfEven((right * 4) / total);
      await page.locator(".mark").filter({ hasText: String(mark) }).waitFor();
      assert.equal(await page.locator("canvas.picture").isVisible(), false);
      for (const button of await answers(page).all())
        assert.equal(await button.isDisabled(), true);
      assert.equal(await page.locator(".counter.right").first().innerText(), String(total));
      await axe(page, "end");
      // Play again: the same quiz from its first question, counts at 0.
      await page.getByRole("button", { name: game.language === "en" ? "Play again" : "Играть снова" }).click();
      await waitForAnswering(page);
      assert.deepEqual((await answers(page).allInnerTexts()).sort(), rows.slice(2, 6).sort());
      assert.equal(await page.locator(".counter.right").nth(1).innerText(), "0");
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  }
});

// Opens a .zip through the Open a quiz box's file input.
async function openZipFile(page, name, bytes) {
  await page.getByRole("button", { name: /Открыть викторину|Open a quiz/ }).click();
  // Handed over as a file on disk: large archives go through quickly.
  const path = join(mkdtempSync(join(tmpdir(), "pelnora-e2e-")), name);
  writeFileSync(path, bytes);
  await page.locator("dialog[open] input[accept*=zip]").setInputFiles(path);
}

// A quiz's files (by their paths in it) written to a new folder NAME on disk.
function quizFolder(name, files) {
  const folder = join(mkdtempSync(join(tmpdir(), "pelnora-quiz-")), name);
  for (const [path, data] of Object.entries(files)) {
    mkdirSync(dirname(join(folder, path)), { recursive: true });
    writeFileSync(join(folder, path), data);
  }
  return folder;
}

// Opens a folder on disk through the Open a quiz box's folder input.
async function openFolder(page, folder) {
  await page.getByRole("button", { name: /Открыть викторину|Open a quiz/ }).click();
  await page.locator("dialog[open] input[webkitdirectory]").setInputFiles(folder);
}

// A typed ?quiz= address is asked about first: Open.
async function openAsked(page) {
  await page.locator("dialog[open]").getByRole("button", { name: /^(Open|Открыть)$/ }).click();
}

// Waits until the quiz opened from NAME.zip (or folder NAME) is the one played.
async function opened(page, name) {
  await page.locator(`body[data-quiz="${name}"]`).waitFor();
}

describe("pictures and the question files", () => {
  test("a missing and a broken picture are told, the placeholder shows, and the answers open after", async () => {
    const page = await newPage();
    await openZipFile(page, "broken.zip", zip({
      ...owlQuiz(lines("3", "ghost", "Ghost", "a", "b", "c", "broken", "Broken", "d", "e", "f", "owl", "Owl", "g", "h", "i")),
      "ris/broken.jpg": "this is no JPEG",
    }));
    await opened(page, "broken");
    await choose(page, "en");
    await page.getByRole("button", { name: "Begin" }).click();
    for (const [caption, kind] of [["Ghost", "missing"], ["Broken", "broken"]]) {
      assert.equal(await boxText(page), "Графический файл не найден!!", kind);
      await axe(page, `picture box (${kind})`);
      await pressOk(page);
      await answerButton(page, caption).click();
      assert.equal(await colour(answerButton(page, caption)), kLime, kind);
      // The placeholder is drawn grey where the picture would be.
      const pixel = await page.locator("canvas.picture").evaluate((canvas) =>
        [...canvas.getContext("2d").getImageData(2, 2, 1, 1).data].slice(0, 3).join(","));
      assert.equal(pixel, "200,200,200", kind);
      await page.getByRole("button", { name: "Next" }).click();
    }
    await waitForAnswering(page);
    await answerButton(page, "Owl").click();
    assert.equal(await colour(answerButton(page, "Owl")), kLime);
    await page.context().close();
  });

  const problems = [
    { what: "a count that is no number", english: lines("abc", "owl", "Owl", "a", "b", "c"),
      box: "'abc' is not a valid integer value." },
    { what: "the Russian question file missing", english: lines("1"), dropRussian: true, box: "Текстовый файл не найден!" },
  ];
  for (const problem of problems) {
    test(`${problem.what}: its box, then Begin tries again`, async () => {
      const page = await newPage();
      const files = owlQuiz(problem.english);
      if (problem.dropRussian)
        delete files["ris/vru.ani"];
      await openZipFile(page, "problem.zip", zip(files));
      await opened(page, "problem");
      await choose(page, "en");
      await page.getByRole("button", { name: "Begin" }).click();
      assert.equal(await boxText(page), problem.box);
      await axe(page, "error box");
      await pressOk(page);
      assert.equal(await page.getByRole("button", { name: "Begin" }).isEnabled(), true);
      await page.getByRole("button", { name: "Begin" }).click();
      assert.equal(await boxText(page), problem.box);
      await page.context().close();
    });
  }

  test("a UTF-8 quiz shows its own letters, emoji included", async () => {
    const page = await newPage();
    await openZipFile(page, "emoji.zip", zip(owlQuiz(lines("1", "owl", "Сова 🦉", "Café", "Ёж", "Fox"))));
    await opened(page, "emoji");
    await choose(page, "en");
    await page.getByRole("button", { name: "Begin" }).click();
    await waitForAnswering(page);
    assert.deepEqual((await answers(page).allInnerTexts()).sort(), ["Café", "Fox", "Ёж", "Сова 🦉"].sort());
    await page.context().close();
  });
});

// Storage as slow as a cheap phone's: each opening of the database waits.
function slowStorage(delayMs) {
  const open = IDBFactory.prototype.open;
  IDBFactory.prototype.open = function (...args) {
    const request = { result: undefined, error: null, onsuccess: null, onerror: null, onupgradeneeded: null };
    setTimeout(() => {
      const real = open.apply(this, args);
      real.onupgradeneeded = (event) => { request.result = real.result; request.onupgradeneeded?.(event); };
      real.onsuccess = (event) => { request.result = real.result; request.onsuccess?.(event); };
      real.onerror = (event) => { request.error = real.error; request.onerror?.(event); };
    }, delayMs);
    return request;
  };
}

describe("opening quizzes", () => {
  // On slow storage the box is opened while the folder opened again is
  // still being kept: the list must show it, once.
  test("a folder, kept and played again from the list, then removed", async () => {
    const page = await newPage();
    await page.addInitScript(slowStorage, 300);
    await page.reload();
    await page.waitForSelector("body[data-ready]");
    const folder = quizFolder("owls", owlQuiz());
    await openFolder(page, folder);
    await opened(page, "owls");
    await choose(page, "ru");
    await page.getByRole("button", { name: "Начать" }).click();
    await waitForAnswering(page);
    assert.deepEqual((await answers(page).allInnerTexts()).sort(), ["Заяц", "Лиса", "Медведь", "Сова"]);
    await page.getByRole("button", { name: "Открыть викторину" }).click();
    await page.getByRole("button", { name: /^owls / }).click();
    await page.locator("dialog[open]").waitFor({ state: "detached" });
    await choose(page, "en");
    await page.getByRole("button", { name: "Begin" }).click();
    await waitForAnswering(page);
    assert.deepEqual((await answers(page).allInnerTexts()).sort(), ["Bear", "Fox", "Hare", "Owl"]);
    // Opened again, the folder is kept once.
    await openFolder(page, folder);
    // At once, in whichever language the page shows by then.
    await page.getByRole("button", { name: /Открыть викторину|Open a quiz/ }).click();
    await page.locator("dialog[open]").waitFor();
    assert.equal(await page.getByRole("button", { name: /^owls / }).count(), 1);
    await page.locator("dialog[open] li").filter({ hasText: "owls" }).getByRole("button", { name: /^(Remove|Удалить)$/ }).click();
    await page.getByText(/^(None yet|Пока нет)\.$/).waitFor();
    // Removed stays removed.
    await page.locator("dialog[open]").getByRole("button", { name: /^(Close|Закрыть)$/ }).click();
    await page.getByRole("button", { name: "Открыть викторину" }).click();
    await page.locator("dialog[open]").waitFor();
    assert.equal(await page.getByText("Пока нет.").count(), 1);
    await page.context().close();
  });

  test("a folder that holds no quiz is refused in the page's language", async () => {
    const page = await newPage();
    await openFolder(page, quizFolder("photos", { "owl.jpg": jpeg("owl") }));
    const box = page.locator("dialog.error[open]");
    await box.waitFor();
    assert.equal(await box.locator("p").innerText(), "В папке нет викторины: нет папки ris и нет ven.ani или vru.ani.");
    await page.context().close();
  });

  // The engine's question-file names find the quiz in an archive; the folder
  // holding them is the picture folder, whatever it is called.
  const moved = (prefix) => Object.fromEntries(Object.entries(owlQuiz()).map(([path, data]) => [prefix + path.slice(4), data]));
  const layouts = [
    { what: "ris/ inside one folder", files: moved("owls/ris/") },
    { what: "the quiz's files at the top", files: moved("") },
    { what: "the question files in a folder of another name", files: moved("Owls/RIS/") },
    { what: "question files named in capitals, which the game does not read", files: moved("ris/"),
      rename: (path) => path.toUpperCase(), box: /^(This archive holds no quiz: no ris folder and no ven\.ani or vru\.ani|В архиве нет викторины: нет папки ris и нет ven\.ani или vru\.ani)\.$/ },
  ];
  for (const layout of layouts) {
    test(`a .zip with ${layout.what}`, async () => {
      const page = await newPage();
      const files = Object.fromEntries(Object.entries(layout.files).map(([path, data]) => [layout.rename?.(path) ?? path, data]));
      await openZipFile(page, "layout.zip", zip(files));
      if (layout.box) {
        assert.match(await boxText(page), layout.box);
        await pressOk(page);
        return page.context().close();
      }
      await opened(page, "layout");
      await choose(page, "en");
      await page.getByRole("button", { name: "Begin" }).click();
      await page.waitForFunction(() => document.body.dataset.phase === "asking" || document.querySelector("dialog[open]"));
      // The owl was found: no picture box.
      assert.equal(await page.locator("dialog[open]").count(), 0);
      assert.deepEqual((await answers(page).allInnerTexts()).sort(), ["Bear", "Fox", "Hare", "Owl"]);
      await page.context().close();
    });
  }

  const addresses = [
    { what: "a .zip on the same site", query: () => "?quiz=quizzes/owls.zip" },
    { what: "a .zip on a host that allows it", query: () => `?quiz=${encodeURIComponent(`${otherSite.url}shared/owls.zip`)}` },
  ];
  for (const address of addresses) {
    test(`?quiz= opens ${address.what}`, async () => {
      const page = await newPage({}, address.query());
      await openAsked(page);
      await opened(page, "owls");
      await choose(page, "en");
      await page.getByRole("button", { name: "Begin" }).click();
      await waitForAnswering(page);
      assert.deepEqual((await answers(page).allInnerTexts()).sort(), ["Bear", "Fox", "Hare", "Owl"]);
      await page.context().close();
    });
  }

  test("?quiz= that fails is told; one that is slow leaves the sample playable", async () => {
    const failing = await newPage({}, "?quiz=quizzes/none.zip");
    await openAsked(failing);
    assert.match(await boxText(failing), /(could not be fetched from|Не удалось загрузить викторину с) .*none\.zip \(404\)/);
    await pressOk(failing);
    await failing.context().close();

    const context = await browser.newContext({ locale: "ru-RU" });
    const page = await context.newPage();
    await page.goto(`${site.url}?quiz=quizzes/slow.zip`);
    await openAsked(page);
    await page.locator(".download").waitFor();
    await choose(page, "en");
    await page.getByRole("button", { name: "Begin" }).click();
    await waitForAnswering(page);
    assert.equal((await answers(page).allInnerTexts()).length, 4);
    await context.close();
  });
});

function sofPatched(bytes, width, height) {
  const out = Buffer.from(bytes);
  for (let at = 2; at + 9 < out.length;) {
    const marker = out[at + 1];
    if (marker === 0xc0 || marker === 0xc2) {
      out.writeUInt16BE(height, at + 5);
      out.writeUInt16BE(width, at + 7);
      return out;
    }
    at += 2 + out.readUInt16BE(at + 2);
  }
  throw new Error("no frame header");
}

const manyEntries = () => {
  const files = {};
  for (let i = 0; i < 100000; ++i)
    files[`ris/${i}.jpg`] = "";
  return zip(files, 0);
};

const hugeQuestionFile = () => ({ ...owlQuiz(), "ris/ven.ani": new Uint8Array(33 << 20).map((_, i) => 48 + (i * 7919) % 10) });

const hostile = [
  { what: "a file named .zip that is not one", bytes: () => jpeg("owl"), box: /not a \.zip archive|не архив \.zip/ },
  { what: "an archive expanding over 100 times its size",
    bytes: () => zip({ ...owlQuiz(), "ris/zeros.jpg": new Uint8Array(30 << 20) }), box: /expand too far|слишком большим/ },
  { what: "an archive that says it expands past 200 MB",
    bytes: () => patchDirectory(zip({ ...owlQuiz(), "ris/noise.jpg": new Uint8Array(3 << 20).map((_, i) => (i * 7919) % 251) }, 0),
      (view, at) => view.setUint32(at + 24, 210 << 20, true)), box: /directory and its file|оглавление и файл/ },
  { what: "100,000 entries", bytes: manyEntries, box: /too many files|слишком много файлов/ },
  { what: "a name with ..", bytes: () => zip({ ...owlQuiz(), "ris/../../etc/x.jpg": "x" }), box: /(outside itself|вне архива): "ris\/\.\.\/\.\.\/etc\/x\.jpg"/ },
  { what: "a name from the root", bytes: () => zip({ ...owlQuiz(), "/etc/x.jpg": "x" }), box: /from the root|от корня/ },
  { what: "a name with backslashes", bytes: () => zip({ ...owlQuiz(), "ris\\x.jpg": "x" }), box: /backslashes|обратной косой/ },
  { what: "a name with control characters", bytes: () => zip({ ...owlQuiz(), "ris/a\u0007.jpg": "x" }), box: /(control characters in its name|управляющими символами в имени): "ris\/a\\x07\.jpg"/ },
  { what: "a symlink entry", bytes: () => patchDirectory(zip(owlQuiz()), (view, at, name) => {
      if (new TextDecoder().decode(name) === "ris/owl.jpg") {
        view.setUint16(at + 4, (3 << 8) | 20, true);
        view.setUint32(at + 38, (0o120777 << 16) >>> 0, true);
      }
    }), box: /(a link|ссылка): "ris\/owl\.jpg"/ },
  { what: "an encrypted entry", bytes: () => patchDirectory(zip(owlQuiz()), (view, at, name) => {
      if (new TextDecoder().decode(name) === "ris/ven.ani")
        view.setUint16(at + 8, view.getUint16(at + 8, true) | 1, true);
    }), box: /(encrypted file|зашифрованный файл): "ris\/ven\.ani"/ },
  // Too large for the engine to hold: refused before it is kept.
  { what: "a huge question file", bytes: () => zip(hugeQuestionFile(), 0), box: /too large to play|слишком велик для игры/ },
  { what: "a folder with a huge question file", folder: hugeQuestionFile, box: /too large to play|слишком велик для игры/ },
];

describe("hostile archives and folders", () => {
  for (const input of hostile) {
    test(`${input.what}: a clear message, the sample still plays`, async () => {
      const page = await newPage();
      if (input.folder)
        await openFolder(page, quizFolder("hostile", input.folder()));
      else
        await openZipFile(page, "hostile.zip", input.bytes());
      assert.match(await boxText(page), input.box);
      await pressOk(page);
      await choose(page, "en");
      await page.getByRole("button", { name: "Begin" }).click();
      await waitForAnswering(page);
      assert.deepEqual((await answers(page).allInnerTexts()).sort(), ["Bear", "Cat", "Horse", "Owl"]);
      await page.context().close();
    });
  }

  // Decoded reduced to the size shown: still the whole picture, each part
  // where it belongs (red above, blue below), stretched to the square.
  for (const interlace of ["None", "JPEG"]) {
    test(`a 12-megapixel photo (${interlace === "None" ? "baseline" : "progressive"}) shows whole`, async () => {
      const path = join(mkdtempSync(join(tmpdir(), "pelnora-photo-")), "photo.jpg");
      execFileSync("convert", ["-size", "4000x1500", "xc:#d02020", "-size", "4000x1500", "xc:#2040d0", "-append",
        "-quality", "90", "-interlace", interlace, path]);
      const page = await newPage();
      await openZipFile(page, "photo.zip", zip({ ...owlQuiz(), "ris/owl.jpg": readFileSync(path) }, 0));
      await opened(page, "photo");
      await choose(page, "en");
      await page.getByRole("button", { name: "Begin" }).click();
      await page.locator('body[data-phase="asking"]').waitFor();
      const pixels = await page.locator("canvas.picture").evaluate((canvas) => {
        const at = (y) => [...canvas.getContext("2d").getImageData(canvas.width / 2, y, 1, 1).data].slice(0, 3);
        return [at(canvas.height * 0.1), at(canvas.height * 0.9)];
      });
      const near = (got, want) => got.every((value, i) => Math.abs(value - want[i]) <= 12);
      assert.ok(near(pixels[0], [0xd0, 0x20, 0x20]), `top ${pixels[0]}`);
      assert.ok(near(pixels[1], [0x20, 0x40, 0xd0]), `bottom ${pixels[1]}`);
      await page.context().close();
    });
  }

  test("answers of a megabyte, and a picture that claims 65535 x 65535", async () => {
    const page = await newPage();
    const long = (letter) => letter + "a".repeat(1 << 20);
    await openZipFile(page, "big.zip", zip({
      ...owlQuiz(lines("2", "owl", long("R"), long("W"), long("X"), long("Y"), "huge", "Huge", "a", "b", "c")),
      "ris/huge.jpg": sofPatched(jpeg("owl"), 65535, 65535),
    }, 0));
    await opened(page, "big");
    await choose(page, "en");
    await page.getByRole("button", { name: "Begin" }).click();
    await waitForAnswering(page);
    const right = page.locator("button.answer").filter({ hasText: /^Ra/ });
    await right.click();
    assert.equal(await colour(right), kLime);
    await page.getByRole("button", { name: "Next" }).click();
    assert.equal(await boxText(page), "Графический файл не найден!!");
    await pressOk(page);
    await answerButton(page, "Huge").click();
    assert.equal(await colour(answerButton(page, "Huge")), kLime);
    await page.context().close();
  });
});

describe("touch and read-aloud", () => {
  test("a tap answers; a long press says the caption and answers nothing", async () => {
    const page = await newPage({ hasTouch: true, isMobile: true, viewport: { width: 844, height: 390 } });
    await page.getByRole("button", { name: "Читать вслух" }).tap();
    await page.getByRole("checkbox", { name: "English" }).tap();
    await page.getByRole("button", { name: "Begin" }).tap();
    await waitForAnswering(page);
    const owl = answerButton(page, "Owl");
    const box = await owl.boundingBox();
    const cdp = await page.context().newCDPSession(page);
    const point = [{ x: box.x + box.width / 2, y: box.y + box.height / 2 }];
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point });
    await page.waitForTimeout(900);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await page.waitForTimeout(100);
    assert.ok((await page.evaluate(() => window.__spoken)).includes("en-GB|Owl"));
    assert.equal(await colour(owl), kBlack);
    assert.equal(await page.locator(".counter.right").nth(1).innerText(), "0");
    await owl.tap();
    assert.equal(await colour(owl), kLime);
    await page.context().close();
  });

  test("read-aloud: hover, focus, the judgement and the mark, remembered; a missing voice told once", async () => {
    const page = await newPage({}, "", ["en-US"]);
    await page.getByRole("button", { name: "Читать вслух" }).click();
    await page.getByRole("checkbox", { name: "English" }).hover();
    await page.waitForTimeout(500);
    await choose(page, "en");
    await page.getByRole("button", { name: "Begin" }).click();
    await waitForAnswering(page);
    await answerButton(page, "Cat").hover();
    await page.waitForTimeout(500);
    await answerButton(page, "Cat").click();
    await settled(page);
    let spoken = await page.evaluate(() => window.__spoken);
    assert.ok(spoken.includes("en-GB|English"), spoken.join(";"));
    assert.ok(spoken.includes("en-GB|Cat"), spoken.join(";"));
    assert.equal(spoken.at(-1), "en-GB|wrong. Owl");
    assert.equal(await page.getByRole("status").nth(1).innerText(), "wrong. Owl");
    await page.reload();
    await page.waitForSelector("body[data-ready]");
    assert.equal(await page.getByRole("button", { name: "Читать вслух" }).getAttribute("aria-pressed"), "true");
    await choose(page, "ru");
    await page.getByRole("button", { name: "Начать" }).click();
    await waitForAnswering(page);
    await answerButton(page, "Сова").click();
    await page.getByText("В браузере нет русского голоса").waitFor();
    spoken = await page.evaluate(() => window.__spoken);
    assert.equal(spoken.at(-1), "ru-RU|верно. Сова");
    await page.context().close();
  });

  test("the mark is said at the end", async () => {
    const page = await newPage();
    await openZipFile(page, "one.zip", zip(owlQuiz(lines("1", "owl", "Owl", "a", "b", "c"))));
    await opened(page, "one");
    await page.getByRole("button", { name: "Читать вслух" }).click();
    await choose(page, "en");
    await page.getByRole("button", { name: "Begin" }).click();
    await waitForAnswering(page);
    await answerButton(page, "Owl").click();
    await page.getByRole("button", { name: "Next" }).click();
    await page.locator(".mark").filter({ hasText: "5" }).waitFor();
    assert.equal((await page.evaluate(() => window.__spoken)).at(-1), "en-GB|Your mark: 5");
    await page.context().close();
  });
});

describe("offline and screens", () => {
  test("after the first visit the game plays with the network off", async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(site.url);
    await page.waitForSelector("body[data-ready]");
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector("body[data-ready]");
    await choose(page, "en");
    await page.getByRole("button", { name: "Begin" }).click();
    await waitForAnswering(page);
    await answerButton(page, "Owl").click();
    assert.equal(await colour(answerButton(page, "Owl")), kLime);
    await context.close();
  });

  const screens = [
    { what: "a phone in landscape", width: 844, height: 390, ratio: 3, mobile: true },
    { what: "a tablet held upright", width: 768, height: 1024, ratio: 2, mobile: true },
    { what: "a 4K monitor", width: 3840, height: 2160, ratio: 1, mobile: false },
    { what: "a laptop at 150 %", width: 1280, height: 720, ratio: 1.5, mobile: false },
  ];
  for (const screen of screens) {
    test(`${screen.what}: the design's geometry, scaled whole, drawn at the screen's pixels`, async () => {
      // Touch screens grow the controls (hands.test.mjs): here, the design itself.
      const page = await newPage({ viewport: { width: screen.width, height: screen.height },
        deviceScaleFactor: screen.ratio, isMobile: screen.mobile });
      const u = Math.min(screen.width / 510, screen.height / 294);
      const left = (screen.width - 510 * u) / 2;
      const top = (screen.height - 294 * u) / 2;
      const design = [
        ["button.answer >> nth=0", 262, 81, 234, 30],
        ["button.answer >> nth=3", 262, 192, 234, 30],
        ["button.next", 305, 233, 145, 30],
        [".status-line", 13, 2, 483, 25],
        [".mark-panel", 13, 29, 234, 234],
        [".bar.wrong", 279, 30, 200, 17],
        [".language-box.en", 459, 238, 41, 17],
      ];
      for (const [selector, x, y, width, height] of design) {
        const box = await page.locator(selector).boundingBox();
        for (const [got, want, name] of [[box.x, left + x * u, "x"], [box.y, top + y * u, "y"], [box.width, width * u, "width"], [box.height, height * u, "height"]])
          assert.ok(Math.abs(got - want) < 1.5, `${selector} ${name}: ${got} against ${want}`);
      }
      // The canvas takes its size from a resize observer, which runs in a
      // frame's rendering: two frames on, it has.
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      const canvas = await page.locator("canvas.picture").evaluate((c) => [c.width, c.height]);
      assert.deepEqual(canvas, [Math.round(232 * u * screen.ratio), Math.round(232 * u * screen.ratio)]);
      await page.context().close();
    });
  }

  // Upright, the window scaled whole would show 9-pixel text: the same
  // elements, each at its own size, stack in one column instead.
  const upright = [
    { what: "a phone held upright", width: 390, height: 844, ratio: 3 },
    { what: "Lighthouse's phone", width: 412, height: 823, ratio: 1.75 },
  ];
  const designSizes = [
    ["button.answer >> nth=0", 234, 30], ["button.answer >> nth=3", 234, 30], ["button.next", 145, 30],
    [".mark-panel", 234, 234], [".bar.wrong", 200, 17], [".bar.right", 200, 17], [".counter.wrong >> nth=0", 17, 17],
    [".counter.right >> nth=1", 17, 17], [".language-box.en", 41, 17], [".language-box.ru", 41, 17],
    [".status-line", 234, 25],  // the one narrowed: 483 would not fit
  ];
  const boxOf = (page, selector) => page.locator(selector).boundingBox();
  // Every text the page shows in the stage, with its size as drawn.
  const shownTexts = (page) => page.evaluate(() => [...document.querySelectorAll("#stage *")]
    .filter((element) => [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim())
      && element.getClientRects().length > 0 && !element.closest(".visually-hidden"))
    .map((element) => ({ text: element.textContent.trim().slice(0, 30), size: parseFloat(getComputedStyle(element).fontSize) })));
  for (const screen of upright) {
    test(`${screen.what}: each element at its own size, stacked on screen, none overlapping, no text under 12 px`, async () => {
      const page = await newPage({ viewport: { width: screen.width, height: screen.height },
        deviceScaleFactor: screen.ratio, isMobile: true });
      const stage = await boxOf(page, "#stage");
      // As large as the screen allows: the width or the height is filled.
      assert.ok(Math.abs(stage.width - screen.width) < 1 || Math.abs(stage.height - screen.height) < 1, JSON.stringify(stage));
      const u = (await boxOf(page, "button.answer >> nth=0")).width / 234;
      for (const [selector, width, height] of designSizes) {
        const box = await boxOf(page, selector);
        assert.ok(Math.abs(box.width - width * u) < 1.5 && Math.abs(box.height - height * u) < 1.5,
          `${selector}: ${box.width} x ${box.height} against ${width * u} x ${height * u}`);
      }
      // The canvas takes its size from a resize observer, which runs in a
      // frame's rendering: two frames on, it has.
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      const canvas = await page.locator("canvas.picture").evaluate((c) => [c.width, c.height]);
      assert.deepEqual(canvas, [Math.round(232 * u * screen.ratio), Math.round(232 * u * screen.ratio)]);

      const parts = [...designSizes.map(([selector]) => selector), "button.answer >> nth=1", "button.answer >> nth=2",
        ".counter.wrong >> nth=1", ".counter.right >> nth=0", "button.open", "button.play-again", "button.speaker",
        "button.full-screen"];
      const boxes = await Promise.all(parts.map(async (selector) => [selector, await boxOf(page, selector)]));
      for (const [selector, box] of boxes) {
        assert.ok(box.x >= -0.5 && box.y >= -0.5 && box.x + box.width <= screen.width + 0.5 &&
          box.y + box.height <= screen.height + 0.5, `${selector} off the screen: ${JSON.stringify(box)}`);
      }
      for (const [i, [one, a]] of boxes.entries()) {
        for (const [other, b] of boxes.slice(i + 1)) {
          const across = Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x);
          const down = Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y);
          assert.ok(across < 0.5 || down < 0.5, `${one} overlaps ${other}`);
        }
      }
      // The picture on top, the answers below it, Next below them, the strip last.
      const [panel, first, last, next, open] = await Promise.all([".mark-panel", "button.answer >> nth=0",
        "button.answer >> nth=3", "button.next", "button.open"].map((selector) => boxOf(page, selector)));
      assert.ok(panel.y + panel.height <= first.y && last.y + last.height <= next.y && next.y + next.height <= open.y);

      // Drawn as large as said: nothing on the page is scaled by a transform.
      assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll("*")]
        .filter((element) => getComputedStyle(element).transform !== "none").map((element) => element.className)), []);
      const small = (texts) => texts.filter((text) => text.size < 12);
      assert.deepEqual(small(await shownTexts(page)), [], "the title screen");
      await axe(page, "the title screen upright");
      assert.ok(parseFloat(await page.locator(".note").evaluate((note) => getComputedStyle(note).fontSize)) >= 12);
      await choose(page, "en");
      await page.getByRole("button", { name: "Begin" }).click();
      await waitForAnswering(page);
      await answers(page).first().click();
      const judged = await shownTexts(page);
      assert.ok(judged.some((text) => text.text.startsWith("Your status")), JSON.stringify(judged));
      assert.deepEqual(small(judged), [], "a judged question");
      await axe(page, "a judged question upright");
      await page.context().close();
    });
  }
});

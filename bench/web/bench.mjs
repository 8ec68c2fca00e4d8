// Lighthouse 12.2.3 on its mobile profile against build-web/, then the time a
// 12-megapixel photo takes to show on a desktop profile, with the longest
// main-thread task. Run through bench/web/run.
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { loadavg, tmpdir } from "node:os";
import { join } from "node:path";
import lighthouse from "lighthouse";
import * as chromeLauncher from "chrome-launcher";
import { chromium } from "../../web/node_modules/playwright-core/index.mjs";
import { serve } from "../../web/test/server.mjs";
import { owlQuiz, root, zip } from "../../web/test/fixtures.mjs";

const flags = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync"];

// A 4000 x 3000 photo-like JPEG, baseline and progressive.
const work = mkdtempSync(join(tmpdir(), "pelnora-bench-"));
const photo = (interlace) => {
  const path = join(work, `photo-${interlace}.jpg`);
  execFileSync("convert", ["-size", "1000x750", "-seed", "7", "plasma:green-blue", "-resize", "4000x3000!",
    "-attenuate", "0.4", "+noise", "Gaussian", "-quality", "90", "-interlace", interlace, path]);
  return readFileSync(path);
};
const photos = { baseline: photo("None"), progressive: photo("JPEG") };
const quizzes = {};
for (const [kind, bytes] of Object.entries(photos))
  quizzes[`/bench/${kind}.zip`] = zip({ ...owlQuiz(), "ris/owl.jpg": bytes }, 0);
const routes = Object.fromEntries(Object.entries(quizzes).map(([path, body]) =>
  [path, (request, response) => response.writeHead(200, { "content-type": "application/zip" }).end(body)]));
const site = await serve(join(root, "build-web"), routes, { compress: true });

const chrome = await chromeLauncher.launch({ chromePath: "/usr/bin/chromium", chromeFlags: flags,
  userDataDir: mkdtempSync(join(tmpdir(), "pelnora-lh-")) });
// The floor on this machine now: a page of one heading, measured alike.
// The browser's own tasks (committing the navigation, Lighthouse's
// messages) count in any page's blocking time, more so on a busy machine.
const blankFolder = mkdtempSync(join(tmpdir(), "pelnora-blank-"));
writeFileSync(join(blankFolder, "index.html"), '<!doctype html><html lang="en"><head><meta charset="utf-8">' +
  '<meta name="viewport" content="width=device-width, initial-scale=1"><title>Blank</title></head><body><h1>Blank</h1></body></html>');
const blankSite = await serve(blankFolder, {}, { compress: true });
// One run swings from nothing to several times the median on a shared
// machine: nine runs each, the page's and the blank page's taken in turn so
// that both see the same moments.
const kRuns = 9;
const runs = [];
const loads = [];
const blankRuns = [];
for (let run = 0; run < kRuns; ++run) {
  loads.push(loadavg()[0]);
  const result = await lighthouse(site.url, { port: chrome.port, output: "json", logLevel: "error",
    onlyCategories: ["performance", "accessibility", "best-practices"] });
  runs.push(result.lhr);
  const blank = await lighthouse(blankSite.url, { port: chrome.port, output: "json", logLevel: "error",
    onlyCategories: ["performance"] });
  blankRuns.push(blank.lhr);
}
await blankSite.close();
await chrome.kill();

const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const score = (name) => median(runs.map((lhr) => Math.round(lhr.categories[name].score * 100)));
const audit = (name) => median(runs.map((lhr) => lhr.audits[name].numericValue));
// Everything the page and its workers fetch (the engine's worker fetches
// the engine and the sample's question files), and any offline copy the
// service worker makes meanwhile, but the sample's pictures.
const own = (lhr) => lhr.audits["network-requests"].details.items
  .filter((item) => !/\/sample\/ris\/[^/]+\.jpg$/.test(item.url))
  .reduce((sum, item) => sum + (item.transferSize ?? 0), 0);
const worker = (lhr) => lhr.audits["network-requests"].details.items
  .filter((item) => item.sessionTargetType === "worker")
  .reduce((sum, item) => sum + (item.transferSize ?? 0), 0);

console.log(`Lighthouse 12.2.3, mobile profile, median of ${kRuns} runs against build-web/ served with gzip:`);
console.log(`  Performance          ${score("performance")}   (target >= 95)`);
console.log(`  Accessibility        ${score("accessibility")}   (target 100)`);
console.log(`  Best Practices       ${score("best-practices")}   (target 100)`);
console.log(`  First contentful paint  ${(audit("first-contentful-paint") / 1000).toFixed(2)} s   (target <= 1.0 s)`);
console.log(`  Total blocking time     ${Math.round(audit("total-blocking-time"))} ms   (target <= 50 ms)`);
console.log(`  The page's own transfer ${(median(runs.map(own)) / 1024).toFixed(1)} KB compressed, without the sample's pictures (target <= 150 KB)`);
console.log(`  (of which fetched by workers, the engine's among them: ${(median(runs.map(worker)) / 1024).toFixed(1)} KB)`);
runs.forEach((lhr, run) => {
  const longTasks = (lhr.audits["long-tasks"].details?.items ?? []).map((task) => `${Math.round(task.duration)}`);
  console.log(`    run ${run + 1}: total blocking time ${Math.round(lhr.audits["total-blocking-time"].numericValue)} ms, ` +
    `first contentful paint ${(lhr.audits["first-contentful-paint"].numericValue / 1000).toFixed(2)} s, load average ${loads[run].toFixed(2)}; ` +
    `long tasks (simulated, ms, longest first): ${longTasks.join(" ") || "none"}`);
});
const blankBlocking = blankRuns.map((lhr) => Math.round(lhr.audits["total-blocking-time"].numericValue));
console.log(`  A blank page, each run taken right after the page's: total blocking time ${median([...blankBlocking])} ms (runs ${blankBlocking.join(", ")})`);
for (const lhr of runs.slice(0, 1)) {
  const failing = Object.values(lhr.audits).filter((a) => a.score !== null && a.score < 1 &&
    ["accessibility", "best-practices"].some((c) => lhr.categories[c].auditRefs.some((r) => r.id === a.id && r.weight > 0)));
  for (const a of failing)
    console.log(`  not passed: ${a.id}: ${a.title}`);
}

// The desktop profile: a 12-megapixel photo from Next to its answers opening.
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: flags });
console.log("\nA 12-megapixel photo (4000 x 3000), desktop profile (1366 x 768), median of 5:");
for (const kind of Object.keys(photos)) {
  const times = [];
  const longest = [];
  for (let run = 0; run < 5; ++run) {
    const page = await browser.newPage({ viewport: { width: 1366, height: 768 } });
    await page.goto(`${site.url}?quiz=bench/${kind}.zip`);
    // A typed address is asked about first.
    await page.locator("dialog[open]").getByRole("button", { name: /^(Open|Открыть)$/ }).click();
    await page.locator(`body[data-quiz="${kind}"]`).waitFor();
    await page.getByRole("checkbox", { name: "English" }).check();
    // The engine answers from its worker: Begin opens once it has.
    await page.locator("button.next:enabled").waitFor();
    await page.evaluate(() => {
      window.__longest = 0;
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries())
          window.__longest = Math.max(window.__longest, entry.duration);
      }).observe({ type: "longtask" });
    });
    const elapsed = await page.evaluate(() => new Promise((resolve) => {
      const start = performance.now();
      new MutationObserver((_, observer) => {
        if (document.body.dataset.phase === "asking") {
          observer.disconnect();
          resolve(performance.now() - start);
        }
      }).observe(document.body, { attributes: true });
      document.querySelector("button.next").click();
    }));
    await page.waitForTimeout(100);
    times.push(elapsed);
    longest.push(await page.evaluate(() => window.__longest));
    await page.close();
  }
  console.log(`  ${kind.padEnd(12)} shown in ${Math.round(median(times))} ms (target <= 250 ms); ` +
    `longest main-thread task ${Math.round(median(longest))} ms (target <= 50 ms; 0: none over 50 ms)`);
}
await browser.close();
await site.close();

const startup = join(root, "build", "bench", "startup_benchmark");
if (existsSync(startup) && !process.argv.includes("--no-desktop")) {
  console.log("\nThe desktop program's start-up, beside it:");
  console.log(execFileSync("xvfb-run", ["-a", startup, join(root, "build/window/pelnora"), join(root, "build/bench/minimal_window"),
    join(root, "sample"), "11", join(root, "build/bench/text_window")], { encoding: "utf8" }));
} else {
  console.log("\n(The desktop start-up figure: build the desktop program, then run this again.)");
}

// Writes the start screen into the page: the built page is run once in
// headless Chromium (Debian's), where its own code lays out the screen
// from the engine's view and texts; the stage it made is taken out, so
// that the first paint needs no script and no engine.
import { chromium } from "playwright-core";
import { serve } from "./test/server.mjs";

export async function startScreen(folder) {
  const site = await serve(folder);
  const browser = await chromium.launch({ executablePath: "/usr/bin/chromium",
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking"] });
  try {
    const page = await browser.newPage();
    const failed = new Promise((_, reject) => page.on("pageerror", (error) =>
      reject(new Error(`the page failed while its start screen was written: ${error.message}`))));
    await page.goto(site.url);
    await Promise.race([page.waitForSelector("body[data-ready]"), failed]);
    return await page.evaluate(() => {
      const stage = document.getElementById("stage");
      // Inline styles become rules of the page's style sheet, which its
      // Content-Security-Policy allows by hash (style attributes it refuses).
      const rules = [];
      for (const element of stage.querySelectorAll("[style]")) {
        if (element.dataset.n === undefined)
          throw new Error(`an element styled but not numbered: ${element.outerHTML.slice(0, 80)}`);
        rules.push(`#stage [data-n="${element.dataset.n}"] { ${element.getAttribute("style")} }`);
        element.removeAttribute("style");
      }
      // The canvas takes its size from the screen it is shown on.
      for (const canvas of stage.querySelectorAll("canvas")) {
        canvas.removeAttribute("width");
        canvas.removeAttribute("height");
      }
      return { html: stage.innerHTML, rules: rules.join("\n") };
    });
  } finally {
    await browser.close();
    await site.close();
  }
}

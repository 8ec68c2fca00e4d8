// Builds the page into build-web/: the bundled script and worker, the
// engine's module, the stored pictures, the Liberation Sans web fonts made
// from the system's own font files, the sample quiz, and a service worker
// that keeps all of it for offline play.
import { build } from "esbuild";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { contentSecurityPolicy, writeHostingFiles } from "./hosting.mjs";
import { startScreen } from "./prerender.mjs";
import { writeServiceWorker } from "./serviceWorker.mjs";

const web = dirname(fileURLToPath(import.meta.url));
const root = join(web, "..");
const out = process.env.PELNORA_WEB_OUT ?? join(root, "build-web");
const wasm = process.env.PELNORA_WASM_DIR ?? join(root, "build-wasm", "web", "wasm");
const fontFolder = "/usr/share/fonts/truetype/liberation2";

rmSync(out, { recursive: true, force: true });
mkdirSync(join(out, "engine"), { recursive: true });
mkdirSync(join(out, "fonts"), { recursive: true });
mkdirSync(join(out, "sample", "ris"), { recursive: true });

await build({
  entryPoints: {
    app: join(web, "src/main.ts"),
    engine: join(web, "src/engine.worker.ts"),
    unzip: join(web, "src/unzip.worker.ts"),
    picture: join(web, "src/picture.worker.ts"),
  },
  outdir: out,
  bundle: true,
  minify: true,
  format: "esm",
  target: "es2022",
  external: ["./engine/*"],
  logLevel: "warning",
});

// The style sheet goes inline, allowed by its hash: one round trip less
// before the first paint.
function writePage(style, stage) {
  const styleHash = createHash("sha256").update(style).digest("base64");
  let html = readFileSync(join(web, "index.html"), "utf8")
    .replace('<link rel="stylesheet" href="style.css">', () => `<style>${style}</style>`)
    .replace(/(http-equiv="Content-Security-Policy" content=")[^"]*/, (_, start) => start + contentSecurityPolicy(styleHash, { inHeader: false }));
  if (stage !== undefined)
    html = html.replace(/(<main id="stage"[^>]*>)[^]*?(<\/main>)/, (_, open, close) => `${open}${stage}${close}`);
  writeFileSync(join(out, "index.html"), html);
  return styleHash;
}
const style = readFileSync(join(web, "style.css"), "utf8");
writePage(style);
copyFileSync(join(web, "manifest.webmanifest"), join(out, "manifest.webmanifest"));
for (const file of ["pelnora_web.mjs", "pelnora_web.wasm"])
  copyFileSync(join(wasm, file), join(out, "engine", file));
copyFileSync(join(root, "resources", "kitten-32.png"), join(out, "kitten-32.png"));
// The page's pictures are baseline JPEGs, not progressive ones: a quarter
// of the time to decode while the page starts, and smaller. The title
// picture is converted without loss.
execFileSync("jpegtran", ["-copy", "none", "-optimize", "-outfile", join(out, "title.jpg"), join(root, "resources/title.jpg")]);
// The background is stretched to the window as designed, once, here.
execFileSync("convert", [join(root, "resources/background.jpg"), "-resize", "510x268!", "-quality", "85",
  "-interlace", "None", join(out, "background.jpg")]);
// The 512 px icon, shown large by launchers and splash screens, keeps its
// full alpha (a palette would cut the edges to on or off). The 192 px one is
// fetched as the page loads (its touch icon, and the browser's install
// check): a palette keeps it a quarter of the size. The maskable one sets
// the kitten inside the circle a launcher may cut it to (80% of the side),
// on the theme's green.
const kitten = join(root, "resources/kitten-128.png");
execFileSync("convert", [kitten, "-filter", "Lanczos", "-resize", "192x192",
  "-strip", "-colors", "128", "-define", "png:compression-level=9", `PNG8:${join(out, "kitten-192.png")}`]);
execFileSync("convert", [kitten, "-filter", "Lanczos", "-resize", "512x512",
  "-strip", "-define", "png:compression-level=9", `PNG32:${join(out, "kitten-512.png")}`]);
execFileSync("convert", ["-size", "512x512", "xc:#40774a", "(", kitten, "-filter", "Lanczos", "-resize", "288x288", ")",
  "-gravity", "center", "-composite", "-strip", "-define", "png:compression-level=9",
  `PNG24:${join(out, "kitten-maskable-512.png")}`]);

// Latin and Cyrillic with their punctuation: every letter of the program's
// own texts and of most quizzes; anything else falls back to the system.
const ranges = "U+0020-007E,U+00A0-017F,U+0301,U+0400-045F,U+0490-0491,U+2013-2014,U+2018-201E,U+2022,U+2026,U+20AC,U+2116,U+2122";
for (const face of ["Regular", "Bold"]) {
  execFileSync("/usr/bin/python3", ["-m", "fontTools.subset", join(fontFolder, `LiberationSans-${face}.ttf`),
    `--unicodes=${ranges}`, "--flavor=woff2", "--layout-features=kern,liga", "--no-hinting", "--desubroutinize",
    `--output-file=${join(out, "fonts", `LiberationSans-${face}.woff2`)}`]);
}
copyFileSync("/usr/share/doc/fonts-liberation2/copyright", join(out, "fonts", "LICENSE"));

const sample = readdirSync(join(root, "sample", "ris")).sort();
for (const file of sample)
  copyFileSync(join(root, "sample", "ris", file), join(out, "sample", "ris", file));
writeFileSync(join(out, "sample", "index.json"), JSON.stringify(sample));

const screen = await startScreen(out);
writeHostingFiles(out, writePage(`${style}\n${screen.rules}\n`, screen.html));
console.log(`Built ${out} (${writeServiceWorker(out)} files)`);

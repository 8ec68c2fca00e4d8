// The first scan of a large progressive JPEG, read alone: the whole picture
// at an eighth of its size, as close to the picture itself as its blocks'
// averages allow; anything else is left to the browser's decoder.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { build } from "esbuild";

const work = mkdtempSync(join(tmpdir(), "pelnora-preview-"));
await build({ entryPoints: [new URL("../src/jpegPreview.ts", import.meta.url).pathname], outfile: join(work, "preview.mjs"),
  bundle: true, format: "esm", logLevel: "warning" });
const { progressivePreview } = await import(join(work, "preview.mjs"));

// A photo-like picture made by ImageMagick with the given options.
function photo(name, width, height, ...options) {
  const path = join(work, `${name}.jpg`);
  execFileSync("convert", ["-size", `${width / 4}x${height / 4}`, "-seed", "3", "plasma:orange-navy", "-resize", `${width}x${height}!`,
    "-attenuate", "0.3", "+noise", "Gaussian", ...options, path]);
  return path;
}

// The same made progressive by libjpeg's jpegtran, restarting every few units.
function withRestarts(path) {
  const out = path.replace(/\.jpg$/, "-restarts.jpg");
  execFileSync("jpegtran", ["-progressive", "-restart", "5B", "-outfile", out, path]);
  assert.ok(readFileSync(out).includes(Buffer.from([0xff, 0xdd])), "no restart interval written");
  return out;
}

// ImageMagick's own decode, averaged down to the preview's size.
function reference(path, width, height) {
  return execFileSync("convert", [path, "-scale", `${width}x${height}!`, "-depth", "8", "rgb:-"]);
}

function rootMeanSquare(rgba, rgb) {
  let sum = 0;
  for (let i = 0, j = 0; j < rgb.length; i += 4, j += 3) {
    for (let k = 0; k < 3; ++k)
      sum += (rgba[i + k] - rgb[j + k]) ** 2;
  }
  return Math.sqrt(sum / rgb.length);
}

const progressive = ["-interlace", "JPEG"];
const pictures = [
  { what: "colour, every pixel its own chroma", options: [...progressive, "-quality", "92", "-sampling-factor", "1x1"] },
  { what: "colour, chroma halved both ways, with restart markers",
    options: ["-interlace", "None", "-quality", "80", "-sampling-factor", "2x2"], then: withRestarts },
  { what: "grey", options: [...progressive, "-colorspace", "Gray", "-quality", "85"] },
];

for (const picture of pictures) {
  test(`a progressive photo, ${picture.what}: the whole picture at an eighth`, () => {
    const made = photo(picture.what.replace(/\W+/g, "-"), 2400, 1800, ...picture.options);
    const path = picture.then ? picture.then(made) : made;
    const preview = progressivePreview(new Uint8Array(readFileSync(path)));
    assert.ok(preview);
    assert.deepEqual([preview.width, preview.height], [300, 225]);
    // Off by a few levels at most: the averages of 8 x 8 blocks against
    // the averages of the decoded pixels.
    const error = rootMeanSquare(preview.rgba, reference(path, 300, 225));
    assert.ok(error < 6, `root mean square error ${error.toFixed(2)}`);
    assert.ok(preview.rgba.every((value, index) => index % 4 !== 3 || value === 255));
  });
}

// The frame header's height and width, as a crafted file would claim them.
function claimedSize(bytes, width, height) {
  const out = Buffer.from(bytes);
  for (let at = 2; at + 9 < out.length; at += 2 + out.readUInt16BE(at + 2)) {
    if (out[at + 1] === 0xc2) {
      out.writeUInt16BE(height, at + 5);
      out.writeUInt16BE(width, at + 7);
      return out;
    }
  }
  throw new Error("no progressive frame header");
}

test("left to the browser's decoder: baseline, small, cut short, crafted, not a JPEG", () => {
  const large = readFileSync(photo("large", 2400, 1800, ...progressive, "-quality", "85"));
  const cases = [
    ["a baseline photo", readFileSync(photo("baseline", 2400, 1800, "-interlace", "None", "-quality", "85"))],
    ["a progressive picture too small to need it", readFileSync(photo("small", 1200, 900, ...progressive))],
    ["the first scan cut short", large.subarray(0, 4000)],
    ["a size of 65535 x 65535 claimed", claimedSize(large, 65535, 65535)],
    ["no JPEG at all", Buffer.from("this is no JPEG")],
    ["nothing", Buffer.alloc(0)],
  ];
  for (const [what, bytes] of cases)
    assert.equal(progressivePreview(new Uint8Array(bytes)), null, what);
});

test("damaged bytes anywhere give a preview or none, never an exception", () => {
  const large = readFileSync(photo("damaged", 2400, 1800, ...progressive, "-quality", "85", "-sampling-factor", "2x2"));
  let seed = 7;
  const random = (below) => (seed = (seed * 1103515245 + 12345) % 2 ** 31) % below;
  for (let round = 0; round < 60; ++round) {
    const bytes = new Uint8Array(large.subarray(0, round % 2 ? large.length : random(large.length)));
    for (let i = 0; i < 30; ++i)
      bytes[random(round % 3 ? 3000 : bytes.length)] = random(256);
    const preview = progressivePreview(bytes);
    if (preview)
      assert.equal(preview.rgba.length, preview.width * preview.height * 4);
  }
});

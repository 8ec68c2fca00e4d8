// The page's one reading of an archive, run in Node on archives that lie
// and on honest ones written by other tools.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { build } from "esbuild";
import { craftedArchives, craftZip, deflatedZeros, owlEntries, owlQuiz, zip } from "./fixtures.mjs";

const work = mkdtempSync(join(tmpdir(), "pelnora-archive-"));
await build({ entryPoints: [new URL("../src/archive.ts", import.meta.url).pathname], outfile: join(work, "archive.mjs"),
  bundle: true, format: "esm", logLevel: "warning" });
const { openArchive } = await import(join(work, "archive.mjs"));
const questionFiles = ["ris/ven.ani", "ris/vru.ani"];

const refusal = (bytes) => {
  try {
    openArchive(bytes, questionFiles);
  } catch (error) {
    return error.problem ?? String(error);
  }
  return "opened";
};

const asText = (files) => Object.fromEntries(files.map(([path, data]) => [path, Buffer.from(data).toString("latin1")]));
const owlsAsText = () => Object.fromEntries(Object.entries(owlQuiz()).map(([path, data]) => [path, Buffer.from(data).toString("latin1")]));

describe("archives that lie are refused for what they are", () => {
  for (const crafted of craftedArchives) {
    test(crafted.what, async () => {
      assert.equal(refusal(await crafted.bytes()), crafted.problem);
    });
  }
  test("an entry inflating past its declared size is stopped at it, not inflated whole", async () => {
    const bytes = craftZip([...owlEntries(), { name: "ris/zeros.jpg", method: 8, packed: await deflatedZeros(256 << 20), size: 1000 }]);
    const started = process.memoryUsage().arrayBuffers;
    assert.equal(refusal(bytes), "sizeWrong");
    // Had the 256 MiB come out, the buffers would have grown by as much.
    assert.ok(process.memoryUsage().arrayBuffers - started < 64 << 20);
  });
});

describe("honest archives open whole", () => {
  test("stored and deflated, written field by field", () => {
    assert.deepEqual(asText(openArchive(craftZip(owlEntries()), questionFiles)), owlsAsText());
    assert.deepEqual(asText(openArchive(zip(owlQuiz(), 0), questionFiles)), owlsAsText());
  });

  // Written to a pipe, Python marks sizes in data descriptors after each
  // entry, zip64 ones when asked; Info-ZIP adds its own extra fields.
  const tools = [
    { what: "Python, streamed with data descriptors and zip64 fields", write: (folder, out) => execFileSync("python3", ["-c", `
import sys, zipfile, os
with open(sys.argv[2], "wb") as raw:
    class Pipe:
        def write(self, b): return raw.write(b)
        def flush(self): pass
    with zipfile.ZipFile(Pipe(), "w", zipfile.ZIP_DEFLATED) as z:
        for name in sorted(os.listdir(os.path.join(sys.argv[1], "ris"))):
            with open(os.path.join(sys.argv[1], "ris", name), "rb") as f, z.open("ris/" + name, "w", force_zip64=True) as w:
                w.write(f.read())
`, folder, out]) },
    { what: "Info-ZIP's zip", write: (folder, out) => execFileSync("zip", ["-q", "-r", out, "ris"], { cwd: folder }) },
  ];
  for (const tool of tools) {
    test(tool.what, () => {
      const folder = mkdtempSync(join(work, "quiz-"));
      execFileSync("mkdir", ["-p", join(folder, "ris")]);
      for (const [path, data] of Object.entries(owlQuiz()))
        writeFileSync(join(folder, path), data);
      const out = join(work, `${Math.random()}.zip`);
      tool.write(folder, out);
      assert.deepEqual(asText(openArchive(new Uint8Array(readFileSync(out)), questionFiles)), owlsAsText());
    });
  }
});

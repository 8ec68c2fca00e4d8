// Writes the service worker of a built page: it keeps every file of the
// page under a name that changes with their content, so a rebuilt page is
// a new version to the browsers that kept the old one.
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { dirname, join, relative } from "node:path";
import { fileURLToPath } from "node:url";
import { hostingFiles } from "./hosting.mjs";

const web = dirname(fileURLToPath(import.meta.url));

function listed(out, folder = out) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? listed(out, path) : [relative(out, path)];
  });
}

// The host's own files are for the server, not the page.
export function writeServiceWorker(out) {
  const files = listed(out).filter((file) => file !== "sw.js" && !hostingFiles.includes(file)).sort();
  const hash = createHash("sha256");
  for (const file of files)
    hash.update(file).update(readFileSync(join(out, file)));
  const worker = readFileSync(join(web, "src", "sw.js"), "utf8")
    .replace("__VERSION__", hash.digest("hex").slice(0, 16))
    .replace("__FILES__", JSON.stringify(["./", ...files]));
  writeFileSync(join(out, "sw.js"), worker);
  return files.length + 1;
}

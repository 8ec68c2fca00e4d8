// Quizzes and archives made for the tests, honest and hostile.
import { zipSync, strToU8 } from "fflate";
import { readFileSync } from "node:fs";
import { join } from "node:path";

export const root = new URL("../../", import.meta.url).pathname;
export const sampleFolder = join(root, "sample", "ris");
export const jpeg = (name) => readFileSync(join(sampleFolder, `${name}.jpg`));

export function lines(...rows) {
  return rows.join("\r\n") + "\r\n";
}

// A zip of { path: bytes or text }; level 0 stores.
export function zip(files, level = 6) {
  const entries = {};
  for (const [path, data] of Object.entries(files))
    entries[path] = [typeof data === "string" ? strToU8(data) : data, { level }];
  return zipSync(entries);
}

// Rewrites the central directory entries of a zip: fn(view, at, nameBytes) per entry.
export function patchDirectory(bytes, fn) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let end = bytes.length - 22;
  while (view.getUint32(end, true) !== 0x06054b50) --end;
  let at = view.getUint32(end + 16, true);
  for (let i = 0; i < view.getUint16(end + 10, true); ++i) {
    const nameLength = view.getUint16(at + 28, true);
    fn(view, at, bytes.subarray(at + 46, at + 46 + nameLength));
    at += 46 + nameLength + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
  }
  return bytes;
}

// A small honest quiz: two owls in English and Russian.
export function owlQuiz(english = lines("2", "owl", "Owl", "Fox", "Bear", "Hare", "fox", "Fox", "Owl", "Cat", "Dog")) {
  return {
    "ris/ven.ani": english,
    "ris/vru.ani": lines("1", "owl", "Сова", "Лиса", "Медведь", "Заяц"),
    "ris/owl.jpg": jpeg("owl"),
    "ris/fox.jpg": jpeg("fox"),
  };
}

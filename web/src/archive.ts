// A .zip holding a quiz, opened with its every entry checked first: the
// archive's own directory tells names, sizes, links and encryption before
// a byte is expanded. Runs in a worker (unzip.worker.ts).
import { unzipSync } from "fflate";
import { pictureFolder } from "./quizPaths";

export const kMaxExpandedBytes = 200 * 1024 * 1024;
export const kMaxExpansionRatio = 100;
export const kMaxEntries = 10000;

export class ArchiveError extends Error {}

interface Entry {
  name: string;
  flags: number;
  method: number;
  expandedSize: number;
  externalAttributes: number;
  madeBy: number;
}

const decoder = new TextDecoder("utf-8", { fatal: false });
const cp437 = new TextDecoder("ibm866"); // close enough to name a refused entry

// Names quoted in a message show their control characters as escapes.
function quoted(name: string): string {
  return `"${name.replace(/[\u0000-\u001f\u007f]/g, (c) => `\\x${c.charCodeAt(0).toString(16).padStart(2, "0")}`)}"`;
}

function readDirectory(bytes: Uint8Array): Entry[] {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  if (bytes.length < 22 || view.getUint32(0, true) !== 0x04034b50 && view.getUint32(0, true) !== 0x06054b50)
    throw new ArchiveError("This file is not a .zip archive.");
  // The end record lies in the last 64 KiB + 22 bytes.
  let end = -1;
  for (let at = bytes.length - 22; at >= Math.max(0, bytes.length - 65557); --at) {
    if (view.getUint32(at, true) === 0x06054b50) {
      end = at;
      break;
    }
  }
  if (end < 0)
    throw new ArchiveError("This .zip archive is damaged: its directory is missing.");
  const count = view.getUint16(end + 10, true);
  const offset = view.getUint32(end + 16, true);
  if (count === 0xffff || offset === 0xffffffff)
    throw new ArchiveError(`This .zip archive holds too many files (more than ${kMaxEntries}).`);
  if (count > kMaxEntries)
    throw new ArchiveError(`This .zip archive holds too many files (${count}, at most ${kMaxEntries}).`);
  const entries: Entry[] = [];
  let at = offset;
  for (let index = 0; index < count; ++index) {
    if (at + 46 > bytes.length || view.getUint32(at, true) !== 0x02014b50)
      throw new ArchiveError("This .zip archive is damaged: its directory is cut short.");
    const flags = view.getUint16(at + 8, true);
    const nameLength = view.getUint16(at + 28, true);
    const extraLength = view.getUint16(at + 30, true);
    const commentLength = view.getUint16(at + 32, true);
    const raw = bytes.subarray(at + 46, at + 46 + nameLength);
    entries.push({
      name: (flags & 0x800 ? decoder : cp437).decode(raw),
      flags,
      method: view.getUint16(at + 10, true),
      expandedSize: view.getUint32(at + 24, true),
      externalAttributes: view.getUint32(at + 38, true),
      madeBy: view.getUint16(at + 4, true) >> 8,
    });
    at += 46 + nameLength + extraLength + commentLength;
  }
  return entries;
}

function check(entries: Entry[], archiveBytes: number): void {
  const cap = Math.min(kMaxExpandedBytes, archiveBytes * kMaxExpansionRatio);
  let total = 0;
  for (const entry of entries) {
    const name = entry.name;
    if (/[\u0000-\u001f\u007f]/.test(name))
      throw new ArchiveError(`The archive holds a file with control characters in its name: ${quoted(name)}.`);
    if (name.includes("\\"))
      throw new ArchiveError(`The archive holds a file named with backslashes: ${quoted(name)}.`);
    if (name.startsWith("/") || /^[A-Za-z]:/.test(name))
      throw new ArchiveError(`The archive holds a file named from the root: ${quoted(name)}.`);
    if (name.split("/").some((part) => part === ".."))
      throw new ArchiveError(`The archive holds a file named outside itself: ${quoted(name)}.`);
    if (entry.flags & 0x1)
      throw new ArchiveError(`The archive holds an encrypted file: ${quoted(name)}.`);
    const unixType = (entry.externalAttributes >>> 16) & 0o170000;
    if (entry.madeBy === 3 && unixType === 0o120000)
      throw new ArchiveError(`The archive holds a link: ${quoted(name)}.`);
    if (entry.method !== 0 && entry.method !== 8)
      throw new ArchiveError(`The archive holds a file packed in a way this page cannot open: ${quoted(name)}.`);
    total += entry.expandedSize;
    if (total > cap)
      throw new ArchiveError("This archive would expand too far for a quiz " +
        `(over 200 MB, or over ${kMaxExpansionRatio} times its own size).`);
  }
}

// The quiz's files by their path in the quiz ("ris/ven.ani"): an archive
// holding ris/ (at its top or inside one folder) or the quiz's files at its
// top. questionFiles are the engine's paths of the question files.
export function openArchive(bytes: Uint8Array, questionFiles: readonly string[]): Map<string, Uint8Array> {
  const entries = readDirectory(bytes);
  check(entries, bytes.length);
  const names = entries.filter((entry) => !entry.name.endsWith("/")).map((entry) => entry.name);
  const root = quizRoot(names, questionFiles);
  if (root === null)
    throw new ArchiveError(`This archive holds no quiz: ${noQuiz(questionFiles)}.`);
  let expanded: Record<string, Uint8Array>;
  try {
    expanded = unzipSync(bytes, { filter: (file) => !file.name.endsWith("/") && file.name.startsWith(root.prefix) });
  } catch (error) {
    throw new ArchiveError(`This .zip archive is damaged (${String((error as Error).message ?? error)}).`);
  }
  const files = new Map<string, Uint8Array>();
  for (const [name, data] of Object.entries(expanded)) {
    files.set(root.into + name.slice(root.prefix.length), data);
  }
  return files;
}

// What a folder or an archive without a quiz lacks: "no ris folder and no
// ven.ani or vru.ani".
export function noQuiz(questionFiles: readonly string[]): string {
  const folder = pictureFolder(questionFiles).slice(0, -1);
  const names = questionFiles.map((path) => path.slice(path.lastIndexOf("/") + 1));
  return `no ${folder} folder and no ${names.join(" or ")}`;
}

// Where the quiz lies among the files: prefix is cut from each name, into
// put in its place. The folder holding a question file (the one nearest the
// top) is the quiz's picture folder, whatever its own name.
export function quizRoot(names: string[], questionFiles: readonly string[]): { prefix: string; into: string } | null {
  const fileNames = new Set(questionFiles.map((path) => path.slice(path.lastIndexOf("/") + 1)));
  const folderOfPictures = pictureFolder(questionFiles);
  const candidates = names.filter((name) => fileNames.has(name.slice(name.lastIndexOf("/") + 1)))
    .map((name) => name.slice(0, name.lastIndexOf("/") + 1));
  if (candidates.length === 0)
    return null;
  const folder = candidates.sort((a, b) => a.length - b.length)[0];
  if (folder === folderOfPictures || folder.endsWith(`/${folderOfPictures}`))
    return { prefix: folder.slice(0, folder.length - folderOfPictures.length), into: "" };
  return { prefix: folder, into: folderOfPictures };
}

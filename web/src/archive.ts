// A .zip holding a quiz, read once: the end records, the directory and each
// entry's local header are read here, checked against each other, and the
// entries are expanded from this same reading, their bytes counted as they
// come out. Runs in a worker (unzip.worker.ts).
import { Inflate } from "fflate";
import { pictureFolder } from "./quizPaths";

export const kMaxExpandedBytes = 200 * 1024 * 1024;
export const kMaxExpansionRatio = 100;
export const kMaxEntries = 10000;

// Why an archive is refused; the page words each in its own language.
export type ArchiveProblem =
  | "notZip" | "noDirectory" | "endRecordsDisagree" | "directoryCut" | "headersDisagree" | "overlap" | "sizeWrong"
  | "tooManyFiles" | "tooLarge" | "controlName" | "backslashName" | "rootName" | "outsideName" | "encrypted" | "link"
  | "method" | "twice" | "noQuiz" | "questionFileTooLarge" | "timeOut" | "cannotOpen";

export class ArchiveError extends Error {
  constructor(readonly problem: ArchiveProblem, readonly detail = "") {
    super(`${problem}${detail ? `: ${detail}` : ""}`);
  }
}

export interface ArchiveEntry {
  name: string;
  flags: number;
  method: number;
  compressedSize: number;
  size: number;
  externalAttributes: number;
  madeBy: number;
  // The local header's offset, the entry's data and where its bytes end.
  offset: number;
  dataStart: number;
  end: number;
}

const kLocalHeader = 0x04034b50;
const kDirectoryHeader = 0x02014b50;
const kEndRecord = 0x06054b50;
const kZip64EndRecord = 0x06064b50;
const kZip64Locator = 0x07064b50;
const kDataDescriptor = 0x08074b50;

const utf8 = new TextDecoder("utf-8", { fatal: false });
const cp437 = new TextDecoder("ibm866"); // close enough to name a refused entry

// Names quoted in a message show their control characters as escapes.
function quoted(name: string): string {
  return `"${name.replace(/[\u0000-\u001f\u007f]/g, (c) => `\\x${c.charCodeAt(0).toString(16).padStart(2, "0")}`)}"`;
}

class Reader {
  readonly view: DataView;
  constructor(readonly bytes: Uint8Array) {
    this.view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  }
  has(at: number, length: number): boolean {
    return at >= 0 && at + length <= this.bytes.length;
  }
  u16(at: number): number {
    return this.view.getUint16(at, true);
  }
  u32(at: number): number {
    return this.view.getUint32(at, true);
  }
  // A 64-bit field, refused past what a number holds exactly.
  u64(at: number): number {
    const value = this.view.getBigUint64(at, true);
    if (value > BigInt(Number.MAX_SAFE_INTEGER))
      throw new ArchiveError("tooLarge");
    return Number(value);
  }
}

interface Directory {
  count: number;
  size: number;
  offset: number;
  // Where the directory must end: the first end record.
  endsAt: number;
}

// The plain end record, and the zip64 one when the locator before it points
// to one: every field both give must agree.
function readEndRecords(reader: Reader): Directory {
  const { bytes } = reader;
  if (bytes.length < 22 || reader.u32(0) !== kLocalHeader && reader.u32(0) !== kEndRecord)
    throw new ArchiveError("notZip");
  let end = -1;
  for (let at = bytes.length - 22; at >= Math.max(0, bytes.length - 65557); --at) {
    if (reader.u32(at) === kEndRecord && at + 22 + reader.u16(at + 20) === bytes.length) {
      end = at;
      break;
    }
  }
  if (end < 0)
    throw new ArchiveError("noDirectory");
  const plain = {
    disk: reader.u16(end + 4), directoryDisk: reader.u16(end + 6),
    countHere: reader.u16(end + 8), count: reader.u16(end + 10),
    size: reader.u32(end + 12), offset: reader.u32(end + 16),
  };
  if (plain.disk !== 0 || plain.directoryDisk !== 0 || plain.countHere !== plain.count)
    throw new ArchiveError("endRecordsDisagree");
  const locator = end - 20;
  if (!reader.has(locator, 20) || reader.u32(locator) !== kZip64Locator) {
    if (plain.count === 0xffff || plain.size === 0xffffffff || plain.offset === 0xffffffff)
      throw new ArchiveError("endRecordsDisagree");
    return { count: plain.count, size: plain.size, offset: plain.offset, endsAt: end };
  }
  const at = reader.u64(locator + 8);
  if (reader.u32(locator + 4) !== 0 || reader.u32(locator + 16) !== 1 || at + 56 > locator || !reader.has(at, 56) ||
    reader.u32(at) !== kZip64EndRecord)
    throw new ArchiveError("endRecordsDisagree");
  const wide = {
    disk: reader.u32(at + 16), directoryDisk: reader.u32(at + 20),
    countHere: reader.u64(at + 24), count: reader.u64(at + 32),
    size: reader.u64(at + 40), offset: reader.u64(at + 48),
  };
  // A plain field holds the zip64 one's value, or says "see zip64".
  const agrees = (plainValue: number, wideValue: number, all: number) => plainValue === all || plainValue === wideValue;
  if (wide.disk !== 0 || wide.directoryDisk !== 0 || wide.countHere !== wide.count ||
    !agrees(plain.count, wide.count, 0xffff) || !agrees(plain.size, wide.size, 0xffffffff) ||
    !agrees(plain.offset, wide.offset, 0xffffffff))
    throw new ArchiveError("endRecordsDisagree");
  return { count: wide.count, size: wide.size, offset: wide.offset, endsAt: at };
}

// The zip64 extra field's values, in the order the header's full fields ask.
function zip64Values(reader: Reader, extraStart: number, extraLength: number, wanted: number): number[] {
  for (let at = extraStart; at + 4 <= extraStart + extraLength;) {
    const id = reader.u16(at);
    const length = reader.u16(at + 2);
    if (id === 0x0001) {
      if (length < wanted * 8 || at + 4 + length > extraStart + extraLength)
        throw new ArchiveError("headersDisagree");
      return Array.from({ length: wanted }, (_, i) => reader.u64(at + 4 + 8 * i));
    }
    at += 4 + length;
  }
  throw new ArchiveError("headersDisagree");
}

function hasZip64Field(reader: Reader, extraStart: number, extraLength: number): boolean {
  for (let at = extraStart; at + 4 <= extraStart + extraLength; at += 4 + reader.u16(at + 2)) {
    if (reader.u16(at) === 0x0001)
      return true;
  }
  return false;
}

function readEntry(reader: Reader, at: number, directory: Directory): { entry: ArchiveEntry; next: number } {
  if (!reader.has(at, 46) || at + 46 > directory.endsAt || reader.u32(at) !== kDirectoryHeader)
    throw new ArchiveError("directoryCut");
  const flags = reader.u16(at + 8);
  const method = reader.u16(at + 10);
  const crc = reader.u32(at + 16);
  const nameLength = reader.u16(at + 28);
  const extraLength = reader.u16(at + 30);
  const next = at + 46 + nameLength + extraLength + reader.u16(at + 32);
  if (next > directory.endsAt)
    throw new ArchiveError("directoryCut");
  const raw = reader.bytes.subarray(at + 46, at + 46 + nameLength);
  const name = (flags & 0x800 ? utf8 : cp437).decode(raw);
  let size = reader.u32(at + 24);
  let compressedSize = reader.u32(at + 20);
  let offset = reader.u32(at + 42);
  const full = [size, compressedSize, offset].filter((value) => value === 0xffffffff).length;
  if (full > 0) {
    const values = zip64Values(reader, at + 46 + nameLength, extraLength, full);
    if (size === 0xffffffff)
      size = values.shift()!;
    if (compressedSize === 0xffffffff)
      compressedSize = values.shift()!;
    if (offset === 0xffffffff)
      offset = values.shift()!;
  }
  if (reader.u16(at + 34) !== 0)
    throw new ArchiveError("endRecordsDisagree");
  refuseUnsafe(name, flags, method, reader.u32(at + 38), reader.u16(at + 4) >> 8);

  // The local header must name the same entry, packed the same way.
  if (!reader.has(offset, 30) || reader.u32(offset) !== kLocalHeader)
    throw new ArchiveError("headersDisagree", quoted(name));
  const localNameLength = reader.u16(offset + 26);
  const localName = reader.bytes.subarray(offset + 30, offset + 30 + localNameLength);
  const described = (flags & 0x8) !== 0;
  const sameSizes = described || (reader.u32(offset + 14) === crc &&
    (reader.u32(offset + 18) === compressedSize || reader.u32(offset + 18) === 0xffffffff) &&
    (reader.u32(offset + 22) === size || reader.u32(offset + 22) === 0xffffffff));
  if (reader.u16(offset + 6) !== flags || reader.u16(offset + 8) !== method || !sameSizes ||
    localName.length !== raw.length || localName.some((byte, i) => byte !== raw[i]))
    throw new ArchiveError("headersDisagree", quoted(name));
  const localExtraLength = reader.u16(offset + 28);
  const dataStart = offset + 30 + localNameLength + localExtraLength;
  let end = dataStart + compressedSize;
  if (described) {
    // The data descriptor, with or without its signature; its sizes are
    // 64-bit when the local header has a zip64 field.
    const signed = reader.has(end, 4) && reader.u32(end) === kDataDescriptor ? 4 : 0;
    end += signed + (hasZip64Field(reader, offset + 30 + localNameLength, localExtraLength) ? 20 : 12);
  }
  if (end > directory.offset)
    throw new ArchiveError("directoryCut");
  return {
    entry: {
      name, flags, method, compressedSize, size, offset, dataStart, end,
      externalAttributes: reader.u32(at + 38), madeBy: reader.u16(at + 4) >> 8,
    },
    next,
  };
}

// Every entry of the archive, read once and refused at the first thing that
// does not add up: the end records, the directory, each local header, and
// entries sharing bytes.
export function readArchive(bytes: Uint8Array): ArchiveEntry[] {
  const reader = new Reader(bytes);
  const directory = readEndRecords(reader);
  if (directory.count > kMaxEntries)
    throw new ArchiveError("tooManyFiles", String(directory.count));
  if (directory.offset + directory.size !== directory.endsAt)
    throw new ArchiveError("endRecordsDisagree");
  const entries: ArchiveEntry[] = [];
  let at = directory.offset;
  for (let index = 0; index < directory.count; ++index) {
    const { entry, next } = readEntry(reader, at, directory);
    entries.push(entry);
    at = next;
  }
  if (at !== directory.endsAt)
    throw new ArchiveError("endRecordsDisagree");
  const byOffset = [...entries].sort((a, b) => a.offset - b.offset);
  for (let i = 1; i < byOffset.length; ++i) {
    if (byOffset[i].offset < byOffset[i - 1].end)
      throw new ArchiveError("overlap", quoted(byOffset[i].name));
  }
  return entries;
}

// What the directory says of an entry, refused by name before its local
// header is compared.
function refuseUnsafe(name: string, flags: number, method: number, externalAttributes: number, madeBy: number): void {
  if (/[\u0000-\u001f\u007f]/.test(name))
    throw new ArchiveError("controlName", quoted(name));
  if (name.includes("\\"))
    throw new ArchiveError("backslashName", quoted(name));
  if (name.startsWith("/") || /^[A-Za-z]:/.test(name))
    throw new ArchiveError("rootName", quoted(name));
  if (name.split("/").some((part) => part === ".."))
    throw new ArchiveError("outsideName", quoted(name));
  // Bit 0: encrypted; bit 6: strongly encrypted; method 99: AES.
  if (flags & 0x41 || method === 99)
    throw new ArchiveError("encrypted", quoted(name));
  const unixType = (externalAttributes >>> 16) & 0o170000;
  if (madeBy === 3 && unixType === 0o120000)
    throw new ArchiveError("link", quoted(name));
  if (method !== 0 && method !== 8)
    throw new ArchiveError("method", quoted(name));
}

function check(entries: ArchiveEntry[], archiveBytes: number): void {
  const cap = Math.min(kMaxExpandedBytes, archiveBytes * kMaxExpansionRatio);
  const names = new Set<string>();
  let total = 0;
  for (const entry of entries) {
    const name = entry.name;
    if (entry.method === 0 && entry.compressedSize !== entry.size)
      throw new ArchiveError("sizeWrong", quoted(name));
    if (names.has(name))
      throw new ArchiveError("twice", quoted(name));
    names.add(name);
    total += entry.size;
    if (total > cap)
      throw new ArchiveError("tooLarge");
  }
}

// An entry's bytes, as many as its header declares and not one more: the
// inflater is fed in small pieces and stopped the moment it passes them.
const kFeedBytes = 16 * 1024;

export function expandEntry(bytes: Uint8Array, entry: ArchiveEntry): Uint8Array {
  const packed = bytes.subarray(entry.dataStart, entry.dataStart + entry.compressedSize);
  if (entry.method === 0)
    return packed.slice();
  const out = new Uint8Array(entry.size);
  let filled = 0;
  let finished = false;
  const inflater = new Inflate((chunk, final) => {
    if (filled + chunk.length > out.length)
      throw new ArchiveError("sizeWrong", quoted(entry.name));
    out.set(chunk, filled);
    filled += chunk.length;
    finished ||= final;
  });
  try {
    for (let at = 0; at < packed.length && !finished; at += kFeedBytes)
      inflater.push(packed.subarray(at, at + kFeedBytes), at + kFeedBytes >= packed.length);
    if (packed.length === 0)
      inflater.push(packed, true);
  } catch (error) {
    if (error instanceof ArchiveError)
      throw error;
    throw new ArchiveError("cannotOpen", quoted(entry.name));
  }
  if (filled !== out.length)
    throw new ArchiveError("sizeWrong", quoted(entry.name));
  return out;
}

// The quiz's files by their path in the quiz ("ris/ven.ani"): an archive
// holding ris/ (at its top or inside one folder) or the quiz's files at its
// top. questionFiles are the engine's paths of the question files.
export function openArchive(bytes: Uint8Array, questionFiles: readonly string[]): Array<[string, Uint8Array]> {
  const entries = readArchive(bytes);
  check(entries, bytes.length);
  const files = entries.filter((entry) => !entry.name.endsWith("/"));
  const root = quizRoot(files.map((entry) => entry.name), questionFiles);
  if (root === null)
    throw new ArchiveError("noQuiz", noQuizDetail(questionFiles));
  const chosen = files.filter((entry) => entry.name.startsWith(root.prefix))
    .map((entry): [string, ArchiveEntry] => [root.into + entry.name.slice(root.prefix.length), entry]);
  return chosen.map(([path, entry]) => [path, expandEntry(bytes, entry)]);
}

// What a folder or an archive without a quiz lacks, as "ris|ven.ani|vru.ani":
// the page words it.
export function noQuizDetail(questionFiles: readonly string[]): string {
  const folder = pictureFolder(questionFiles).slice(0, -1);
  return [folder, ...questionFiles.map((path) => path.slice(path.lastIndexOf("/") + 1))].join("|");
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

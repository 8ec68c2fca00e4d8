// Quizzes and archives made for the tests, honest and hostile.
import { zipSync, strToU8 } from "fflate";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import zlib from "node:zlib";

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

// A zip written field by field, so that a test can make its parts disagree.
// Each entry: { name, data, method (0 stores, 8 deflates), size (declared),
// flags, madeBy, attributes, localName, sharesWith (index of an earlier
// entry whose local header and data it points at) }. The end record's
// counts and a zip64 end record beside it may be given apart.
export function craftZip(entries, { count, countHere, zip64Count } = {}) {
  const { crc32, deflateRawSync } = zlib;
  const parts = [];
  const offsets = [];
  let at = 0;
  const made = entries.map((entry) => {
    const data = entry.method === 8 && !entry.packed ? deflateRawSync(entry.data) : (entry.packed ?? entry.data);
    return { method: 0, flags: 0x800, madeBy: 20, attributes: 0, size: entry.data?.length ?? 0, ...entry,
      nameBytes: Buffer.from(entry.name), crc: crc32(entry.data ?? Buffer.alloc(0)), packed: data };
  });
  for (const entry of made) {
    if (entry.sharesWith !== undefined) {
      offsets.push(offsets[entry.sharesWith]);
      continue;
    }
    const local = Buffer.alloc(30);
    const localName = Buffer.from(entry.localName ?? entry.name);
    local.writeUInt32LE(0x04034b50, 0);
    local.writeUInt16LE(20, 4);
    local.writeUInt16LE(entry.flags, 6);
    local.writeUInt16LE(entry.method, 8);
    local.writeUInt32LE(entry.crc, 14);
    local.writeUInt32LE(entry.packed.length, 18);
    local.writeUInt32LE(entry.size, 22);
    local.writeUInt16LE(localName.length, 26);
    offsets.push(at);
    parts.push(local, localName, entry.packed);
    at += 30 + localName.length + entry.packed.length;
  }
  const directoryOffset = at;
  made.forEach((entry, i) => {
    const central = Buffer.alloc(46);
    central.writeUInt32LE(0x02014b50, 0);
    central.writeUInt16LE((entry.madeBy << 8) | 20, 4);
    central.writeUInt16LE(20, 6);
    central.writeUInt16LE(entry.flags, 8);
    central.writeUInt16LE(entry.method, 10);
    central.writeUInt32LE(entry.crc, 16);
    central.writeUInt32LE(entry.packed.length, 20);
    central.writeUInt32LE(entry.size, 24);
    central.writeUInt16LE(entry.nameBytes.length, 28);
    central.writeUInt32LE(entry.attributes >>> 0, 38);
    central.writeUInt32LE(offsets[i], 42);
    parts.push(central, entry.nameBytes);
    at += 46 + entry.nameBytes.length;
  });
  const directorySize = at - directoryOffset;
  if (zip64Count !== undefined) {
    const record = Buffer.alloc(56);
    record.writeUInt32LE(0x06064b50, 0);
    record.writeBigUInt64LE(44n, 4);
    record.writeUInt16LE(45, 12);
    record.writeUInt16LE(45, 14);
    record.writeBigUInt64LE(BigInt(zip64Count), 24);
    record.writeBigUInt64LE(BigInt(zip64Count), 32);
    record.writeBigUInt64LE(BigInt(directorySize), 40);
    record.writeBigUInt64LE(BigInt(directoryOffset), 48);
    const locator = Buffer.alloc(20);
    locator.writeUInt32LE(0x07064b50, 0);
    locator.writeBigUInt64LE(BigInt(at), 8);
    locator.writeUInt32LE(1, 16);
    parts.push(record, locator);
  }
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(countHere ?? count ?? made.length, 8);
  end.writeUInt16LE(count ?? made.length, 10);
  end.writeUInt32LE(directorySize, 12);
  end.writeUInt32LE(directoryOffset, 16);
  parts.push(end);
  return new Uint8Array(Buffer.concat(parts));
}

// Raw deflate of `bytes` zero bytes, fed a MiB at a time.
export function deflatedZeros(bytes) {
  const chunk = Buffer.alloc(1 << 20);
  const stream = new zlib.DeflateRaw({ level: 9 });
  const out = [];
  stream.on("data", (piece) => out.push(piece));
  const done = new Promise((resolve) => stream.on("end", () => resolve(Buffer.concat(out))));
  for (let written = 0; written < bytes; written += chunk.length)
    stream.write(chunk);
  stream.end();
  return done;
}

// The owl quiz as craftZip entries, deflated.
export function owlEntries() {
  return Object.entries(owlQuiz()).map(([name, data]) => ({ name, data: Buffer.from(data), method: 8 }));
}

const noise = (bytes) => Buffer.from(new Uint8Array(bytes).map((_, i) => (i * 7919 + (i >> 8)) % 251));

// Archives that lie, each with the problem the page must refuse it for.
// bytes() builds it (some take a moment and some megabytes).
export const craftedArchives = [
  { what: "entry counts at +8 and +10 that differ, hiding a name outside the archive", problem: "endRecordsDisagree",
    bytes: () => craftZip([...owlEntries(), { name: "../../evil.jpg", data: Buffer.from("x") }], { count: 4, countHere: 5 }) },
  { what: "2,000 stored entries pointing at one 1 MiB blob, declared size 0", problem: "headersDisagree",
    bytes: () => craftZip([...owlEntries(), { name: "ris/blob0.jpg", data: noise(1 << 20), size: 0 },
      ...Array.from({ length: 1999 }, (_, i) => ({ name: `ris/blob${i + 1}.jpg`, data: Buffer.alloc(0), sharesWith: 4 }))]) },
  { what: "two entries of one name sharing their bytes", problem: "overlap",
    bytes: () => craftZip([...owlEntries(), { name: "ris/hare.jpg", data: noise(1000) }, { name: "ris/hare.jpg", data: noise(1000), sharesWith: 4 }]) },
  { what: "a stored entry declaring 0 bytes for its 1 MiB", problem: "sizeWrong",
    bytes: () => craftZip([...owlEntries(), { name: "ris/blob.jpg", data: noise(1 << 20), size: 0 }]) },
  { what: "a zip64 end record saying 100,005 entries beside a plain one saying 1", problem: "endRecordsDisagree",
    bytes: () => craftZip([...owlEntries(), ...Array.from({ length: 100001 }, (_, i) => ({ name: `ris/${i}.jpg`, data: Buffer.alloc(0) }))],
      { count: 1, zip64Count: 100005 }) },
  { what: "a zip64 end record honest about 100,005 entries", problem: "tooManyFiles",
    bytes: () => craftZip([...owlEntries(), ...Array.from({ length: 100001 }, (_, i) => ({ name: `ris/${i}.jpg`, data: Buffer.alloc(0) }))],
      { count: 0xffff, zip64Count: 100005 }) },
  { what: "an entry inflating to 1 GiB behind a declared 1,000 bytes", problem: "sizeWrong",
    bytes: async () => craftZip([...owlEntries(), { name: "ris/zeros.jpg", method: 8, packed: await deflatedZeros(1 << 30), size: 1000 }]) },
  { what: "an entry honestly declaring 210 MiB", problem: "tooLarge",
    bytes: async () => craftZip([...owlEntries(), { name: "ris/zeros.jpg", method: 8, packed: await deflatedZeros(210 << 20), size: 210 << 20 }]) },
  { what: "a directory name the local header does not give", problem: "headersDisagree",
    bytes: () => craftZip([...owlEntries(), { name: "ris/hare.jpg", localName: "../../evil.jpg", data: Buffer.from("x") }]) },
  { what: "../../evil.jpg", problem: "outsideName", bytes: () => craftZip([...owlEntries(), { name: "../../evil.jpg", data: Buffer.from("x") }]) },
  { what: "/abs.jpg", problem: "rootName", bytes: () => craftZip([...owlEntries(), { name: "/abs.jpg", data: Buffer.from("x") }]) },
  { what: "a backslash name", problem: "backslashName", bytes: () => craftZip([...owlEntries(), { name: "ris\\..\\x.jpg", data: Buffer.from("x") }]) },
  { what: "an encrypted entry", problem: "encrypted",
    bytes: () => craftZip([...owlEntries(), { name: "ris/hare.jpg", data: Buffer.from("x"), flags: 0x801 }]) },
  { what: "a symlink", problem: "link",
    bytes: () => craftZip([...owlEntries(), { name: "ris/hare.jpg", data: Buffer.from("/etc/passwd"), madeBy: 3, attributes: 0o120777 << 16 }]) },
];

// The Open button of the question a ?quiz= address from elsewhere asks first.
export const openButton = (where) => where.getByRole("button", { name: /^(Open|Открыть)$/ });

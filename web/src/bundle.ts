// A quiz's files laid end to end in one Blob, in one defined order (by
// path), each after its path and length: the quiz's identity is this
// layout's SHA-256, whatever the files came in, and one Blob with an index
// is kept, listed and handed on faster than thousands of small ones.

import type { BundlePart } from "./engine";

// Each file's path, and where its bytes lie in the bundle.
export type BundleIndex = Array<[path: string, offset: number, size: number]>;

export interface Bundle {
  blob: Blob;
  index: BundleIndex;
  digest: string;
}

const encoder = new TextEncoder();

export async function bundle(files: Array<[string, Uint8Array]>): Promise<Bundle> {
  const sorted = [...files].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
  const paths = sorted.map(([path]) => encoder.encode(path));
  const total = sorted.reduce((sum, [, data], i) => sum + 12 + paths[i].length + data.length, 0);
  const bytes = new Uint8Array(total);
  const view = new DataView(bytes.buffer);
  const index: BundleIndex = [];
  let at = 0;
  sorted.forEach(([path, data], i) => {
    view.setUint32(at, paths[i].length, true);
    bytes.set(paths[i], at + 4);
    at += 4 + paths[i].length;
    view.setBigUint64(at, BigInt(data.length), true);
    at += 8;
    bytes.set(data, at);
    index.push([path, at, data.length]);
    at += data.length;
  });
  const digest = [...new Uint8Array(await crypto.subtle.digest("SHA-256", bytes))]
    .map((byte) => byte.toString(16).padStart(2, "0")).join("");
  return { blob: new Blob([bytes]), index, digest };
}

// The files again, each a part of the one Blob.
export function filesOf(blob: Blob, index: BundleIndex): Map<string, BundlePart> {
  return new Map(index.map(([path, offset, size]) => [path, { bundle: blob, offset, size }]));
}

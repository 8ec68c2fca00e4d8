// A quiz's files laid end to end in one Blob, in one defined order (by
// path), each after its path and length: the quiz's identity is this
// layout's SHA-256, whatever the files came in, and one Blob with an index
// is kept, listed and handed on faster than thousands of small ones.

import type { BundlePart } from "./engine";

// Each file's path, and where its bytes lie in the bundle: the paths in one
// text a line each (a path never holds a control character), offsets and
// sizes in pairs. Thousands of small arrays would cost the page's thread
// tens of milliseconds each time they are handed over or stored.
export interface BundleIndex {
  paths: string;
  places: Float64Array;
}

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
  const places = new Float64Array(2 * sorted.length);
  let at = 0;
  sorted.forEach(([path, data], i) => {
    view.setUint32(at, paths[i].length, true);
    bytes.set(paths[i], at + 4);
    at += 4 + paths[i].length;
    view.setBigUint64(at, BigInt(data.length), true);
    at += 8;
    bytes.set(data, at);
    places[2 * i] = at;
    places[2 * i + 1] = data.length;
    at += data.length;
  });
  const digest = [...new Uint8Array(await crypto.subtle.digest("SHA-256", bytes))]
    .map((byte) => byte.toString(16).padStart(2, "0")).join("");
  return { blob: new Blob([bytes]), index: { paths: sorted.map(([path]) => path).join("\n"), places }, digest };
}

// The files again, each a part of the one Blob.
export function filesOf(blob: Blob, index: BundleIndex): Map<string, BundlePart> {
  const paths = index.paths === "" ? [] : index.paths.split("\n");
  return new Map(paths.map((path, i) => [path, { bundle: blob, offset: index.places[2 * i], size: index.places[2 * i + 1] }]));
}

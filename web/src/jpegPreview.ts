// The first scan of a progressive JPEG holds the average of each 8 x 8
// block (its DC coefficient): the whole picture at an eighth of its size.
// Read alone, it shows a large progressive photo at once, as a browser
// shows one still arriving, while the whole is decoded after it. The
// browser's own decoder takes several times longer for that first scan (it
// smooths the blocks at full size), so it is read here.
//
// Anything else (a baseline file, another first scan, Adobe colour, a
// damaged or cut file, a size out of bounds) gives null: the picture is
// then decoded whole only, and the browser's decoder judges it.

export interface Preview {
  width: number;
  height: number;
  rgba: Uint8ClampedArray<ArrayBuffer>;
}

// Worth it only where the whole takes long; bounded so that a crafted size
// costs nothing.
export const kMinPreviewSourcePixels = 4_000_000;
export const kMaxPreviewPixels = 2048 * 2048;

class Unsupported extends Error {}

interface Component {
  id: number;
  h: number;
  v: number;
  quant: number;
  blocksWide: number;
  blocks: Int32Array;
  table?: Huffman;
}

// A Huffman table as the standard lays it out (the codes of each length
// are consecutive), with the codes of up to 9 bits looked up at once.
interface Huffman {
  maxCode: Int32Array;  // by length 1..16; -1: no code of that length
  firstIndex: Int32Array;
  firstCode: Int32Array;
  symbols: Uint8Array;
  quick: Int32Array;  // by the next 9 bits: length << 8 | symbol, or 0
}

const kQuickBits = 9;

function huffman(counts: Uint8Array, symbols: Uint8Array): Huffman {
  const maxCode = new Int32Array(17).fill(-1);
  const firstIndex = new Int32Array(17);
  const firstCode = new Int32Array(17);
  const quick = new Int32Array(1 << kQuickBits);
  let code = 0;
  let index = 0;
  for (let length = 1; length <= 16; ++length) {
    firstIndex[length] = index;
    firstCode[length] = code;
    for (let i = 0; i < counts[length - 1]; ++i, ++code, ++index) {
      if (length <= kQuickBits) {
        const shift = kQuickBits - length;
        for (let fill = 0; fill < 1 << shift; ++fill)
          quick[(code << shift) | fill] = (length << 8) | symbols[index];
      }
    }
    if (counts[length - 1] > 0)
      maxCode[length] = code - 1;
    if (code > 1 << length || index > symbols.length)
      throw new Unsupported();
    code <<= 1;
  }
  return { maxCode, firstIndex, firstCode, symbols, quick };
}

// The scan's bits, its stuffed zero bytes taken out. At a marker only zero
// bits follow, as the standard says a decoder should do.
class Bits {
  private buffer = 0;  // the `count` bits not yet read
  private count = 0;
  cut = false;  // the file ended inside the scan

  constructor(private readonly data: Uint8Array, private at: number) {}

  private fill(): void {
    while (this.count <= 23) {
      let byte = 0;
      if (this.at >= this.data.length) {
        this.cut = true;
      } else if (this.data[this.at] !== 0xff) {
        byte = this.data[this.at++];
      } else if (this.data[this.at + 1] === 0x00) {
        byte = 0xff;
        this.at += 2;
      }
      this.buffer = (this.buffer << 8) | byte;
      this.count += 8;
    }
  }

  peek(count: number): number {
    if (this.count < count)
      this.fill();
    return (this.buffer >>> (this.count - count)) & ((1 << count) - 1);
  }

  skip(count: number): void {
    this.count -= count;
    this.buffer &= (1 << this.count) - 1;
  }

  bits(count: number): number {
    const value = this.peek(count);
    this.skip(count);
    return value;
  }

  decode(table: Huffman): number {
    const quick = table.quick[this.peek(kQuickBits)];
    if (quick !== 0) {
      this.skip(quick >> 8);
      return quick & 0xff;
    }
    let code = 0;
    for (let length = 1; length <= 16; ++length) {
      code = (code << 1) | this.bits(1);
      if (code <= table.maxCode[length])
        return table.symbols[table.firstIndex[length] + code - table.firstCode[length]];
    }
    throw new Unsupported();
  }

  // At a restart marker: the next byte starts afresh.
  restart(): void {
    this.buffer = 0;
    this.count = 0;
    const marker = this.data[this.at + 1];
    if (this.data[this.at] !== 0xff || marker < 0xd0 || marker > 0xd7)
      throw new Unsupported();
    this.at += 2;
  }
}

function read(data: Uint8Array): Preview | null {
  if (data[0] !== 0xff || data[1] !== 0xd8)
    return null;
  const quant = new Map<number, number>();  // table -> its DC step
  const dcTables = new Map<number, Huffman>();
  let components: Component[] | null = null;
  let width = 0;
  let height = 0;
  let restartInterval = 0;
  for (let at = 2; at + 4 <= data.length;) {
    if (data[at] !== 0xff)
      return null;
    const marker = data[at + 1];
    if (marker === 0xff) {
      ++at;
      continue;
    }
    const length = (data[at + 2] << 8) | data[at + 3];
    const start = at + 4;
    const end = at + 2 + length;
    if (length < 2 || end > data.length)
      return null;
    if (marker === 0xdb) {
      for (let p = start; p < end;) {
        const precision = data[p] >> 4;
        quant.set(data[p] & 15, precision === 0 ? data[p + 1] : (data[p + 1] << 8) | data[p + 2]);
        p += precision === 0 ? 65 : 129;
      }
    } else if (marker === 0xc4) {
      for (let p = start; p + 17 <= end;) {
        const counts = data.subarray(p + 1, p + 17);
        const total = counts.reduce((sum, count) => sum + count, 0);
        if (p + 17 + total > end)
          return null;
        if (data[p] >> 4 === 0)
          dcTables.set(data[p] & 15, huffman(counts, data.subarray(p + 17, p + 17 + total)));
        p += 17 + total;
      }
    } else if (marker === 0xdd) {
      restartInterval = (data[start] << 8) | data[start + 1];
    } else if (marker === 0xee) {
      return null;  // Adobe: its colour transform may differ
    } else if (marker === 0xc2) {
      const count = data[start + 5];
      height = (data[start + 1] << 8) | data[start + 2];
      width = (data[start + 3] << 8) | data[start + 4];
      if (data[start] !== 8 || (count !== 1 && count !== 3) || width === 0 || height === 0 || length < 8 + 3 * count)
        return null;
      components = [];
      for (let i = 0; i < count; ++i) {
        const p = start + 6 + 3 * i;
        const h = data[p + 1] >> 4;
        const v = data[p + 1] & 15;
        if (h < 1 || h > 4 || v < 1 || v > 4)
          return null;
        components.push({ id: data[p], h, v, quant: data[p + 2], blocksWide: 0, blocks: new Int32Array(0) });
      }
    } else if (marker >= 0xc0 && marker <= 0xcf && marker !== 0xc4 && marker !== 0xc8 && marker !== 0xcc) {
      return null;  // not a progressive Huffman JPEG
    } else if (marker === 0xda) {
      return components ? firstScan(data, start, end, components, width, height, quant, dcTables, restartInterval) : null;
    } else if (marker === 0xd9) {
      return null;
    }
    at = end;
  }
  return null;
}

function firstScan(data: Uint8Array, start: number, end: number, components: Component[], width: number, height: number,
  quant: Map<number, number>, dcTables: Map<number, Huffman>, restartInterval: number): Preview | null {
  const count = data[start];
  const spectrum = start + 1 + 2 * count;
  const approximation = data[spectrum + 2];
  // The usual first scan: the DC of every component, interleaved.
  if (count !== components.length || data[spectrum] !== 0 || data[spectrum + 1] !== 0 || approximation >> 4 !== 0)
    return null;
  // A lone component's blocks are in its own order, not in units.
  if (count === 1 && (components[0].h !== 1 || components[0].v !== 1))
    return null;
  const low = approximation & 15;
  const outWidth = Math.ceil(width / 8);
  const outHeight = Math.ceil(height / 8);
  if (width * height < kMinPreviewSourcePixels || outWidth * outHeight > kMaxPreviewPixels)
    return null;
  const hMax = Math.max(...components.map((c) => c.h));
  const vMax = Math.max(...components.map((c) => c.v));
  const mcusWide = Math.ceil(width / (8 * hMax));
  const mcusHigh = Math.ceil(height / (8 * vMax));
  const order: Component[] = [];
  for (let i = 0; i < count; ++i) {
    const component = components.find((c) => c.id === data[start + 1 + 2 * i]);
    const table = dcTables.get(data[start + 2 + 2 * i] >> 4);
    if (!component || !table || !quant.has(component.quant) || order.includes(component))
      return null;
    component.table = table;
    component.blocksWide = mcusWide * component.h;
    component.blocks = new Int32Array(component.blocksWide * mcusHigh * component.v);
    order.push(component);
  }
  const bits = new Bits(data, end);
  const predictions = new Int32Array(count);
  const mcus = mcusWide * mcusHigh;
  for (let mcu = 0; mcu < mcus; ++mcu) {
    if (restartInterval > 0 && mcu > 0 && mcu % restartInterval === 0) {
      bits.restart();
      predictions.fill(0);
    }
    const mcuX = mcu % mcusWide;
    const mcuY = (mcu - mcuX) / mcusWide;
    for (let index = 0; index < count; ++index) {
      const component = order[index];
      const table = component.table!;
      for (let v = 0; v < component.v; ++v) {
        const row = (mcuY * component.v + v) * component.blocksWide + mcuX * component.h;
        for (let h = 0; h < component.h; ++h) {
          const size = bits.decode(table);
          if (size > 11)
            throw new Unsupported();
          let difference = 0;
          if (size > 0) {
            difference = bits.bits(size);
            if (difference < 1 << (size - 1))
              difference += (-1 << size) + 1;
          }
          predictions[index] += difference;
          component.blocks[row + h] = predictions[index] << low;
        }
      }
    }
  }
  if (bits.cut)
    return null;
  // Each block's average: its DC, dequantised, over 8, around mid-grey;
  // each component's block under each pixel of the preview.
  const planes = components.map((component) => {
    const step = quant.get(component.quant)! / 8;
    const plane = new Float32Array(outWidth * outHeight);
    for (let y = 0; y < outHeight; ++y) {
      const row = Math.floor((y * component.v) / vMax) * component.blocksWide;
      for (let x = 0; x < outWidth; ++x)
        plane[y * outWidth + x] = component.blocks[row + Math.floor((x * component.h) / hMax)] * step + 128;
    }
    return plane;
  });
  const rgba = new Uint8ClampedArray(outWidth * outHeight * 4);
  const [luma, blue, red] = planes;
  for (let i = 0; i < outWidth * outHeight; ++i) {
    const at = i * 4;
    if (planes.length === 1) {
      rgba[at] = rgba[at + 1] = rgba[at + 2] = luma[i];
    } else {
      const b = blue[i] - 128;
      const r = red[i] - 128;
      rgba[at] = luma[i] + 1.402 * r;
      rgba[at + 1] = luma[i] - 0.344136 * b - 0.714136 * r;
      rgba[at + 2] = luma[i] + 1.772 * b;
    }
    rgba[at + 3] = 255;
  }
  return { width: outWidth, height: outHeight, rgba };
}

export function progressivePreview(data: Uint8Array): Preview | null {
  try {
    return read(data);
  } catch (error) {
    if (error instanceof Unsupported || error instanceof RangeError)
      return null;
    throw error;
  }
}

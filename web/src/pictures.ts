// The square picture: JPEG only (checked by its first bytes, as the desktop
// decoder refuses anything else), decoded by the browser off the main
// thread at the size it is shown, drawn sharp at any pixel ratio.

export class PictureError extends Error {}

export function isJpeg(bytes: Uint8Array): boolean {
  return bytes.length >= 3 && bytes[0] === 0xff && bytes[1] === 0xd8 && bytes[2] === 0xff;
}

// The whole picture after a first, smaller frame, or null when the whole
// cannot be decoded after all.
type Whole = (bitmap: ImageBitmap | null) => void;

interface Request {
  resolve: (bitmap: ImageBitmap) => void;
  reject: (error: Error) => void;
  whole: Whole;
  shown: boolean;  // a first frame was given
}

// One worker decodes every picture; each answer finds its request by id.
class Decoder {
  private worker: Worker | null = null;
  private next = 0;
  private readonly waiting = new Map<number, Request>();

  // Starts the worker ahead of the first picture.
  start(): Worker {
    if (!this.worker) {
      this.worker = new Worker("picture.js");
      this.worker.onmessage = (event: MessageEvent<{ id: number; bitmap?: ImageBitmap; partial?: boolean; error?: string }>) => {
        const { id, bitmap, partial, error } = event.data;
        const request = this.waiting.get(id);
        if (!request)
          return;
        if (!partial)
          this.waiting.delete(id);
        if (request.shown)
          request.whole(bitmap ?? null);
        else if (bitmap)
          request.resolve(bitmap);
        else
          request.reject(new PictureError(error ?? "cannot decode"));
        request.shown ||= partial === true;
      };
    }
    return this.worker;
  }

  // Resolves with the first frame to show; a large progressive photo's
  // whole follows through `whole`.
  decode(blob: Blob, width: number, height: number, whole: Whole): Promise<ImageBitmap> {
    const worker = this.start();
    const id = ++this.next;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, whole, shown: false });
      worker.postMessage({ id, blob, width, height });
    });
  }
}

const decoder = new Decoder();

// The decoder's worker started before the first question needs it.
export function startDecoder(): void {
  decoder.start();
}

export class Picture {
  private shown: Blob | "title" | null = "title";  // null: the placeholder
  private generation = 0;

  constructor(private readonly canvas: HTMLCanvasElement) {
    // The title picture lies under the canvas, shown where nothing is drawn:
    // it shows with the first paint, before any script has run.
    canvas.style.setProperty("background", 'url("title.jpg") 0 0 / 100% 100%');
    new ResizeObserver(() => void this.redraw()).observe(canvas);
  }

  // Nothing is drawn on the canvas: the title shows through it.
  private clear = true;

  showTitle(): void {
    ++this.generation;
    this.shown = "title";
    // A clear canvas is left alone: its size is the resize observer's to
    // keep, and asking for it here would lay the page out while it starts.
    if (this.clear)
      return;
    this.clear = true;
    // A canvas given its size (again) is cleared, with no context to make.
    if (!this.fit())
      this.canvas.width = this.canvas.width;
  }

  private failedLater: (() => void) | null = null;

  // Decodes and shows the picture; rejects (showing the placeholder) when
  // it is no JPEG or cannot be decoded. A large progressive photo shows
  // its first scan, then the whole; should the whole then fail, the
  // placeholder shows and `failedLater` is called.
  async show(blob: Blob, failedLater: (() => void) | null = null): Promise<void> {
    this.failedLater = failedLater;
    const generation = ++this.generation;
    const head = new Uint8Array(await blob.slice(0, 3).arrayBuffer());
    if (!isJpeg(head)) {
      this.showPlaceholder();
      throw new PictureError("not a JPEG");
    }
    try {
      await this.draw(blob, generation);
      this.shown = blob;
    } catch (error) {
      if (generation === this.generation)
        this.showPlaceholder();
      throw new PictureError(String(error));
    }
  }

  showPlaceholder(): void {
    ++this.generation;
    this.shown = null;
    this.clear = false;
    this.fit();
    const context = this.canvas.getContext("2d")!;
    const { width, height } = this.canvas;
    context.fillStyle = "#c8c8c8";
    context.fillRect(0, 0, width, height);
    // A drawn picture frame: hills under a sun.
    context.strokeStyle = "#8c8c8c";
    context.fillStyle = "#a0a0a0";
    context.lineWidth = Math.max(1, width / 80);
    const s = width / 232;
    context.strokeRect(56 * s, 66 * s, 120 * s, 100 * s);
    context.beginPath();
    context.moveTo(60 * s, 162 * s);
    context.lineTo(100 * s, 112 * s);
    context.lineTo(126 * s, 138 * s);
    context.lineTo(142 * s, 124 * s);
    context.lineTo(172 * s, 162 * s);
    context.closePath();
    context.fill();
    context.beginPath();
    context.arc(146 * s, 92 * s, 10 * s, 0, 2 * Math.PI);
    context.fill();
  }

  private fit(): boolean {
    const rect = this.canvas.getBoundingClientRect();
    const width = Math.max(1, Math.round(rect.width * devicePixelRatio));
    const height = Math.max(1, Math.round(rect.height * devicePixelRatio));
    if (this.canvas.width === width && this.canvas.height === height)
      return false;
    this.canvas.width = width;
    this.canvas.height = height;
    return true;
  }

  private async draw(blob: Blob, generation: number): Promise<void> {
    this.fit();
    const { width, height } = this.canvas;
    // Stretched to the square without keeping the aspect ratio, as designed.
    const bitmap = await decoder.decode(blob, width, height, (whole) => {
      if (generation !== this.generation) {
        whole?.close();
      } else if (whole) {
        this.paint(whole);
      } else {
        this.showPlaceholder();
        this.failedLater?.();
      }
    });
    if (generation !== this.generation) {
      bitmap.close();
      return;
    }
    this.paint(bitmap);
  }

  private paint(bitmap: ImageBitmap): void {
    this.clear = false;
    this.canvas.getContext("2d")!.drawImage(bitmap, 0, 0, this.canvas.width, this.canvas.height);
    bitmap.close();
  }

  private async redraw(): Promise<void> {
    // The canvas keeps the screen's pixels; the title shows through it.
    if (!this.fit() || this.shown === "title")
      return;
    if (this.shown === null) {
      this.showPlaceholder();
      return;
    }
    await this.draw(this.shown, this.generation).catch(() => this.showPlaceholder());
  }
}

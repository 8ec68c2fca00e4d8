// Decodes pictures away from the page, at the size they are shown. Where
// the browser has WebCodecs' ImageDecoder, a JPEG is decoded already reduced
// towards that size (a 12-megapixel photo at an eighth of its width), which
// is several times quicker than decoding it whole and then shrinking it.
// A large progressive photo first shows its first scan (the whole picture
// at an eighth of its size), then the whole.
import { progressivePreview } from "./jpegPreview";

async function reducedDecode(data: ArrayBuffer, width: number, height: number): Promise<ImageBitmap> {
  const decoder = new ImageDecoder({ data, type: "image/jpeg", desiredWidth: width, desiredHeight: height });
  try {
    const { image } = await decoder.decode();
    try {
      return await createImageBitmap(image, { resizeWidth: width, resizeHeight: height, resizeQuality: "medium" });
    } finally {
      image.close();
    }
  } finally {
    decoder.close();
  }
}

self.onmessage = async (event: MessageEvent<{ id: number; blob: Blob; width: number; height: number }>) => {
  const { id, blob, width, height } = event.data;
  const size = { resizeWidth: width, resizeHeight: height, resizeQuality: "medium" } as const;
  try {
    const data = await blob.arrayBuffer();
    const preview = progressivePreview(new Uint8Array(data));
    if (preview) {
      const first = await createImageBitmap(new ImageData(preview.rgba, preview.width, preview.height), size);
      self.postMessage({ id, bitmap: first, partial: true }, { transfer: [first] });
    }
    let bitmap: ImageBitmap | null = null;
    if (typeof ImageDecoder !== "undefined")
      bitmap = await reducedDecode(data, width, height).catch(() => null);
    // Anything the reduced decoder refuses is decoded whole, as before.
    bitmap ??= await createImageBitmap(blob, size);
    self.postMessage({ id, bitmap }, { transfer: [bitmap] });
  } catch (error) {
    self.postMessage({ id, error: String(error) });
  }
};

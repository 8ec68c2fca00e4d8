// A small picture of a kept quiz for the list: its first picture by name,
// drawn 96 px square. A picture that cannot be drawn leaves none.
import { pictureFolder } from "./quizPaths";

const kSide = 96;

export async function thumbnail(files: Array<[string, Uint8Array]>, questionFiles: readonly string[]): Promise<Blob | null> {
  const folder = pictureFolder(questionFiles);
  const first = files.filter(([path]) => path.startsWith(folder) && /\.(jpe?g|png|gif|bmp|webp)$/i.test(path))
    .sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))[0];
  if (!first || typeof OffscreenCanvas === "undefined")
    return null;
  try {
    const picture = await createImageBitmap(new Blob([first[1] as BlobPart]));
    const scale = kSide / Math.min(picture.width, picture.height);
    const canvas = new OffscreenCanvas(kSide, kSide);
    const context = canvas.getContext("2d")!;
    context.drawImage(picture, (kSide - picture.width * scale) / 2, (kSide - picture.height * scale) / 2,
      picture.width * scale, picture.height * scale);
    picture.close();
    return await canvas.convertToBlob({ type: "image/jpeg", quality: 0.8 });
  } catch {
    return null;
  }
}

// Opens .zip archives and bundles chosen folders away from the page, so it
// stays responsive; the page ends this worker when it takes too long.
import { ArchiveError, kMaxEntries, kMaxExpandedBytes, openArchive } from "./archive";
import { bundle } from "./bundle";
import { thumbnail } from "./thumbnail";

export interface UnzipRequest {
  // An archive's bytes, or a folder's files by their path in the quiz.
  bytes?: ArrayBuffer | Blob;
  files?: Array<[string, Blob]>;
  questionFiles: string[];
}

async function filesOf(request: UnzipRequest): Promise<Array<[string, Uint8Array]>> {
  // An archive larger than any quiz it could hold is not read at all.
  if (request.bytes && request.bytes instanceof Blob && request.bytes.size > kMaxExpandedBytes + kMaxEntries * 1024)
    throw new ArchiveError("tooLarge");
  if (request.bytes)
    return openArchive(new Uint8Array(request.bytes instanceof Blob ? await request.bytes.arrayBuffer() : request.bytes),
      request.questionFiles);
  return Promise.all(request.files!.map(async ([path, blob]): Promise<[string, Uint8Array]> =>
    [path, new Uint8Array(await blob.arrayBuffer())]));
}

self.onmessage = async (event: MessageEvent<UnzipRequest>) => {
  try {
    const files = await filesOf(event.data);
    const made = await bundle(files);
    self.postMessage({ bundle: made, thumbnail: await thumbnail(files, event.data.questionFiles) });
  } catch (error) {
    self.postMessage(error instanceof ArchiveError ? { problem: error.problem, detail: error.detail }
      : { problem: "cannotOpen", detail: String(error) });
  }
};

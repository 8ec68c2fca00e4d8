// Opens .zip archives away from the page, so it stays responsive.
import { ArchiveError, openArchive } from "./archive";

// The page sends the archive and the engine's paths of the question files.
self.onmessage = (event: MessageEvent<{ bytes: ArrayBuffer; questionFiles: string[] }>) => {
  try {
    const files = openArchive(new Uint8Array(event.data.bytes), event.data.questionFiles);
    const list = [...files.entries()];
    self.postMessage({ files: list }, { transfer: list.map(([, data]) => data.buffer as ArrayBuffer) });
  } catch (error) {
    self.postMessage({ error: error instanceof ArchiveError ? error.message : `This .zip archive cannot be opened (${String(error)}).` });
  }
};

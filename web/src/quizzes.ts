// Where quizzes come from: a folder, a dropped folder, or a .zip (opened in
// a worker; a ?quiz= address is downloaded by quizLink.ts). The engine's
// worker reads the sample itself.
import { noQuiz, quizRoot } from "./archive";

// A quiz's files by their path in the quiz ("ris/ven.ani"); a picture of
// the sample (an address on this site) is fetched only when it is shown.
export interface QuizFiles {
  name: string;
  files: Map<string, Blob | string>;
}

export class OpenError extends Error {}

export const kMaxFolderFiles = 10000;

export async function blobOf(file: Blob | string): Promise<Blob> {
  if (typeof file !== "string")
    return file;
  const response = await fetch(file);
  if (!response.ok)
    throw new Error(`${response.status}`);
  return response.blob();
}

// Files chosen or dropped, each with its path below the chosen folder;
// questionFiles are the engine's paths of the question files.
export function quizFromFolder(entries: Array<[string, Blob]>, questionFiles: readonly string[]): QuizFiles {
  if (entries.length > kMaxFolderFiles)
    throw new OpenError(`This folder holds too many files (${entries.length}, at most ${kMaxFolderFiles}).`);
  const root = quizRoot(entries.map(([path]) => path), questionFiles);
  if (root === null)
    throw new OpenError(`This folder holds no quiz: ${noQuiz(questionFiles)}.`);
  const files = new Map<string, Blob>();
  for (const [path, blob] of entries) {
    if (path.startsWith(root.prefix))
      files.set(root.into + path.slice(root.prefix.length), blob);
  }
  const name = entries[0][0].split("/")[0] || "quiz";
  return { name, files };
}

// Every file below a dropped folder.
export async function filesOfEntry(entry: FileSystemEntry, path = ""): Promise<Array<[string, Blob]>> {
  if (entry.isFile) {
    const file = await new Promise<File>((resolve, reject) => (entry as FileSystemFileEntry).file(resolve, reject));
    return [[path + entry.name, file]];
  }
  const reader = (entry as FileSystemDirectoryEntry).createReader();
  const children: FileSystemEntry[] = [];
  for (;;) {
    const batch = await new Promise<FileSystemEntry[]>((resolve, reject) => reader.readEntries(resolve, reject));
    if (batch.length === 0)
      break;
    children.push(...batch);
    if (children.length > kMaxFolderFiles)
      throw new OpenError(`This folder holds too many files (more than ${kMaxFolderFiles}).`);
  }
  const all: Array<[string, Blob]> = [];
  for (const child of children)
    all.push(...(await filesOfEntry(child, `${path}${entry.name}/`)));
  return all;
}

// The worker has no engine: it is told the question files' paths.
export function openZip(bytes: ArrayBuffer, name: string, questionFiles: readonly string[]): Promise<QuizFiles> {
  return new Promise((resolve, reject) => {
    const worker = new Worker("unzip.js");
    worker.onmessage = (event: MessageEvent<{ files?: Array<[string, Uint8Array]>; error?: string }>) => {
      worker.terminate();
      if (event.data.error !== undefined) {
        reject(new OpenError(event.data.error));
        return;
      }
      const files = new Map<string, Blob>();
      for (const [path, data] of event.data.files!)
        files.set(path, new Blob([data as BlobPart]));
      resolve({ name, files });
    };
    worker.onerror = () => {
      worker.terminate();
      reject(new OpenError("This .zip archive cannot be opened."));
    };
    worker.postMessage({ bytes, questionFiles }, [bytes]);
  });
}

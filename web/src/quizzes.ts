// Where quizzes come from: a folder, a dropped folder, or a .zip (opened in
// a worker; a ?quiz= address is downloaded by quizLink.ts). The engine's
// worker reads the sample itself.
import { noQuizDetail, quizRoot, type ArchiveProblem } from "./archive";
import { filesOf, type Bundle } from "./bundle";
import { blobOfPart, type QuizFile } from "./engine";
import { pageWords } from "./pageLanguage";
import type { UnzipRequest } from "./unzip.worker";

// A quiz's files by their path in the quiz ("ris/ven.ani"); a picture of
// the sample (an address on this site) is fetched only when it is shown.
export interface QuizFiles {
  name: string;
  files: Map<string, QuizFile>;
  // Its files laid out for keeping, and a small picture of it.
  made?: { bundle: Bundle; thumbnail: Blob | null };
}

export class OpenError extends Error {}

// An archive refused, worded by the page in its language.
export class ArchiveRefused extends OpenError {
  constructor(readonly problem: ArchiveProblem, readonly detail = "") {
    super(`${problem} ${detail}`);
  }
}

export const kMaxFolderFiles = 10000;

export async function blobOf(file: QuizFile): Promise<Blob> {
  if (file instanceof Blob)
    return file;
  if (typeof file !== "string")
    return blobOfPart(file);
  const response = await fetch(file);
  if (!response.ok)
    throw new Error(`${response.status}`);
  return response.blob();
}

// Files chosen or dropped, each with its path below the chosen folder;
// questionFiles are the engine's paths of the question files.
export function quizFromFolder(entries: Array<[string, Blob]>, questionFiles: readonly string[]): QuizFiles {
  if (entries.length > kMaxFolderFiles)
    throw new OpenError(pageWords().folderTooManyFiles(entries.length));
  const root = quizRoot(entries.map(([path]) => path), questionFiles);
  if (root === null)
    throw new OpenError(pageWords().folderNoQuiz(noQuizDetail(questionFiles)));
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
      throw new OpenError(pageWords().folderTooManyFiles(null));
  }
  const all: Array<[string, Blob]> = [];
  for (const child of children)
    all.push(...(await filesOfEntry(child, `${path}${entry.name}/`)));
  return all;
}

// The worker has no engine: it is told the question files' paths.
// A chosen file is read by the worker, not here.
export function openZip(bytes: ArrayBuffer | Blob, name: string, questionFiles: readonly string[]): Promise<QuizFiles> {
  return unzip({ bytes, questionFiles: [...questionFiles] }, bytes instanceof Blob ? [] : [bytes]).then(({ bundle, thumbnail }) =>
    ({ name, files: filesOf(bundle.blob, bundle.index), made: { bundle, thumbnail } }));
}

// A folder's quiz laid out for keeping, as an archive's is.
export async function bundled(quiz: QuizFiles, questionFiles: readonly string[]): Promise<QuizFiles> {
  if (quiz.made)
    return quiz;
  const files = await Promise.all([...quiz.files].map(async ([path, file]): Promise<[string, Blob]> => [path, await blobOf(file)]));
  const { bundle, thumbnail } = await unzip({ files, questionFiles: [...questionFiles] }, []);
  return { ...quiz, made: { bundle, thumbnail } };
}

// A worker that passes its time is ended, whatever it was doing.
export const kUnzipTimeLimitMs = 30000;

function unzip(request: UnzipRequest, transfer: Transferable[]): Promise<{ bundle: Bundle; thumbnail: Blob | null }> {
  return new Promise((resolve, reject) => {
    const worker = new Worker("unzip.js");
    const end = (error?: Error) => {
      clearTimeout(timer);
      worker.terminate();
      if (error)
        reject(error);
    };
    const timer = setTimeout(() => end(new ArchiveRefused("timeOut")), kUnzipTimeLimitMs);
    worker.onmessage = (event: MessageEvent<{ bundle?: Bundle; thumbnail?: Blob | null; problem?: ArchiveProblem; detail?: string }>) => {
      end(event.data.problem ? new ArchiveRefused(event.data.problem, event.data.detail) : undefined);
      if (event.data.bundle)
        resolve({ bundle: event.data.bundle, thumbnail: event.data.thumbnail ?? null });
    };
    worker.onerror = () => end(new ArchiveRefused("cannotOpen"));
    worker.postMessage(request, transfer);
  });
}

// Where quizzes come from: a folder, a dropped folder, a .zip (opened in a
// worker), or a ?quiz= address. The engine's worker reads the sample itself.
import { noQuiz, quizRoot, type ArchiveProblem } from "./archive";
import { filesOf, type Bundle } from "./bundle";
import { blobOfPart, type QuizFile } from "./engine";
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
export const kQuizFetchTimeoutMs = 20000;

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

// A .zip from an address: from this site, or a host that allows it.
export async function fetchZip(address: string, maxBytes: number, questionFiles: readonly string[]): Promise<QuizFiles> {
  let url: URL;
  try {
    url = new URL(address, document.baseURI);
  } catch {
    throw new OpenError(`The quiz address is not valid: ${address}`);
  }
  if (url.protocol !== "https:" && url.protocol !== "http:")
    throw new OpenError(`The quiz address is not valid: ${address}`);
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), kQuizFetchTimeoutMs);
  try {
    const response = await fetch(url, { signal: controller.signal, credentials: "omit" });
    if (!response.ok)
      throw new OpenError(`The quiz could not be fetched from ${url.href} (${response.status}).`);
    const reader = response.body!.getReader();
    const chunks: Uint8Array[] = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done)
        break;
      size += value.length;
      if (size > maxBytes) {
        controller.abort();
        throw new OpenError(`The quiz at ${url.href} is too large.`);
      }
      chunks.push(value);
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    const name = decodeURIComponent(url.pathname.split("/").pop() || "quiz").replace(/\.zip$/i, "");
    return await openZip(bytes.buffer, name, questionFiles);
  } catch (error) {
    if (error instanceof OpenError)
      throw error;
    if (controller.signal.aborted)
      throw new OpenError(`The quiz at ${url.href} did not arrive in time.`);
    throw new OpenError(`The quiz could not be fetched from ${url.href}.`);
  } finally {
    clearTimeout(timer);
  }
}

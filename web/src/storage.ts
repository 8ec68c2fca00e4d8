// Quizzes opened before, kept in the browser's own storage (IndexedDB) to
// play again offline, each under its content's digest: two quizzes of one
// name are both kept, the same quiz opened again is kept once. The list
// reads only the small descriptions; a quiz's files are read to play it.
import { bundle, filesOf, type Bundle, type BundleIndex } from "./bundle";
import type { BundlePart, LanguageCode } from "./engine";

export interface KeptQuiz {
  id: string;  // the digest of the quiz's files
  name: string;
  added: number;
  questions: Partial<Record<LanguageCode, number>>;
  thumbnail: Blob | null;
  // The addresses it was fetched from, without credentials.
  sources: string[];
}

interface KeptFiles {
  id: string;
  blob: Blob;
  index: BundleIndex;
}

// What the first version kept: every file of a quiz, under its name.
interface FirstVersionQuiz {
  id: number;
  name: string;
  added: number;
  files: Array<[string, Blob]>;
}

const kDescriptions = "kept";
const kFiles = "files";
const kFirstVersion = "quizzesV1";

let opened: Promise<IDBDatabase> | null = null;

function database(): Promise<IDBDatabase> {
  opened ??= new Promise<IDBDatabase>((resolve, reject) => {
    const request = indexedDB.open("pelnora", 2);
    request.onupgradeneeded = (event) => {
      const db = request.result;
      // The first version's quizzes are set aside and moved once it opens.
      if (event.oldVersion === 1 && db.objectStoreNames.contains("quizzes"))
        request.transaction!.objectStore("quizzes").name = kFirstVersion;
      db.createObjectStore(kDescriptions, { keyPath: "id" });
      db.createObjectStore(kFiles, { keyPath: "id" });
    };
    request.onsuccess = () => {
      request.result.onversionchange = () => {
        request.result.close();
        opened = null;
      };
      resolve(request.result);
    };
    request.onerror = () => reject(request.error);
  }).then(async (db) => {
    if (db.objectStoreNames.contains(kFirstVersion))
      await moveFirstVersion(db);
    return db;
  });
  opened.catch(() => (opened = null));
  return opened;
}

function finished(transaction: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error ?? new DOMException("Aborted", "AbortError"));
  });
}

function result<T>(request: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

async function moveFirstVersion(db: IDBDatabase): Promise<void> {
  const reading = db.transaction(kFirstVersion, "readonly");
  const old = await result(reading.objectStore(kFirstVersion).getAll() as IDBRequest<FirstVersionQuiz[]>);
  for (const quiz of old) {
    const files = await Promise.all(quiz.files.map(async ([path, blob]): Promise<[string, Uint8Array]> =>
      [path, new Uint8Array(await blob.arrayBuffer())]));
    const made = await bundle(files);
    const moving = db.transaction([kDescriptions, kFiles, kFirstVersion], "readwrite");
    write(moving, { id: made.digest, name: quiz.name, added: quiz.added, questions: {}, thumbnail: null, sources: [] }, made);
    moving.objectStore(kFirstVersion).delete(quiz.id);
    await finished(moving);
  }
}

// A quiz is written whole or not at all; one already kept only learns the
// address it came from this time.
function write(transaction: IDBTransaction, quiz: KeptQuiz, made: Bundle): void {
  const descriptions = transaction.objectStore(kDescriptions);
  descriptions.get(quiz.id).onsuccess = (event) => {
    const kept = (event.target as IDBRequest<KeptQuiz | undefined>).result;
    if (kept) {
      const sources = quiz.sources.filter((source) => !kept.sources.includes(source));
      if (sources.length > 0)
        descriptions.put({ ...kept, sources: [...kept.sources, ...sources] });
      return;
    }
    descriptions.add(quiz);
    transaction.objectStore(kFiles).add({ id: made.digest, blob: made.blob, index: made.index } satisfies KeptFiles);
  };
}

// Throws when the browser will not keep it (storage full, say).
export async function keepQuiz(quiz: Omit<KeptQuiz, "id">, made: Bundle): Promise<void> {
  const db = await database();
  const transaction = db.transaction([kDescriptions, kFiles], "readwrite");
  write(transaction, { ...quiz, id: made.digest }, made);
  await finished(transaction);
  askToPersist();
}

// Once something is kept, the browser is asked not to clear it when short
// of space; its answer changes nothing here.
let askedToPersist = false;

function askToPersist(): void {
  if (askedToPersist)
    return;
  askedToPersist = true;
  void navigator.storage?.persist?.().catch(() => false);
}

// Newest first.
export async function keptQuizzes(): Promise<KeptQuiz[]> {
  const db = await database();
  const all = await result(db.transaction(kDescriptions, "readonly").objectStore(kDescriptions).getAll() as IDBRequest<KeptQuiz[]>);
  return all.sort((a, b) => b.added - a.added);
}

export async function keptFiles(id: string): Promise<Map<string, BundlePart>> {
  const db = await database();
  const kept = await result(db.transaction(kFiles, "readonly").objectStore(kFiles).get(id) as IDBRequest<KeptFiles | undefined>);
  if (!kept)
    throw new Error("This quiz is no longer kept.");
  return filesOf(kept.blob, kept.index);
}

export async function removeQuiz(id: string): Promise<void> {
  const db = await database();
  const transaction = db.transaction([kDescriptions, kFiles], "readwrite");
  transaction.objectStore(kDescriptions).delete(id);
  transaction.objectStore(kFiles).delete(id);
  await finished(transaction);
}

// An address as it is kept: never with a user name or password.
export function keptAddress(address: string): string {
  try {
    const url = new URL(address, document.baseURI);
    url.username = "";
    url.password = "";
    return url.href;
  } catch {
    return address;
  }
}

// The newest quiz kept from this address, for when it cannot be fetched.
export async function keptCopyOf(address: string): Promise<{ quiz: KeptQuiz; files: Map<string, BundlePart> } | null> {
  const source = keptAddress(address);
  const quiz = (await keptQuizzes()).find((kept) => kept.sources.includes(source));
  return quiz ? { quiz, files: await keptFiles(quiz.id) } : null;
}

// Quizzes opened before, kept in the browser's own storage (IndexedDB) to
// play again offline. Nothing is written but what the user opened.

export interface KeptQuiz {
  id?: number;
  name: string;
  added: number;
  files: Array<[string, Blob]>;
}

function database(): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open("pelnora", 1);
    request.onupgradeneeded = () => request.result.createObjectStore("quizzes", { keyPath: "id", autoIncrement: true });
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

async function run<T>(mode: IDBTransactionMode, work: (store: IDBObjectStore) => IDBRequest<T>): Promise<T> {
  const db = await database();
  try {
    return await new Promise<T>((resolve, reject) => {
      const transaction = db.transaction("quizzes", mode);
      const request = work(transaction.objectStore("quizzes"));
      transaction.oncomplete = () => resolve(request.result);
      transaction.onerror = () => reject(transaction.error);
      transaction.onabort = () => reject(transaction.error);
    });
  } finally {
    db.close();
  }
}

// A quiz opened again (the same shared link, say) replaces the copy kept
// under its name, in one transaction: never neither copy, never both.
export async function keepQuiz(quiz: KeptQuiz): Promise<void> {
  await run("readwrite", (store) => {
    const all = store.getAll() as IDBRequest<KeptQuiz[]>;
    all.onsuccess = () => {
      for (const kept of all.result) {
        if (kept.name === quiz.name)
          store.delete(kept.id!);
      }
      store.add(quiz);
    };
    return all;
  });
}

export async function keptQuizzes(): Promise<KeptQuiz[]> {
  return run("readonly", (store) => store.getAll() as IDBRequest<KeptQuiz[]>);
}

export async function removeQuiz(id: number): Promise<void> {
  await run("readwrite", (store) => store.delete(id));
}

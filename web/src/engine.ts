// The engine compiled to WebAssembly, the game and the program's texts,
// runs in a worker of its own (engine.worker.ts): its start-up and every
// step of the game keep off the page's thread. The page asks it by message
// and renders the view each answer brings.

export type Phase = "choosing" | "ready" | "presenting" | "asking" | "judged" | "ended";
export type Outcome = "none" | "right" | "wrong" | "theRightAnswer";
export type LanguageCode = "en" | "ru";

export interface GameView {
  phase: Phase;
  language: LanguageCode | null;
  pressedBegin: boolean;
  begun: boolean;
  total: number;
  rightCount: number;
  wrongCount: number;
  questionNumber: number;
  captions: string[];
  outcomes: Outcome[];
  status: string | null;
  pictureName: string;
  mark: string | null;
  problem: "none" | "questionFilesMissing" | "error";
  problemText: string;
  // At the end, the mark as read aloud ("Your mark: 4").
  markSpoken: string;
  // While presenting, the file of the question's picture among the quiz's
  // files (its path in the quiz), or "" when there is none.
  pictureFile: string;
}

export interface Texts {
  applicationTitle: string;
  formCaption: string;
  programName: string;
  version: string;
  begin: string;
  next: string;
  invitation: string;
  author: string;
  town: string;
  year: string;
  webDomain: string;
  webAddress: string;
  questionFilesMissing: string;
  pictureMissing: string;
  wrongAnswers: string;
  rightAnswers: string;
  questions: string;
  picture: string;
  englishBox: string;
  russianBox: string;
  rightOutcome: string;
  wrongOutcome: string;
  theRightAnswer: string;
  playAgain: string;
}

export type TextTables = Record<LanguageCode, Texts>;

// A file of a quiz: its contents, its address on this site, or its place
// in a kept quiz's one Blob (sliced only when read: a slice costs the
// browser a round trip, and a quiz may hold thousands of files).
export interface BundlePart {
  bundle: Blob;
  offset: number;
  size: number;
}
export type QuizFile = Blob | string | BundlePart;

export function blobOfPart(part: BundlePart): Blob {
  return part.bundle.slice(part.offset, part.offset + part.size);
}

// What the page may ask the worker, and what each answers.
export interface Requests {
  texts: { args: []; result: TextTables };
  // A new game of the quiz of these files, each by its path in the quiz.
  start: { args: [files: Array<[string, QuizFile]>]; result: GameView };
  // A new game of the sample quiz; its files come with the view.
  sample: { args: []; result: { view: GameView; files: Array<[string, string]> } };
  chooseLanguage: { args: [language: LanguageCode]; result: GameView };
  beginOrNext: { args: []; result: GameView };
  questionShown: { args: []; result: GameView };
  answer: { args: [button: number]; result: GameView };
  playAgain: { args: []; result: GameView };
  // The error box's text for a message: a full stop added as the desktop does.
  errorBoxText: { args: [message: string]; result: string };
  // Every question file's path in a quiz, English first ("ris/ven.ani"),
  // letter case as the game reads them.
  questionFiles: { args: []; result: string[] };
  // The most bytes a question file may hold.
  maxFileBytes: { args: []; result: number };
  // How many questions a quiz asks in each language it has, its current
  // game left as it is.
  questionCounts: { args: [files: Array<[string, QuizFile]>]; result: Partial<Record<LanguageCode, number>> };
}

export interface Request {
  id: number;
  op: keyof Requests;
  args: unknown[];
}

export type Reply = { id: number; result: unknown } | { id: number; error: string };

export class Engine {
  private readonly worker = new Worker("engine.js", { type: "module" });
  private next = 0;
  private readonly waiting = new Map<number, { resolve: (result: unknown) => void; reject: (error: Error) => void }>();

  constructor() {
    this.worker.onmessage = (event: MessageEvent<Reply>) => {
      const request = this.waiting.get(event.data.id);
      this.waiting.delete(event.data.id);
      if ("error" in event.data)
        request?.reject(new Error(event.data.error));
      else
        request?.resolve(event.data.result);
    };
  }

  // Requests are carried out and answered in the order they are asked.
  ask<K extends keyof Requests>(op: K, ...args: Requests[K]["args"]): Promise<Requests[K]["result"]> {
    const id = ++this.next;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve: resolve as (result: unknown) => void, reject });
      this.worker.postMessage({ id, op, args } satisfies Request);
    });
  }
}

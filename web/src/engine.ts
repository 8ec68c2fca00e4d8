// The engine compiled to WebAssembly: the game and the program's texts.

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

export interface Quiz {
  add(path: string, bytes: Uint8Array): void;
  delete(): void;
}

export interface Game {
  chooseLanguage(language: LanguageCode): void;
  beginOrNext(): void;
  questionShown(): void;
  answer(button: number): void;
  playAgain(): void;
  view(): GameView;
  // The file of the current question's picture among the quiz's files
  // (paths relative to the quiz), or "" when there is none.
  pictureFile(files: string[]): string;
  delete(): void;
}

export interface Engine {
  Quiz: new () => Quiz;
  Game: new (quiz: Quiz) => Game;
  texts(language: LanguageCode): Texts;
  markSpoken(language: LanguageCode, mark: number): string;
  // The error box's text for a message: a full stop added as the desktop does.
  errorBoxText(message: string): string;
}

export async function loadEngine(): Promise<Engine> {
  const url = new URL("engine/pelnora_web.mjs", document.baseURI).href;
  const module = (await import(/* @vite-ignore */ url)) as { default: () => Promise<Engine> };
  return module.default();
}

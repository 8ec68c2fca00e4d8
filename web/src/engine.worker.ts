// The engine's own thread: it loads the WebAssembly, holds the one game,
// and answers the page's requests in the order they come.
import type { GameView, LanguageCode, Reply, Request, Requests, Texts } from "./engine";

interface Quiz {
  add(path: string, bytes: Uint8Array): void;
  delete(): void;
}

interface Game {
  chooseLanguage(language: LanguageCode): void;
  beginOrNext(): void;
  questionShown(): void;
  answer(button: number): void;
  playAgain(): void;
  view(): Omit<GameView, "markSpoken" | "pictureFile"> & { markNumber: number };
  pictureFile(files: string[]): string;
  delete(): void;
}

interface Module {
  Quiz: new () => Quiz;
  Game: new (quiz: Quiz) => Game;
  texts(language: LanguageCode): Texts;
  markSpoken(language: LanguageCode, mark: number): string;
  errorBoxText(message: string): string;
  questionFiles(): string[];
}

const loading = import(/* @vite-ignore */ new URL("engine/pelnora_web.mjs", self.location.href).href)
  .then((module: { default: () => Promise<Module> }) => module.default());

let game: Game | null = null;
let files: string[] = [];

function view(engine: Module): GameView {
  const shown = game!.view();
  return {
    ...shown,
    markSpoken: shown.phase === "ended" && shown.language ? engine.markSpoken(shown.language, shown.markNumber) : "",
    pictureFile: shown.phase === "presenting" ? game!.pictureFile(files) : "",
  };
}

type Handlers = { [K in keyof Requests]: (engine: Module, ...args: Requests[K]["args"]) => Requests[K]["result"] };

const handlers: Handlers = {
  texts: (engine) => ({ en: engine.texts("en"), ru: engine.texts("ru") }),
  start: (engine, questionFiles, quizFiles) => {
    const quiz = new engine.Quiz();
    for (const [path, bytes] of questionFiles)
      quiz.add(path, bytes);
    game?.delete();
    game = new engine.Game(quiz);
    quiz.delete();
    files = quizFiles;
    return view(engine);
  },
  chooseLanguage: (engine, language) => (game!.chooseLanguage(language), view(engine)),
  beginOrNext: (engine) => (game!.beginOrNext(), view(engine)),
  questionShown: (engine) => (game!.questionShown(), view(engine)),
  answer: (engine, button) => (game!.answer(button), view(engine)),
  playAgain: (engine) => (game!.playAgain(), view(engine)),
  errorBoxText: (engine, message) => engine.errorBoxText(message),
  questionFiles: (engine) => engine.questionFiles(),
};

self.onmessage = async (event: MessageEvent<Request>) => {
  const { id, op, args } = event.data;
  let reply: Reply;
  try {
    const engine = await loading;
    reply = { id, result: (handlers[op] as (engine: Module, ...args: unknown[]) => unknown)(engine, ...args) };
  } catch (error) {
    reply = { id, error: String(error) };
  }
  self.postMessage(reply);
};

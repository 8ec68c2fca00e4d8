// The engine's own thread: it loads the WebAssembly, holds the one game,
// and answers the page's requests in the order they come.
import { blobOfPart, type GameView, type LanguageCode, type QuizFile, type Reply, type Request, type Requests, type Texts } from "./engine";
import { pictureFolder } from "./quizPaths";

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
  maxFileBytes(): number;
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

async function fetched(address: string): Promise<Response> {
  const response = await fetch(address);
  if (!response.ok)
    throw new Error(`${address}: ${response.status}`);
  return response;
}

async function newGame(engine: Module, quizFiles: Array<[string, QuizFile]>): Promise<Game> {
  const questionFiles = engine.questionFiles();
  const quiz = new engine.Quiz();
  try {
    for (const [path, file] of quizFiles) {
      if (questionFiles.includes(path))
        quiz.add(path, new Uint8Array(await (typeof file === "string" ? await fetched(file)
          : file instanceof Blob ? file : blobOfPart(file)).arrayBuffer()));
    }
    return new engine.Game(quiz);
  } finally {
    quiz.delete();
  }
}

async function start(engine: Module, quizFiles: Array<[string, QuizFile]>): Promise<GameView> {
  const started = await newGame(engine, quizFiles);
  game?.delete();
  game = started;
  files = quizFiles.map(([path]) => path);
  return view(engine);
}

// Each language begun in a game of its own, thrown away after.
async function questionCounts(engine: Module, quizFiles: Array<[string, QuizFile]>) {
  const counts: Partial<Record<LanguageCode, number>> = {};
  for (const language of ["en", "ru"] as const) {
    const counting = await newGame(engine, quizFiles);
    try {
      counting.chooseLanguage(language);
      counting.beginOrNext();
      const shown = counting.view();
      if (shown.begun)
        counts[language] = shown.total;
    } finally {
      counting.delete();
    }
  }
  return counts;
}

type Handlers = {
  [K in keyof Requests]: (engine: Module, ...args: Requests[K]["args"]) => Requests[K]["result"] | Promise<Requests[K]["result"]>
};

const handlers: Handlers = {
  texts: (engine) => ({ en: engine.texts("en"), ru: engine.texts("ru") }),
  start,
  sample: async (engine) => {
    // The sample's files by their names in its picture folder, listed at
    // build time; the site holds the sample as a quiz folder.
    const names = (await (await fetched("sample/index.json")).json()) as string[];
    const folder = pictureFolder(engine.questionFiles());
    const sampleFiles = names.map((name): [string, string] => [folder + name, `sample/${folder}${encodeURIComponent(name)}`]);
    return { view: await start(engine, sampleFiles), files: sampleFiles };
  },
  chooseLanguage: (engine, language) => (game!.chooseLanguage(language), view(engine)),
  beginOrNext: (engine) => (game!.beginOrNext(), view(engine)),
  questionShown: (engine) => (game!.questionShown(), view(engine)),
  answer: (engine, button) => (game!.answer(button), view(engine)),
  playAgain: (engine) => (game!.playAgain(), view(engine)),
  errorBoxText: (engine, message) => engine.errorBoxText(message),
  questionFiles: (engine) => engine.questionFiles(),
  maxFileBytes: (engine) => engine.maxFileBytes(),
  questionCounts,
};

// One request at a time: one that waits for a file holds up those after it.
let queue: Promise<void> = Promise.resolve();

self.onmessage = (event: MessageEvent<Request>) => {
  const { id, op, args } = event.data;
  queue = queue.then(async () => {
    let reply: Reply;
    try {
      const engine = await loading;
      reply = { id, result: await (handlers[op] as (engine: Module, ...args: unknown[]) => unknown)(engine, ...args) };
    } catch (error) {
      reply = { id, error: String(error) };
    }
    self.postMessage(reply);
  });
};

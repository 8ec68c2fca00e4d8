// The page: the desktop window's design drawn from the engine's view. Each
// handler tells the game what the child did and renders; no rule of the
// quiz is here.
import { showError, showMessage } from "./dialogs";
import { Engine, type GameView, type LanguageCode, type Outcome, type TextTables, type Texts } from "./engine";
import { layout, place, type Box } from "./layout";
import { Picture, startDecoder } from "./pictures";
import {
  ArchiveRefused, blobOf, filesOfEntry, OpenError, openZip, quizFromFolder, type QuizFiles,
} from "./quizzes";
import { ReadAloud } from "./speech";
import { keptFiles } from "./storage";
import { keepOpened, keptAddress, orKeptCopy, refuseOversized } from "./keeping";
import { fillKeptList } from "./keptList";
import { kMaxExpandedBytes } from "./archive";
import { drawnIcon, fullScreenPaths, speakerPaths } from "./icons";
import { pageLanguage, pageWords, setChosenLanguage } from "./pageLanguage";
import { confirmBox } from "./confirmBox";
import { DownloadCancelled } from "./download";
import { openQuizLink } from "./quizLink";
import { keepOffline } from "./updates";

function element<K extends keyof HTMLElementTagNameMap>(tag: K, className: string, box?: Box, parent?: HTMLElement) {
  const made = document.createElement(tag);
  made.className = className;
  if (box)
    place(made, box);
  parent?.append(made);
  return made;
}

// The start screen is written into the page when it is built, by this very
// code run once in a browser: its elements are taken over, each by the
// number it was made with, instead of being made and laid out again.
let parts = 0;
let writtenParts: Map<string, Element> | null = null;

function part<K extends keyof HTMLElementTagNameMap>(tag: K, className: string, box?: Box, parent?: HTMLElement) {
  writtenParts ??= new Map([...document.querySelectorAll("#stage [data-n]")].map((written) => [written.getAttribute("data-n")!, written]));
  const number = String(parts++);
  const written = writtenParts.get(number);
  if (written?.localName === tag)
    return written as HTMLElementTagNameMap[K];
  const made = element(tag, className, box, parent);
  made.dataset.n = number;
  return made;
}

// A text not changed is not laid out again.
function setText(target: HTMLElement, text: string): void {
  if (target.textContent !== text)
    target.textContent = text;
}

// The caption each button shows: one not changed is not laid out again.
const captions = new WeakMap<HTMLElement, string>();

// An answer line's "&" marks the next letter, drawn underlined; "&&" is one "&".
function setCaption(target: HTMLElement, caption: string): void {
  if ((captions.get(target) ?? (target.hasChildNodes() ? null : "")) === caption)
    return;
  captions.set(target, caption);
  target.replaceChildren();
  // The button shows one clipped line: a megabyte of answer is not laid out.
  const text = caption.length > 2000 ? caption.slice(0, 2000) : caption;
  let plain = "";
  for (let i = 0; i < text.length; ++i) {
    if (text[i] === "&" && i + 1 < text.length) {
      ++i;
      if (text[i] !== "&") {
        target.append(plain);
        plain = "";
        element("u", "", undefined, target).textContent = text[i];
        continue;
      }
    }
    plain += text[i];
  }
  target.append(plain);
}

function withoutMnemonics(caption: string): string {
  return caption.replace(/&(.)/g, "$1");
}

const outcomeColor: Record<Outcome, string> = {
  none: "#000000",
  right: "#00ff00",
  wrong: "#ff0000",
  theRightAnswer: "#008000",
};

class Page {
  // The engine's latest view and its texts, once it has answered.
  private shownView: GameView | null = null;
  private textTables: TextTables | null = null;
  private quiz: QuizFiles | null = null;
  private focusedPhase = "";
  private focusedQuestion = -1;
  private presenting = false;
  private readonly readAloud: ReadAloud;
  private keeping: Promise<void> = Promise.resolve();

  private readonly stage = document.getElementById("stage")!;
  private readonly statusLine = part("div", "panel status-line", layout.statusLine, this.stage);
  private readonly markPanel = part("div", "panel mark-panel", layout.markPanel, this.stage);
  private readonly markText = part("div", "mark", undefined, this.markPanel);
  private readonly canvas = part("canvas", "picture", layout.picture, this.markPanel);
  private readonly picture = new Picture(this.canvas);
  private readonly titleLabel = part("div", "label title-label", layout.titleLabel, this.markPanel);
  private readonly versionLabel = part("div", "label version-label", layout.versionLabel, this.markPanel);
  private readonly invitationLine = part("div", "label centred invitation", layout.invitationLine, this.markPanel);
  private readonly webLink = part("a", "label web-link", layout.webLink, this.markPanel);
  private readonly authorLine = part("div", "label centred author", layout.authorLine, this.markPanel);
  private readonly townLine = part("div", "label centred bold", layout.townLine, this.markPanel);
  private readonly yearLine = part("div", "label centred bold", layout.yearLine, this.markPanel);
  private readonly wrongBar = this.bar(layout.wrongBar, "wrong");
  private readonly rightBar = this.bar(layout.rightBar, "right");
  private readonly wrongTotal = part("div", "panel counter wrong", layout.wrongTotal, this.stage);
  private readonly rightTotal = part("div", "panel counter right", layout.rightTotal, this.stage);
  private readonly wrongCounter = part("div", "panel counter wrong", layout.wrongCounter, this.stage);
  private readonly rightCounter = part("div", "panel counter right", layout.rightCounter, this.stage);
  private readonly answerButtons = layout.answerButtons.map((box) => part("button", "xp answer", box, this.stage));
  private readonly nextButton = part("button", "xp next", layout.nextButton, this.stage);
  private readonly russianBox = this.languageBox(layout.russianBox, "RU", "ru");
  private readonly englishBox = this.languageBox(layout.englishBox, "EN", "en");
  private readonly outcome = part("div", "visually-hidden", undefined, this.stage);
  private readonly toolbar = part("div", "toolbar", undefined, this.stage);
  private readonly openButton = part("button", "tool open", undefined, this.toolbar);
  private readonly playAgainButton = part("button", "tool play-again", undefined, this.toolbar);
  private readonly speakerButton = part("button", "tool speaker", undefined, this.toolbar);
  private readonly speakerIcon = drawnIcon(this.speakerButton, "speaker-icon", speakerPaths);
  private readonly speakerLabel = part("span", "speaker-label", undefined, this.speakerButton);
  private readonly fullScreenButton = part("button", "tool full-screen", undefined, this.toolbar);
  private readonly fullScreenIcon = drawnIcon(this.fullScreenButton, "tool-icon", fullScreenPaths);
  private readonly fullScreenLabel = part("span", "", undefined, this.fullScreenButton);
  private readonly note = part("div", "note", undefined, this.toolbar);
  // At the end, the circular arrow in Next's place, as on the desktop.
  private readonly playAgainEnd = part("button", "xp play-again-end", layout.nextButton, this.stage);
  private readonly quizName = part("div", "quiz-name", undefined, this.toolbar);

  // The engine's paths of the question files ("ris/ven.ani"), asked once.
  private questionFilesAsked: Promise<string[]> | null = null;

  constructor(private readonly engine: Engine) {
    this.questionFiles().catch(() => undefined);  // asked at once: the first quiz needs them
    this.readAloud = new ReadAloud((language) => {
      this.note.textContent = pageWords().noVoice(language);
    });
    this.nextButton.type = "button";
    for (const button of this.answerButtons)
      button.type = "button";
    this.markText.setAttribute("aria-live", "polite");
    this.statusLine.setAttribute("role", "status");
    this.outcome.setAttribute("role", "status");
    this.note.setAttribute("role", "status");
    this.canvas.setAttribute("role", "img");
    for (const counter of [this.wrongCounter, this.rightCounter, this.wrongTotal, this.rightTotal])
      counter.setAttribute("role", "img");
    const heading = part("h1", "visually-hidden", undefined, this.stage);
    setText(heading, "Pelnora");
    this.webLink.target = "_blank";
    this.webLink.rel = "noopener noreferrer";
    setText(this.playAgainEnd, "\u{1F504}");
    this.playAgainEnd.hidden = true;
    for (const tool of [this.openButton, this.playAgainButton, this.speakerButton, this.fullScreenButton, this.playAgainEnd])
      (tool as HTMLButtonElement).type = "button";
    this.wire();
    this.watchForReadAloud();
  }

  private bar(box: Box, kind: string): HTMLElement {
    const bar = part("div", `bar ${kind}`, box, this.stage);
    bar.setAttribute("role", "progressbar");
    bar.setAttribute("aria-valuemin", "0");
    part("div", "fill", undefined, bar);
    return bar;
  }

  private languageBox(box: Box, caption: string, language: LanguageCode): HTMLInputElement {
    const label = part("label", `language-box ${language}`, box, this.stage);
    const input = part("input", "", undefined, label);
    input.type = "checkbox";
    setText(part("span", "", undefined, label), caption);
    input.addEventListener("change", () => void this.busy(async () => {
      this.shownView = await this.engine.ask("chooseLanguage", language);
      this.render();
    }));
    return input;
  }

  private view(): GameView {
    return this.shownView!;
  }

  shownLanguage(): LanguageCode {
    return this.shownView?.language === "en" ? "en" : "ru";
  }

  private texts(language: LanguageCode): Texts {
    return this.textTables![language];
  }

  // While a step the child took is being carried out (the engine asked,
  // its view rendered, the picture shown), the page says so on its body.
  private steps = 0;
  private readonly onIdle: Array<() => void> = [];

  private async busy(step: () => Promise<void>): Promise<void> {
    ++this.steps;
    document.body.dataset.busy = "";
    try {
      await step();
    } finally {
      if (--this.steps === 0) {
        delete document.body.dataset.busy;
        for (const resume of this.onIdle.splice(0))
          resume();
      }
    }
  }

  private idle(): Promise<void> {
    return this.steps === 0 ? Promise.resolve() : new Promise((resume) => this.onIdle.push(resume));
  }

  private wire(): void {
    this.nextButton.addEventListener("click", () => void this.onNext());
    this.answerButtons.forEach((button, index) => button.addEventListener("click", () => this.onAnswer(index)));
    this.webLink.addEventListener("pointerenter", (event) => {
      if (event.pointerType === "mouse")
        this.webLink.classList.add("hovered");
    });
    this.canvas.addEventListener("pointermove", () => this.webLink.classList.remove("hovered"));
    this.invitationLine.addEventListener("pointermove", () => this.webLink.classList.remove("hovered"));
    this.playAgainButton.addEventListener("click", () => void this.onPlayAgain());
    this.playAgainEnd.addEventListener("click", () => void this.onPlayAgain());
    this.speakerButton.addEventListener("click", () => {
      this.readAloud.setOn(!this.readAloud.on);
      this.render();
    });
    this.fullScreenButton.addEventListener("click", () => void this.toggleFullScreen());
    document.addEventListener("fullscreenchange", () => this.render());
    this.openButton.addEventListener("click", () => void this.showOpenDialog());
    document.addEventListener("keydown", (event) => this.onKey(event));
    document.addEventListener("dragover", (event) => event.preventDefault());
    document.addEventListener("drop", (event) => void this.onDrop(event));
  }

  private watchForReadAloud(): void {
    const captionOf = (button: HTMLButtonElement) => () => {
      if (!this.shownView?.language)
        return null;
      const caption = button === this.nextButton ? this.nextCaption() : this.view().captions[this.answerButtons.indexOf(button)];
      return { text: withoutMnemonics(caption), language: this.view().language! };
    };
    for (const button of [...this.answerButtons, this.nextButton])
      this.readAloud.watch(button, captionOf(button));
    this.readAloud.watch(this.playAgainEnd, () =>
      this.shownView?.language ? { text: this.texts(this.shownView.language).playAgain, language: this.shownView.language } : null);
    this.readAloud.watch(this.englishBox, () =>
      !this.textTables || this.shownView?.language ? null : { text: this.texts("en").englishBox, language: "en" });
    this.readAloud.watch(this.russianBox, () =>
      !this.textTables || this.shownView?.language ? null : { text: this.texts("ru").russianBox, language: "ru" });
  }

  private questionFiles(): Promise<string[]> {
    this.questionFilesAsked ??= this.engine.ask("questionFiles");
    return this.questionFilesAsked;
  }

  start(quiz: QuizFiles): Promise<void> {
    return this.busy(async () => this.show(quiz, await this.engine.ask("start", [...quiz.files])));
  }

  startSample(started = this.engine.ask("sample")): Promise<void> {
    return this.busy(async () => {
      const { view, files } = await started;
      this.show({ name: "", files: new Map(files) }, view);
    });
  }

  // The language a new game starts in: the one ticked before Begin in the
  // game it replaces (a quiz opened after a tick is played in that
  // language, as on the desktop), or, before the page took over its
  // written boxes, the box a child ticked meanwhile.
  private carriedLanguage(): LanguageCode | null {
    if (this.shownView)
      return this.shownView.pressedBegin ? null : this.shownView.language;
    return this.englishBox.checked ? "en" : this.russianBox.checked ? "ru" : null;
  }

  // A new game's first view.
  private async show(quiz: QuizFiles, view: GameView): Promise<void> {
    this.textTables ??= await this.engine.ask("texts");
    const carried = this.carriedLanguage();
    if (carried && view.phase === "choosing")
      view = await this.engine.ask("chooseLanguage", carried);
    this.shownView = view;
    this.quiz = quiz;
    this.focusedPhase = "";
    this.focusedQuestion = -1;
    setText(this.outcome, "");
    this.picture.showTitle();
    this.render();
    this.readAloud.whileQuiet(() => this.answerButtons[0].focus());
    document.body.dataset.quiz = quiz.name;
  }

  private nextCaption(): string {
    const view = this.view();
    const shown = this.shownLanguage();
    return view.phase === "choosing" ? this.texts("ru").begin
      : view.questionNumber > 0 ? this.texts(shown).next : this.texts(shown).begin;
  }

  render(): void {
    if (!this.shownView || !this.textTables)
      return;
    const view = this.view();
    const phase = view.phase;
    document.body.dataset.phase = phase;
    const shown = this.shownLanguage();
    const spoken: LanguageCode = view.language ?? "en";
    const texts = this.texts(shown);
    const spokenTexts = this.texts(spoken);
    // The language set again would restyle the whole page.
    const lang = view.language ?? "ru";
    if (document.documentElement.lang !== lang)
      document.documentElement.lang = lang;

    this.englishBox.checked = view.language === "en";
    this.russianBox.checked = view.language === "ru";
    this.englishBox.disabled = phase !== "choosing";
    this.russianBox.disabled = phase !== "choosing";
    this.englishBox.setAttribute("aria-label", this.texts("en").englishBox);
    this.russianBox.setAttribute("aria-label", this.texts("ru").russianBox);

    setText(this.titleLabel, texts.programName);
    setText(this.versionLabel, texts.version);
    setText(this.invitationLine, texts.invitation);
    setText(this.webLink, texts.webDomain);
    this.webLink.href = texts.webAddress;
    setText(this.authorLine, texts.author);
    setText(this.townLine, texts.town);
    setText(this.yearLine, texts.year);
    for (const credit of [this.titleLabel, this.versionLabel, this.yearLine, this.authorLine, this.townLine, this.invitationLine, this.webLink])
      credit.hidden = view.pressedBegin;

    setText(this.nextButton, this.nextCaption());
    this.nextButton.disabled = !(phase === "ready" || phase === "judged");

    const total = view.total > 0 ? String(view.total) : "";
    setText(this.wrongTotal, total);
    setText(this.rightTotal, total);
    this.setBar(this.wrongBar, view.wrongCount, view.total, spokenTexts.wrongAnswers);
    this.setBar(this.rightBar, view.rightCount, view.total, spokenTexts.rightAnswers);
    setText(this.wrongCounter, String(view.wrongCount));
    setText(this.rightCounter, String(view.rightCount));
    this.wrongCounter.setAttribute("aria-label", spokenTexts.wrongAnswers + view.wrongCount);
    this.rightCounter.setAttribute("aria-label", spokenTexts.rightAnswers + view.rightCount);
    for (const totalPanel of [this.wrongTotal, this.rightTotal])
      totalPanel.setAttribute("aria-label", total ? `${spokenTexts.questions}: ${total}` : spokenTexts.questions);
    setText(this.statusLine, view.status ?? "");

    this.answerButtons.forEach((button, index) => {
      setCaption(button, view.captions[index]);
      button.style.setProperty("color", view.begun || phase === "ended" ? outcomeColor[view.outcomes[index]] : "#000000");
      button.disabled = phase === "ended";
      const outcome = view.outcomes[index];
      const description = outcome === "right" ? spokenTexts.rightOutcome
        : outcome === "wrong" ? spokenTexts.wrongOutcome
        : outcome === "theRightAnswer" ? spokenTexts.theRightAnswer : "";
      if (description)
        button.setAttribute("aria-description", description);
      else
        button.removeAttribute("aria-description");
      // As much of a long answer as its button shows.
      button.setAttribute("aria-label", withoutMnemonics(view.captions[index].slice(0, 2000)) || String(index + 1));
    });

    const ended = phase === "ended";
    this.canvas.hidden = ended;
    setText(this.markText, ended ? view.mark! : "");
    this.markText.setAttribute("aria-label", view.markSpoken);
    this.canvas.setAttribute("aria-label", spokenTexts.picture);

    this.nextButton.hidden = ended;
    this.playAgainEnd.hidden = !ended;
    this.playAgainEnd.setAttribute("aria-label", spokenTexts.playAgain);
    this.playAgainEnd.setAttribute("aria-description", view.markSpoken);

    // The strip speaks the page's language: the browser's until one is ticked.
    setChosenLanguage(view.language);
    const pageLang = pageLanguage();
    const page = pageWords();
    if (this.toolbar.lang !== pageLang)
      this.toolbar.lang = pageLang;
    setText(this.openButton, page.openQuiz);
    this.openButton.disabled = false;
    setText(this.playAgainButton, this.texts(pageLang).playAgain);
    this.playAgainButton.disabled = !view.begun;
    this.speakerIcon.classList.toggle("on", this.readAloud.shownOn);
    setText(this.speakerLabel, page.readAloud);
    this.speakerButton.setAttribute("aria-pressed", String(this.readAloud.shownOn));
    this.speakerButton.setAttribute("aria-label", page.readAloud);
    // Its words and its icon say what a press does: enter or leave.
    const full = document.fullscreenElement !== null;
    this.fullScreenIcon.classList.toggle("on", full);
    setText(this.fullScreenLabel, full ? page.leaveFullScreen : page.fullScreen);
    setText(this.quizName, page.quizShown(this.quiz?.name || page.sample));
    this.quizName.hidden = view.pressedBegin;
    this.renderFocus();
  }

  // The remembered read-aloud choice, read in a task of its own: the first
  // reading of the browser's storage waits for the browser.
  recallReadAloud(): void {
    if (this.readAloud.on)
      this.render();
  }

  private setBar(bar: HTMLElement, position: number, total: number, name: string): void {
    const max = total > 0 ? total : 100;
    bar.setAttribute("aria-valuemax", String(max));
    bar.setAttribute("aria-valuenow", String(Math.min(position, max)));
    bar.setAttribute("aria-label", name.replace(/:\s*$/, ""));
    (bar.firstElementChild as HTMLElement).style.setProperty("width", `${(100 * Math.min(position, max)) / max}%`);
  }

  private renderFocus(): void {
    const view = this.view();
    if (view.phase === this.focusedPhase && view.questionNumber === this.focusedQuestion && view.problem === "none")
      return;
    this.focusedPhase = view.phase;
    this.focusedQuestion = view.questionNumber;
    const wrong = view.outcomes.includes("wrong");
    this.readAloud.whileQuiet(() => {
      if (view.phase === "ready" || (view.phase === "judged" && !wrong))
        this.nextButton.focus();
      else if (view.phase === "asking" || view.phase === "judged")
        this.answerButtons[3].focus();
      else if (view.phase === "ended")
        this.playAgainEnd.focus();
    });
  }

  private async onNext(): Promise<void> {
    if (this.shownView && !this.presenting)
      await this.present(() => this.engine.ask("beginOrNext"));
  }

  private async onPlayAgain(): Promise<void> {
    if (this.shownView?.begun && !this.presenting)
      await this.present(async () => {
        const view = await this.engine.ask("playAgain");
        this.focusedPhase = "";
        return view;
      });
  }

  private onAnswer(index: number): void {
    if (!this.shownView)
      return;
    void this.busy(async () => {
      const answered = await this.engine.ask("answer", index);
      // Answers come in order: the view shown is the one the answer met.
      const open = this.view().phase === "asking";
      this.shownView = answered;
      this.render();
      if (open && answered.phase === "judged")
        this.sayJudgement();
    });
  }

  // After an answer: right or wrong, then the right answer.
  private sayJudgement(): void {
    const view = this.view();
    const texts = this.texts(view.language!);
    let judgement = "";
    let rightAnswer = "";
    view.outcomes.forEach((outcome, index) => {
      if (outcome === "right" || outcome === "theRightAnswer")
        rightAnswer = withoutMnemonics(view.captions[index]);
      if (outcome === "right")
        judgement = texts.rightOutcome;
      if (outcome === "wrong")
        judgement = texts.wrongOutcome;
    });
    this.outcome.textContent = `${judgement}. ${rightAnswer}`;
    this.readAloud.say(`${judgement}. ${rightAnswer}`, view.language!);
  }

  // Next or Play again: the engine's step, then its view shown.
  private async present(step: () => Promise<GameView>): Promise<void> {
    this.presenting = true;
    try {
      await this.busy(() => this.presentView(step));
    } finally {
      this.presenting = false;
    }
  }

  private async presentView(step: () => Promise<GameView>): Promise<void> {
    const view = (this.shownView = await step());
    this.outcome.textContent = "";
    const title = this.texts("ru").applicationTitle;
    if (view.phase === "presenting") {
      const tellMissing = () => showMessage(title, this.texts("ru").pictureMissing, "ru");
      // A picture known missing is told first, then the question shows.
      const file = view.pictureFile;
      if (file === "") {
        this.picture.showPlaceholder();
        await tellMissing();
        this.render();
      } else {
        this.render();
        try {
          await this.picture.show(await blobOf(this.quiz!.files.get(file)!), () => void tellMissing());
        } catch {
          await tellMissing();
        }
      }
      // The answers open once the picture is shown or has failed.
      this.shownView = await this.engine.ask("questionShown");
      this.render();
      return;
    }
    this.render();
    if (view.phase === "ended") {
      this.outcome.textContent = view.markSpoken;
      this.readAloud.say(this.outcome.textContent, view.language!);
    }
    if (view.problem === "questionFilesMissing")
      await showMessage(title, this.texts("ru").questionFilesMissing, "ru");
    else if (view.problem === "error")
      await showError(title, await this.engine.ask("errorBoxText", view.problemText));
    this.focusedPhase = "";
    this.render();
  }

  private onKey(event: KeyboardEvent): void {
    if (!this.shownView || document.querySelector("dialog[open]") || event.ctrlKey || event.altKey || event.metaKey)
      return;
    const index = ["1", "2", "3", "4"].indexOf(event.key);
    if (index >= 0) {
      event.preventDefault();
      if (this.view().phase === "asking")
        this.answerButtons[index].click();
      return;
    }
    if (event.key === "Enter" && !this.nextButton.disabled) {
      event.preventDefault();
      this.nextButton.click();
    } else if (event.key === "Enter" && this.steps > 0 && !(event.target instanceof HTMLButtonElement || event.target instanceof HTMLAnchorElement)) {
      // Enter at once after a tick (Space) or an answer: Next is pressed
      // once that step is shown, as the desktop takes keys in order.
      event.preventDefault();
      void this.idle().then(() => {
        if (!this.nextButton.disabled && !this.nextButton.hidden && !document.querySelector("dialog[open]"))
          this.nextButton.click();
      });
    } else if (event.key === "F2") {
      event.preventDefault();
      this.speakerButton.click();
    }
  }

  private async toggleFullScreen(): Promise<void> {
    if (document.fullscreenElement)
      await document.exitFullscreen();
    else
      await document.documentElement.requestFullscreen().catch(() => undefined);
  }

  // Opens a quiz from wherever it came, keeps it (with the address it came
  // from), and plays it; a copy kept before says when it was kept. A quiz
  // that arrives (from an address) while a game is under way asks before it
  // ends that game.
  async open(getting: Promise<QuizFiles & { keptAt?: number }>, keep: boolean, arrived = false,
             source: string | null = null): Promise<void> {
    this.note.textContent = pageWords().opening;
    try {
      const quiz = await getting;
      const questionFiles = await this.questionFiles();
      await refuseOversized(this.engine, quiz, questionFiles);
      this.note.textContent = "";
      if (arrived && !(await this.mayEndGame(quiz.name)))
        return;
      let kept = "kept";
      if (keep && quiz.keptAt === undefined) {
        const keeping = keepOpened(this.engine, quiz, questionFiles, source);
        this.keeping = keeping.then(() => undefined);
        kept = await keeping;
      }
      await this.start(quiz);
      const page = pageWords();
      if (kept !== "kept")
        this.note.textContent = kept === "framed" ? page.notKeptFramed : page.notKept;
      else if (quiz.keptAt !== undefined)
        this.note.textContent = page.playingKeptCopy(quiz.keptAt);
    } catch (error) {
      this.note.textContent = "";
      if (!(error instanceof DownloadCancelled))
        await this.tellOpenError(error);
    }
  }

  private async mayEndGame(name: string): Promise<boolean> {
    const view = this.shownView;
    if (!view?.begun || view.phase === "ended")
      return true;
    const page = pageWords();
    return confirmBox(page.openQuiz, [page.quizArrived(name)], page.playIt, page.notNow);
  }

  async tellOpenError(error: unknown): Promise<void> {
    const message = error instanceof ArchiveRefused ? pageWords().refused(error.problem, error.detail)
      : error instanceof OpenError ? error.message : String(error);
    const tables = this.textTables ?? await this.engine.ask("texts");
    await showError(tables.ru.applicationTitle, await this.engine.ask("errorBoxText", message));
  }

  private async onDrop(event: DragEvent): Promise<void> {
    event.preventDefault();
    const item = event.dataTransfer?.items[0];
    const entry = item?.webkitGetAsEntry();
    if (entry?.isDirectory) {
      await this.open(filesOfEntry(entry).then(async (files) => quizFromFolder(files, await this.questionFiles())), true);
      return;
    }
    const file = event.dataTransfer?.files[0];
    if (file)
      await this.open(this.questionFiles().then((names) => openZip(file, file.name.replace(/\.zip$/i, ""), names)), true);
  }

  private async showOpenDialog(): Promise<void> {
    const page = pageWords();
    const dialog = element("dialog", "box open-dialog", undefined, document.body);
    dialog.lang = pageLanguage();
    dialog.setAttribute("aria-labelledby", "open-title");
    const heading = element("h2", "", undefined, dialog);
    heading.id = "open-title";
    heading.textContent = page.openQuiz;
    const choices = element("div", "choices", undefined, dialog);
    const folderInput = element("input", "visually-hidden", undefined, dialog);
    folderInput.type = "file";
    folderInput.webkitdirectory = true;
    folderInput.multiple = true;
    folderInput.tabIndex = -1;
    folderInput.setAttribute("aria-hidden", "true");
    const zipInput = element("input", "visually-hidden", undefined, dialog);
    zipInput.type = "file";
    zipInput.accept = ".zip,application/zip";
    zipInput.tabIndex = -1;
    zipInput.setAttribute("aria-hidden", "true");
    const button = (text: string, parent: HTMLElement, action: () => void) => {
      const made = element("button", "", undefined, parent);
      made.type = "button";
      made.textContent = text;
      made.addEventListener("click", action);
      return made;
    };
    button(page.chooseFolder, choices, () => folderInput.click());
    button(page.chooseZip, choices, () => zipInput.click());
    button(page.sample, choices, () => {
      dialog.close();
      void this.startSample().catch((error) => this.tellOpenError(error));
    });
    folderInput.addEventListener("change", () => {
      const files = [...(folderInput.files ?? [])].map((file) => [file.webkitRelativePath || file.name, file] as [string, Blob]);
      dialog.close();
      void this.open(this.questionFiles().then((names) => quizFromFolder(files, names)), true);
    });
    zipInput.addEventListener("change", () => {
      const file = zipInput.files?.[0];
      dialog.close();
      if (file)
        void this.open(this.questionFiles().then((names) => openZip(file, file.name.replace(/\.zip$/i, ""), names)), true);
    });
    const keptHeading = element("h3", "", undefined, dialog);
    keptHeading.textContent = page.kept;
    const list = element("ul", "kept", undefined, dialog);
    // A quiz still being kept is listed once it is.
    await this.keeping;
    await fillKeptList(list, page, (kept) => {
      dialog.close();
      void this.open(keptFiles(kept.id).then((files) => ({ name: kept.name, files })), false);
    });
    button(page.close, dialog, () => dialog.close());
    dialog.addEventListener("close", () => dialog.remove());
    dialog.showModal();
  }
}

// Start-up in short tasks: the engine's worker first, then the page takes
// over its written elements, then each answer of the engine is shown.
async function main(): Promise<void> {
  const engine = new Engine();
  const sample = engine.ask("sample");
  await new Promise((resolve) => setTimeout(resolve));
  const page = new Page(engine);
  const address = new URLSearchParams(location.search).get("quiz");
  await page.startSample(sample);
  await new Promise((resolve) => setTimeout(resolve));
  page.recallReadAloud();
  document.body.dataset.ready = "true";
  // The offline copy is made and the picture decoder started once the game
  // is ready, each in a task of its own.
  const texts = pageWords;
  const strip = document.querySelector<HTMLElement>(".toolbar")!;
  if ("serviceWorker" in navigator && location.protocol !== "file:")
    setTimeout(() => keepOffline(strip, texts));
  setTimeout(startDecoder);
  if (address) {
    await openQuizLink(address, {
      texts, questionFiles: () => engine.ask("questionFiles"),
      open: (getting, keep, arrived) => page.open(orKeptCopy(getting, address), keep, arrived, keptAddress(address)), tell: (error) => page.tellOpenError(error),
    }, strip);
  }
}

void main();

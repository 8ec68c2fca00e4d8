// Read-aloud for a child who cannot read yet, through the browser's speech:
// a button's words when the pointer rests on it for 0.3 s, when it takes
// the keyboard focus, or once on a long press of 0.6 s (which then does
// not press it). Off, it says nothing. The choice is remembered.
import type { LanguageCode } from "./engine";

export const kHoverMs = 300;
export const kLongPressMs = 600;
const kStored = "pelnora.readAloud";

export type Words = () => { text: string; language: LanguageCode } | null;

export class ReadAloud {
  // Read when first needed: the first reading of the browser's storage is
  // slow, and the page's start-up goes without it.
  private stored: boolean | null = null;

  get on(): boolean {
    return (this.stored ??= localStorage.getItem(kStored) === "on");
  }

  // What the speaker control shows: off until the stored choice is read.
  get shownOn(): boolean {
    return this.stored ?? false;
  }
  private quiet = 0;
  private told = new Set<LanguageCode>();
  private hover = 0;
  private press = 0;
  longPressed = false;

  constructor(private readonly tell: (language: LanguageCode) => void) {}

  setOn(on: boolean): void {
    this.stored = on;
    localStorage.setItem(kStored, on ? "on" : "off");
    if (!on)
      speechSynthesis.cancel();
  }

  // While the page moves the focus itself, focus changes say nothing.
  whileQuiet(work: () => void): void {
    ++this.quiet;
    try {
      work();
    } finally {
      --this.quiet;
    }
  }

  say(text: string, language: LanguageCode): void {
    if (!this.on || text === "" || typeof speechSynthesis === "undefined")
      return;
    const prefix = language === "en" ? "en" : "ru";
    const voice = speechSynthesis.getVoices().find((candidate) => candidate.lang.toLowerCase().startsWith(prefix));
    if (!voice && speechSynthesis.getVoices().length > 0 && !this.told.has(language)) {
      this.told.add(language);
      this.tell(language);
    }
    speechSynthesis.cancel();
    const utterance = new SpeechSynthesisUtterance(text);
    utterance.lang = language === "en" ? "en-GB" : "ru-RU";
    if (voice)
      utterance.voice = voice;
    speechSynthesis.speak(utterance);
  }

  watch(button: HTMLElement, words: Words): void {
    const sayWords = () => {
      const said = words();
      if (said)
        this.say(said.text, said.language);
    };
    button.addEventListener("pointerenter", (event) => {
      if (event.pointerType !== "mouse")
        return;
      clearTimeout(this.hover);
      this.hover = window.setTimeout(sayWords, kHoverMs);
    });
    button.addEventListener("pointerleave", () => clearTimeout(this.hover));
    // Focus by the keyboard says the words; focus by a tap or a click does
    // not: a tap's words would be cut off by the judgement, and a long
    // press has said them already.
    button.addEventListener("focus", () => {
      if (this.quiet === 0 && button.matches(":focus-visible"))
        sayWords();
    });
    button.addEventListener("pointerdown", () => {
      this.longPressed = false;
      clearTimeout(this.press);
      if (!this.on)
        return;
      this.press = window.setTimeout(() => {
        this.longPressed = true;
        sayWords();
      }, kLongPressMs);
    });
    const release = () => clearTimeout(this.press);
    button.addEventListener("pointerup", release);
    button.addEventListener("pointercancel", release);
    // A long press said the words; it does not also press the button.
    button.addEventListener("click", (event) => {
      if (this.longPressed) {
        this.longPressed = false;
        event.stopImmediatePropagation();
        event.preventDefault();
      }
    }, { capture: true });
    button.addEventListener("contextmenu", (event) => event.preventDefault());
  }
}

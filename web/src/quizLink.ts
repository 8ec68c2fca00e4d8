// A quiz opened by a ?quiz= address: asked about first unless a page of
// this site linked here, then downloaded with its progress shown.
import { kMaxExpandedBytes } from "./archive";
import { confirmBox } from "./confirmBox";
import { download, type Progress } from "./download";
import { onLanguageChange } from "./languageChange";
import type { PageTexts } from "./pageTexts";
import { openedFromThisSite, quizAddress, quizNameOf } from "./quizAddress";
import { openZip, type QuizFiles } from "./quizzes";

export interface LinkOpener {
  texts(): PageTexts;
  questionFiles(): Promise<string[]>;
  // arrived: the quiz comes while a game may be under way.
  open(getting: Promise<QuizFiles>, keep: boolean, arrived: boolean): Promise<void>;
  tell(error: unknown): Promise<void>;
}

export async function openQuizLink(address: string, opener: LinkOpener, strip: HTMLElement): Promise<void> {
  let parsed;
  try {
    parsed = quizAddress(address, opener.texts());
  } catch (error) {
    await opener.tell(error);
    return;
  }
  const { url, hadCredentials } = parsed;
  // Nor left in the address bar, where anyone near the screen reads them.
  if (hadCredentials) {
    const here = new URL(location.href);
    here.searchParams.set("quiz", url.href);
    history.replaceState(history.state, "", here);
  }
  if (!openedFromThisSite() || hadCredentials) {
    const texts = opener.texts();
    const lines = [texts.openFromSiteText(url.href), ...(hadCredentials ? [texts.credentialsRemoved] : [])];
    if (!(await confirmBox(texts.openFromSite(url.host), lines, texts.openAnswer, texts.cancel)))
      return;
  }
  const shown = new DownloadShown(strip, opener.texts);
  const getting = download(url, kMaxExpandedBytes, opener.texts, (progress) => shown.update(progress), shown.cancelled)
    .finally(() => shown.remove())
    .then(async (bytes) => openZip(bytes, quizNameOf(url), await opener.questionFiles()));
  await opener.open(getting, true, true);
}

// The bytes and percent that arrived, and a Cancel button, in the strip
// under the game.
class DownloadShown {
  private readonly stopper = new AbortController();
  readonly cancelled = this.stopper.signal;
  private readonly box = document.createElement("div");
  private readonly bar = document.createElement("progress");
  private readonly text = document.createElement("span");
  private readonly cancel = document.createElement("button");
  private latest: Progress = { received: 0, total: null };
  private drawing = false;
  private readonly unwatch: () => void;

  constructor(strip: HTMLElement, private readonly texts: () => PageTexts) {
    this.box.className = "download";
    this.text.className = "download-text";
    this.cancel.type = "button";
    this.cancel.className = "tool";
    this.cancel.addEventListener("click", () => this.stopper.abort());
    this.box.append(this.bar, this.text, this.cancel);
    strip.append(this.box);
    this.draw();
    this.unwatch = onLanguageChange(() => this.draw());
  }

  // Drawn once a frame however fast the bytes come.
  update(progress: Progress): void {
    this.latest = progress;
    if (this.drawing)
      return;
    this.drawing = true;
    requestAnimationFrame(() => {
      this.drawing = false;
      this.draw();
    });
  }

  private draw(): void {
    const texts = this.texts();
    const { received, total } = this.latest;
    const percent = total ? Math.floor((100 * received) / total) : null;
    const bytes = texts.megabytes(received, total, percent);
    this.text.textContent = bytes;
    this.bar.setAttribute("aria-label", texts.downloading(bytes));
    if (percent === null) {
      this.bar.removeAttribute("value");
    } else {
      this.bar.max = 100;
      this.bar.value = percent;
    }
    this.cancel.textContent = texts.cancel;
  }

  remove(): void {
    this.unwatch();
    this.box.remove();
  }
}

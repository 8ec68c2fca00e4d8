// The language of the page's own strip, boxes and messages: the one the
// child ticked, and before that the browser's (Russian for a browser that
// prefers Russian to English, English otherwise). The game area keeps its
// own start state whatever this says.
import type { LanguageCode } from "./engine";
import { pageTexts } from "./pageTexts";

let chosen: LanguageCode | null = null;

export function setChosenLanguage(language: LanguageCode | null): void {
  chosen = language;
}

// The first of the browser's languages that is English or Russian decides.
export function browserLanguage(languages: readonly string[] = navigator.languages ?? [navigator.language]): LanguageCode {
  for (const tag of languages) {
    const primary = tag.toLowerCase().split("-")[0];
    if (primary === "ru" || primary === "en")
      return primary;
  }
  return "en";
}

export function pageLanguage(): LanguageCode {
  return chosen ?? browserLanguage();
}

// The page's texts in the page's language, for any message or control.
export function pageWords(): ReturnType<typeof pageTexts> {
  return pageTexts(pageLanguage());
}

// The texts of the browser's own controls, which the desktop window has no
// need of (it has keys and a menu for them). A text the desktop has comes
// from the engine instead.
import type { LanguageCode } from "./engine";

const english = {
  openQuiz: "Open a quiz",
  readAloud: "Read aloud",
  fullScreen: "Full screen",
  chooseFolder: "Choose a folder…",
  chooseZip: "Choose a .zip file…",
  sample: "The sample quiz",
  kept: "Quizzes opened before",
  noneKept: "None yet.",
  play: "Play",
  remove: "Remove",
  close: "Close",
  opening: "Opening the quiz…",
  noVoice: (language: LanguageCode) =>
    `This browser has no ${language === "en" ? "English" : "Russian"} voice: read-aloud stays silent in that language.`,
  // Taps, sizes and the page's language.
  leaveFullScreen: "Leave full screen",
};

const russian: typeof english = {
  openQuiz: "Открыть викторину",
  readAloud: "Читать вслух",
  fullScreen: "Во весь экран",
  chooseFolder: "Выбрать папку…",
  chooseZip: "Выбрать файл .zip…",
  sample: "Пример викторины",
  kept: "Открытые раньше",
  noneKept: "Пока нет.",
  play: "Играть",
  remove: "Удалить",
  close: "Закрыть",
  opening: "Открываю викторину…",
  noVoice: (language: LanguageCode) =>
    `В браузере нет ${language === "en" ? "английского" : "русского"} голоса: на этом языке чтение вслух молчит.`,
  // Taps, sizes and the page's language.
  leaveFullScreen: "Выйти из полного экрана",
};

export function pageTexts(language: LanguageCode): typeof english {
  return language === "en" ? english : russian;
}

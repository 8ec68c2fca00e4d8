// The texts of the browser's own controls, which the desktop window has no
// need of (it has keys and a menu for them). A text the desktop has comes
// from the engine instead.
import type { LanguageCode } from "./engine";

// Sizes in megabytes with one decimal, as the language writes numbers.
function megabytes(bytes: number, language: LanguageCode): string {
  return (bytes / 1e6).toLocaleString(language, { minimumFractionDigits: 1, maximumFractionDigits: 1 });
}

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
  // Addresses, downloads and updates.
  openFromSite: (host: string) => `Open the quiz from ${host}?`,
  openFromSiteText: (address: string) => `The page was asked to open the quiz at ${address}. Open it only if you trust where the link came from.`,
  credentialsRemoved: "The address held a user name or password: they were removed, and are neither shown nor sent.",
  openAnswer: "Open",
  cancel: "Cancel",
  quizArrived: (name: string) => `The quiz "${name}" has arrived. Stop the game under way and play it?`,
  playIt: "Play it",
  notNow: "Not now",
  downloading: (progress: string) => `Downloading the quiz: ${progress}`,
  megabytes: (received: number, total: number | null, percent: number | null) =>
    total === null ? `${megabytes(received, "en")}\u00a0MB` : `${megabytes(received, "en")} of ${megabytes(total, "en")}\u00a0MB (${percent}\u00a0%)`,
  badAddress: (address: string) => `The quiz address is not valid: ${address}`,
  notFetched: (address: string, status: string) => `The quiz could not be fetched from ${address}${status ? ` (${status})` : ""}.`,
  tooLarge: (address: string) => `The quiz at ${address} is too large.`,
  stalled: (address: string, seconds: number) => `Nothing more of the quiz at ${address} arrived for ${seconds} seconds: the download was stopped.`,
  redirected: (address: string) => `The address ${address} sends the page on to another address. The page follows none: share the quiz's own address.`,
  refusedByPolicy: (host: string) => `This site opens quizzes only from its own address and the hosts it names, not from ${host}. Save the quiz on the device and open it with "Open a quiz".`,
  newVersion: "A new version is ready",
  reload: "Reload",
  quizShown: (name: string) => `Quiz: ${name}`,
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
  // Addresses, downloads and updates.
  openFromSite: (host: string) => `Открыть викторину с ${host}?`,
  openFromSiteText: (address: string) => `Странице предложено открыть викторину по адресу ${address}. Открывайте её, только если доверяете тому, откуда пришла ссылка.`,
  credentialsRemoved: "В адресе были имя пользователя или пароль: они убраны, не показываются и не отправляются.",
  openAnswer: "Открыть",
  cancel: "Отмена",
  quizArrived: (name: string) => `Пришла викторина «${name}». Прервать текущую игру и играть в неё?`,
  playIt: "Играть",
  notNow: "Не сейчас",
  downloading: (progress: string) => `Загрузка викторины: ${progress}`,
  megabytes: (received: number, total: number | null, percent: number | null) =>
    total === null ? `${megabytes(received, "ru")}\u00a0МБ` : `${megabytes(received, "ru")} из ${megabytes(total, "ru")}\u00a0МБ (${percent}\u00a0%)`,
  badAddress: (address: string) => `Неверный адрес викторины: ${address}`,
  notFetched: (address: string, status: string) => `Не удалось загрузить викторину с ${address}${status ? ` (${status})` : ""}.`,
  tooLarge: (address: string) => `Викторина по адресу ${address} слишком велика.`,
  stalled: (address: string, seconds: number) => `От викторины по адресу ${address} ничего не приходило ${seconds} секунд: загрузка остановлена.`,
  redirected: (address: string) => `Адрес ${address} отсылает страницу на другой адрес. Страница не переходит по таким ссылкам: поделитесь собственным адресом викторины.`,
  refusedByPolicy: (host: string) => `Этот сайт открывает викторины только со своего адреса и названных им сайтов, но не с ${host}. Сохраните викторину на устройстве и откройте её кнопкой «Открыть викторину».`,
  newVersion: "Готова новая версия",
  reload: "Обновить",
  quizShown: (name: string) => `Викторина: ${name}`,
};

export type PageTexts = typeof english;

export function pageTexts(language: LanguageCode): PageTexts {
  return language === "en" ? english : russian;
}

// The texts of the browser's own controls, which the desktop window has no
// need of (it has keys and a menu for them). A text the desktop has comes
// from the engine instead.
import type { ArchiveProblem } from "./archive";
import type { LanguageCode } from "./engine";

// Sizes in megabytes with one decimal, as the language writes numbers.
function megabytes(bytes: number, language: LanguageCode): string {
  return (bytes / 1e6).toLocaleString(language, { minimumFractionDigits: 1, maximumFractionDigits: 1 });
}

// An archive's refusal: detail is a quoted name, a count, or for noQuiz
// "ris|ven.ani|vru.ani".
type Refusals = Record<ArchiveProblem, (detail: string) => string>;

const englishRefusals: Refusals = {
  notZip: () => "This file is not a .zip archive.",
  noDirectory: () => "This .zip archive is damaged: its directory is missing.",
  endRecordsDisagree: () => "This .zip archive is damaged: its end records disagree about its directory.",
  directoryCut: () => "This .zip archive is damaged: its directory is cut short.",
  headersDisagree: (name) => `This .zip archive is damaged: its directory and its file ${name} disagree.`,
  overlap: (name) => `This .zip archive is damaged: its file ${name} shares bytes with another.`,
  sizeWrong: (name) => `This .zip archive is damaged: its file ${name} is not the size it declares.`,
  tooManyFiles: (count) => `This .zip archive holds too many files (${count}, at most 10000).`,
  tooLarge: () => "This archive would expand too far for a quiz (over 200 MB, or over 100 times its own size).",
  controlName: (name) => `The archive holds a file with control characters in its name: ${name}.`,
  backslashName: (name) => `The archive holds a file named with backslashes: ${name}.`,
  rootName: (name) => `The archive holds a file named from the root: ${name}.`,
  outsideName: (name) => `The archive holds a file named outside itself: ${name}.`,
  encrypted: (name) => `The archive holds an encrypted file: ${name}.`,
  link: (name) => `The archive holds a link: ${name}.`,
  method: (name) => `The archive holds a file packed in a way this page cannot open: ${name}.`,
  twice: (name) => `The archive holds the file ${name} twice.`,
  noQuiz: (detail) => {
    const [folder, ...names] = detail.split("|");
    return `This archive holds no quiz: no ${folder} folder and no ${names.join(" or ")}.`;
  },
  questionFileTooLarge: (name) => `The quiz's question file ${name} is too large to play (over 32 MB).`,
  timeOut: () => "This archive took too long to open.",
  cannotOpen: (name) => `This .zip archive cannot be opened${name ? ` (${name})` : ""}.`,
};

const russianRefusals: Refusals = {
  notZip: () => "Этот файл — не архив .zip.",
  noDirectory: () => "Архив .zip повреждён: в нём нет оглавления.",
  endRecordsDisagree: () => "Архив .zip повреждён: его концевые записи расходятся в описании оглавления.",
  directoryCut: () => "Архив .zip повреждён: его оглавление обрывается.",
  headersDisagree: (name) => `Архив .zip повреждён: оглавление и файл ${name} расходятся.`,
  overlap: (name) => `Архив .zip повреждён: файл ${name} делит байты с другим.`,
  sizeWrong: (name) => `Архив .zip повреждён: файл ${name} не того размера, что указан.`,
  tooManyFiles: (count) => `В архиве .zip слишком много файлов (${count}, не больше 10000).`,
  tooLarge: () => "Архив распаковался бы слишком большим для викторины (больше 200 МБ или больше чем в 100 раз).",
  controlName: (name) => `В архиве есть файл с управляющими символами в имени: ${name}.`,
  backslashName: (name) => `В архиве есть файл с обратной косой чертой в имени: ${name}.`,
  rootName: (name) => `В архиве есть файл с именем от корня: ${name}.`,
  outsideName: (name) => `В архиве есть файл с именем вне архива: ${name}.`,
  encrypted: (name) => `В архиве есть зашифрованный файл: ${name}.`,
  link: (name) => `В архиве есть ссылка: ${name}.`,
  method: (name) => `В архиве есть файл, сжатый способом, который страница не умеет открывать: ${name}.`,
  twice: (name) => `В архиве дважды есть файл ${name}.`,
  noQuiz: (detail) => {
    const [folder, ...names] = detail.split("|");
    return `В архиве нет викторины: нет папки ${folder} и нет ${names.join(" или ")}.`;
  },
  questionFileTooLarge: (name) => `Файл вопросов ${name} слишком велик для игры (больше 32 МБ).`,
  timeOut: () => "Архив открывался слишком долго.",
  cannotOpen: (name) => `Архив .zip не открывается${name ? ` (${name})` : ""}.`,
};

// "Questions: 2 in English, 1 in Russian", or "" when none is known.
function listed(heading: string, counts: Array<[number | undefined, string]>): string {
  const known = counts.filter(([count]) => count !== undefined).map(([count, where]) => `${count} ${where}`);
  return known.length > 0 ? heading + known.join(", ") : "";
}

const englishDate = (time: number) =>
  new Date(time).toLocaleString("en-GB", { day: "numeric", month: "short", year: "numeric", hour: "2-digit", minute: "2-digit" });
const russianDate = (time: number) =>
  new Date(time).toLocaleString("ru-RU", { day: "numeric", month: "short", year: "numeric", hour: "2-digit", minute: "2-digit" });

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
  // A chosen or dropped folder; detail as for an archive's noQuiz.
  folderTooManyFiles: (count: number | null) =>
    `This folder holds too many files (${count === null ? "more than 10000" : `${count}, at most 10000`}).`,
  folderNoQuiz: (detail: string) => {
    const [folder, ...names] = detail.split("|");
    return `This folder holds no quiz: no ${folder} folder and no ${names.join(" or ")}.`;
  },
  // Keeping quizzes.
  refused: (problem: ArchiveProblem, detail: string) => englishRefusals[problem](detail),
  questionCounts: (counts: Partial<Record<LanguageCode, number>>) =>
    listed("Questions: ", [[counts.en, "in English"], [counts.ru, "in Russian"]]),
  keptOn: (time: number) => `kept ${englishDate(time)}`,
  notKept: "This quiz plays, but the browser could not keep it (its storage is full): it will not be there offline.",
  notKeptFramed: "This quiz plays, but it is not kept: this page is shown inside another site.",
  playingKeptCopy: (time: number) => `The quiz could not be fetched: playing the copy kept ${englishDate(time)}.`,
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
  folderTooManyFiles: (count: number | null) =>
    `В папке слишком много файлов (${count === null ? "больше 10000" : `${count}, не больше 10000`}).`,
  folderNoQuiz: (detail: string) => {
    const [folder, ...names] = detail.split("|");
    return `В папке нет викторины: нет папки ${folder} и нет ${names.join(" или ")}.`;
  },
  // Keeping quizzes.
  refused: (problem: ArchiveProblem, detail: string) => russianRefusals[problem](detail),
  questionCounts: (counts: Partial<Record<LanguageCode, number>>) =>
    listed("Вопросов: ", [[counts.en, "на английском"], [counts.ru, "на русском"]]),
  keptOn: (time: number) => `сохранена ${russianDate(time)}`,
  notKept: "Викторина играет, но браузер не смог её сохранить (хранилище заполнено): без сети её не будет.",
  notKeptFramed: "Викторина играет, но не сохраняется: эта страница показана внутри другого сайта.",
  playingKeptCopy: (time: number) => `Викторину не удалось загрузить: играет копия, сохранённая ${russianDate(time)}.`,
};

export type PageTexts = typeof english;

export function pageTexts(language: LanguageCode): PageTexts {
  return language === "en" ? english : russian;
}

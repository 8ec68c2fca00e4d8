/*
 * Holds every checker sentence in English and Russian and fills one in on demand. Text looks a Say
 * up in the sentence table, then walks the chosen sentence once. It replaces numbered placeholders
 * with the caller's arguments, plural placeholders with a noun form that PluralForm picks from a
 * count argument, and named placeholders with the child's own window texts. RussianLocale decides
 * the language from the environment, and callers pass its result on as the russian flag. The only
 * state is the constant table, so calls do not affect each other.
 */
#include "checker/CheckerTexts.h"

#include "quiz/ChildTexts.h"

#include <cctype>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

namespace pelnora::checker {

namespace {

// One table row: the key and its two translations, held as pointers to string literals that last
// for the whole run, so a row owns nothing.
struct Sentence {
    Say what;
    const char* english;
    const char* russian;
};

// The child's view comes first, then how to mend it.
const Sentence kSentences[] = {
    {Say::NoPictureFolder,
     "no ris folder here: a quiz is a folder named ris holding ven.ani, vru.ani and the pictures; give the folder "
     "that holds ris, or ris itself",
     "здесь нет папки ris: викторина - это папка ris с файлами ven.ani, vru.ani и картинками; укажите папку, в "
     "которой лежит ris, или саму ris"},
    {Say::PictureFolderUnreadable, "the folder ris cannot be read ({1})", "папку ris нельзя прочитать ({1})"},
    {Say::FileMissing,
     "question file missing: both ris/ven.ani and ris/vru.ani must be present, or neither language starts "
     "(the child sees \"{files-missing}\", \"text file not found\")",
     "нет файла вопросов: должны быть оба файла, ris/ven.ani и ris/vru.ani, иначе не начнётся ни один язык "
     "(ребёнок увидит \"{files-missing}\")"},
    {Say::OtherLanguageMissing,
     "question file missing: neither language starts without it (the child sees \"{files-missing}\", \"text file "
     "not found\"); to play in one language only, copy {1} to {2}",
     "нет файла вопросов: без него не начнётся ни один язык (ребёнок увидит \"{files-missing}\"); чтобы играть "
     "на одном языке, скопируйте {1} в {2}"},
    {Say::NotARegularFile, "not a regular file: neither language starts; put the question file itself here",
     "это не обычный файл: не начнётся ни один язык; положите сюда сам файл вопросов"},
    {Say::LinkedOutside,
     "a link to a file outside the quiz folder: it is not read, and neither language starts; put the file itself here",
     "это ссылка на файл вне папки викторины: он не читается, и не начнётся ни один язык; положите сюда сам файл"},
    {Say::CannotOpen, "cannot be opened ({1}): \"{begin}\" shows this error and the quiz does not begin",
     "не открывается ({1}): по кнопке \"{begin}\" появится эта ошибка, и викторина не начнётся"},
    {Say::CountRefused,
     "the number of questions is refused: {1}; \"{begin}\" shows this error; write the number alone on line 1",
     "число вопросов не принято: {1}; по кнопке \"{begin}\" появится эта ошибка; напишите в строке 1 "
     "только число"},
    {Say::CountHasBlanks,
     "line 1 holds the number {1} with an invisible blank beside it: \"{begin}\" refuses it; delete the blank",
     "в строке 1 рядом с числом {1} стоит невидимый пробел: по кнопке \"{begin}\" появится ошибка; удалите пробел"},
    {Say::CountAboveQuestions,
     "line 1 says {1} {1|question|questions} but the file holds {2}: the quiz ends after {2} and the mark can never "
     "reach 5; write {2} on line 1",
     "в строке 1 указано вопросов: {1}, а в файле их {2}: викторина кончится после {2}-го, и оценка никогда не "
     "будет 5; напишите в строке 1 число {2}"},
    {Say::CountBelowQuestions,
     "line 1 says {1} {1|question|questions} but the file holds {2}: the bars fill up early, the status stops at "
     "the count and the mark can pass 5; write {2} on line 1",
     "в строке 1 указано вопросов: {1}, а в файле их {2}: полоски заполнятся раньше времени, а оценка может "
     "стать больше 5; напишите в строке 1 число {2}"},
    {Say::CutShort,
     "question {1} is cut short by the end of the file: {2} of its buttons will be empty",
     "вопрос {1} обрывается в конце файла: кнопок без ответа будет {2}"},
    {Say::NeverAsked,
     "this empty line ends the quiz: the {1} {1|line|lines} with text after it {1|is|are} never asked; remove "
     "the empty line",
     "эта пустая строка заканчивает викторину: строки с текстом после неё ({1}) никогда не будут заданы; "
     "уберите пустую строку"},
    {Say::PictureMissing,
     "picture \"{1}.jpg\" is not in ris: the child sees \"{picture-missing}\" (\"picture file not found\") and "
     "an empty picture area",
     "картинки \"{1}.jpg\" нет в папке ris: ребёнок увидит \"{picture-missing}\" и пустое поле картинки"},
    {Say::PictureNameHasBlanks,
     "picture \"{1}.jpg\" is not in ris, and the name has an invisible blank at its start or end; delete the blank "
     "(the child sees \"{picture-missing}\", \"picture file not found\")",
     "картинки \"{1}.jpg\" нет в папке ris, а в начале или в конце имени стоит невидимый пробел; удалите его "
     "(ребёнок увидит \"{picture-missing}\")"},
    {Say::PictureOutside,
     "picture name \"{1}\" leads out of ris: pictures lie in ris or in a folder inside it (\"sub\\owl\"), so "
     "it reads as missing",
     "имя картинки \"{1}\" ведёт за пределы папки ris: картинки лежат в ris или в папке внутри неё "
     "(\"sub\\owl\"), эта считается ненайденной"},
    {Say::PictureNameHasControls,
     "picture name \"{1}\" holds a control character: no file has that name, so it reads as missing",
     "в имени картинки \"{1}\" есть управляющий знак: такого файла не бывает, картинка считается ненайденной"},
    {Say::PictureLinkedOutside,
     "picture {1} is a link to a file outside the quiz folder: it is not shown (the child sees "
     "\"{picture-missing}\", \"picture file not found\"); put the picture itself in ris",
     "картинка {1} - ссылка на файл вне папки викторины: она не показывается (ребёнок увидит "
     "\"{picture-missing}\"); положите в ris саму картинку"},
    {Say::PictureNotAFile, "{1} is not a picture file but a folder or another special file: the child sees "
     "\"{picture-missing}\" (\"picture file not found\")",
     "{1} - не файл картинки, а папка или другой особый файл: ребёнок увидит \"{picture-missing}\""},
    {Say::PictureNotJpeg,
     "picture {1} is {2} file, not a JPEG: the child sees \"{picture-missing}\" (\"picture file not found\"); "
     "convert it, for example with ImageMagick: convert {1} {1}",
     "картинка {1} - файл {2}, а не JPEG: ребёнок увидит \"{picture-missing}\"; преобразуйте её, например "
     "программой ImageMagick: convert {1} {1}"},
    {Say::PictureUnreadable, "picture {1} cannot be read ({2}): the child sees \"{picture-missing}\" (\"picture "
     "file not found\"); let everyone read it: chmod a+r {1}",
     "картинку {1} нельзя прочитать ({2}): ребёнок увидит \"{picture-missing}\"; разрешите чтение: chmod a+r {1}"},
    {Say::PictureTooLarge,
     "picture {1} is too large to show ({2}): the child sees \"{picture-missing}\" (\"picture file not found\"); "
     "make it smaller, for example: convert {1} -resize 1000x1000 {1}",
     "картинка {1} слишком велика ({2}): ребёнок увидит \"{picture-missing}\"; уменьшите её, например: "
     "convert {1} -resize 1000x1000 {1}"},
    {Say::PictureBroken,
     "picture {1} cannot be shown ({2}): the child sees \"{picture-missing}\" (\"picture file not found\"); save it "
     "again as a JPEG in colour (RGB) or grey",
     "картинку {1} нельзя показать ({2}): ребёнок увидит \"{picture-missing}\"; сохраните её заново как "
     "JPEG в цвете (RGB) или в оттенках серого"},
    {Say::PictureCutShort, "picture {1} is cut short: the part that is missing shows grey; save it again",
     "файл картинки {1} оборван: недостающая часть будет серой; сохраните её заново"},
    {Say::PictureCorrupt,
     "picture {1} holds corrupt data (JPEG warning #{2}): the child sees it garbled; save it again from the original",
     "в картинке {1} испорченные данные (предупреждение JPEG #{2}): ребёнок увидит её искажённой; сохраните её "
     "заново из исходного файла"},
    {Say::SameAnswers, "answer lines {1} and {2} of question {3} read the same: \"{4}\"",
     "у вопроса {3} ответы в строках {1} и {2} одинаковы: \"{4}\""},
    {Say::EmptyAnswer, "empty answer: its button will be blank", "пустой ответ: кнопка будет без надписи"},
    {Say::BareCarriageReturns,
     "the lines end in a bare CR (old Mac line ends): the whole file reads as one line; save it with Windows or "
     "Unix line ends",
     "строки кончаются одиночным CR (концы строк старых Mac): весь файл читается как одна строка; сохраните его "
     "с концами строк Windows или Unix"},
    {Say::LineCut, "line longer than 1 MiB: only its first 1 MiB is read",
     "строка длиннее 1 МиБ: читается только её первый 1 МиБ"},
    {Say::ReadAsUtf8, "read as UTF-8", "прочитан как UTF-8"},
    {Say::ReadAsUtf16, "read as UTF-16 (\"Unicode\" in Windows Notepad)",
     "прочитан как UTF-16 (\"Юникод\" в Блокноте Windows)"},
    {Say::AlmostUtf8,
     "the file is UTF-8 but for a broken sequence on this line, so all of it is read as Windows-1251 and its "
     "letters show wrong; mend the line or save the file as UTF-8 again",
     "файл в UTF-8, но в этой строке испорченная последовательность, поэтому весь файл читается как Windows-1251 "
     "и буквы будут неверными; исправьте строку или сохраните файл в UTF-8 заново"},
    {Say::MarkOverOtherText,
     "the file starts with the UTF-8 mark but its text is not UTF-8 (first on line {1}), so its letters show as "
     "\"?\"; save it as UTF-8, or as Windows-1251 without the mark",
     "файл начинается с метки UTF-8, но его текст не в UTF-8 (впервые в строке {1}), поэтому буквы будут "
     "показаны как \"?\"; сохраните его в UTF-8 или в Windows-1251 без метки"},
    {Say::BrokenUtf8,
     "{1} {1|byte|bytes} on this line {1|is|are} not valid UTF-8: {1|it shows|they show} as \"?\"",
     "байты в этой строке, которые не являются UTF-8 ({1}), будут показаны как \"?\""},
    {Say::Unmappable,
     "no font here can draw {1}: it shows as a box",
     "{1}: этого знака нет ни в одном шрифте, он будет показан квадратиком"},
    {Say::EnglishHighBytes,
     "bytes above 127 in the English file show as Cyrillic letters: \"{1}\"; save the file as UTF-8",
     "байты больше 127 в английском файле будут показаны как русские буквы: \"{1}\"; сохраните файл в UTF-8"},
    {Say::OnlyBlanksDiffer,
     "answer lines {1} and {2} of question {3} differ only in blanks: the child cannot tell them apart",
     "у вопроса {3} ответы в строках {1} и {2} различаются только пробелами: ребёнок их не различит"},
    {Say::TextAfterCtrlZ, "the text after Ctrl-Z on this line is not read",
     "текст после Ctrl-Z в этой строке не читается"},
    {Say::AnswerTooWide, "answer \"{1}\" is wider than its button ({2} of {3} pixels): its ends are cut off",
     "ответ \"{1}\" шире кнопки ({2} из {3} точек): его края будут обрезаны"},
    {Say::CountsDiffer, "the English file has {1} {1|question|questions}, the Russian one {2}",
     "в английском файле вопросов: {1}, в русском: {2}"},
    {Say::PicturesDiffer, "question {1} shows picture \"{2}\" here but \"{3}\" in the English file",
     "вопрос {1} показывает здесь картинку \"{2}\", а в английском файле \"{3}\""},
    {Say::NotSquare, "picture {1} is {2} x {3}, not square: it is stretched to a square",
     "картинка {1} размером {2} x {3} не квадратная: она будет растянута в квадрат"},
    {Say::SmallerThanArea, "picture {1} is {2} x {3}, smaller than the picture area ({4} x {4}): it is enlarged",
     "картинка {1} размером {2} x {3} меньше поля картинки ({4} x {4}): она будет увеличена"},
    {Say::Unused, "no question uses this picture", "эта картинка не нужна ни одному вопросу"},
    {Say::MoreLikeThis, "{1} more {1|finding|findings} of a kind listed above, not shown",
     "ещё находок того же рода, что выше: {1} (не показаны)"},
    {Say::Summary, "{1} {1|error|errors}, {2} {2|warning|warnings}, {3} {3|note|notes}",
     "ошибок: {1}, предупреждений: {2}, замечаний: {3}"},
};

}  // namespace

// Only the first variable that is set and non-empty decides. With LC_ALL=C and LANG=ru_RU.UTF-8
// the answer is false, because LC_ALL comes first and does not start with "ru".
bool RussianLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty value counts as unset, so the search moves on to the next variable. Calling
        // rfind from position 0 can only match at the very start, which makes it a prefix test:
        // "ru_RU.UTF-8" passes and "en_RU" does not.
        if (value != nullptr && *value != '\0')
            return std::string(value).rfind("ru", 0) == 0;
    }
    // When none of the three variables is set, the answer is English.
    return false;
}

namespace {

// The form of a noun after a count: English one / many; Russian one (1, 21,
// ...), few (2-4, 22-24, ...) or many.
const std::string& PluralForm(const std::vector<std::string>& forms, const std::string& count, bool russian)
{
    // The count arrives as text. strtol reads its leading digits and yields 0 for text that is not
    // a number, so such a count takes the many form in either language.
    const long n = std::strtol(count.c_str(), nullptr, 10);
    // English, or a placeholder that gives fewer than three forms, uses the two-way rule. Only
    // exactly 1 takes forms[0], so 0, 2 and 21 all take forms[1].
    if (!russian || forms.size() < 3)
        return forms[n == 1 ? 0 : 1];
    // Counts ending in 1 but not in 11, such as 1, 21 and 101, take forms[0]. Counts 11 and 111
    // fall through both tests and end at forms[2].
    if (n % 10 == 1 && n % 100 != 11)
        return forms[0];
    // Counts ending in 2 to 4 outside the teens 12 to 14, such as 2, 23 and 104, take forms[1].
    // Counts 12 and 113 take forms[2].
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
        return forms[1];
    // Everything else, such as 0, 5, 11 and 25, takes the many form.
    return forms[2];
}

// Cuts text at every separator and keeps empty pieces: "a||b" gives "a", "" and "b". The last
// piece is pushed after the loop, so even an empty text yields one empty part, which lets Text
// read parts[0] without a check.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Each pass takes the piece from start up to the separator just found, then restarts one
    // character past it.
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

std::string Text(Say what, bool russian, std::initializer_list<std::string> arguments)
{
    std::string sentence;
    // A linear search over the whole table, so a later matching row would overwrite an earlier
    // one. A key with no row leaves the sentence empty, and Text then returns an empty string.
    for (const Sentence& known : kSentences) {
        if (known.what == what)
            sentence = russian ? known.russian : known.english;
    }
    // The initializer list is copied into a vector so arguments can be reached by position: {1}
    // maps to values[0].
    const std::vector<std::string> values(arguments);
    // The child's own texts, as the window shows them.
    const auto named = [russian](const std::string& name) -> std::string {
        // The two missing-file texts are returned whatever the language flag says; only the begin
        // caption depends on the language.
        if (name == "files-missing")
            return texts::kQuestionFilesMissing;
        if (name == "picture-missing")
            return texts::kPictureMissing;
        if (name == "begin")
            return texts::BeginCaption(russian ? Language::Russian : Language::English);
        // An unknown name is put back with its braces, so it stays visible in the output instead
        // of vanishing.
        return "{" + name + "}";
    };
    // {1} is an argument, {1|noun|nouns} the noun that goes with it, {name}
    // a text of the child's; what is put in is not read again.
    std::string text;
    // Each pass either copies one character or jumps past a whole placeholder, so the loop covers
    // the sentence in a single pass.
    for (std::size_t at = 0; at < sentence.size();) {
        // The search for '}' starts at the current position, so a placeholder ends at the first
        // '}' after its '{'.
        const std::size_t close = sentence.find('}', at);
        // A '{' with no '}' anywhere after it is copied as an ordinary character, as is every
        // character outside braces.
        if (sentence[at] != '{' || close == std::string::npos) {
            text += sentence[at++];
            continue;
        }
        // The text between the braces is split at '|': "{2}" gives ["2"], "{1|byte|bytes}" gives
        // ["1", "byte", "bytes"], and "{begin}" gives ["begin"].
        const std::vector<std::string> parts = Split(sentence.substr(at + 1, close - at - 1), '|');
        // A placeholder counts as numbered when its first character is a digit. stoul then reads
        // the leading digits, so it never meets text that is not a number.
        const bool numbered = !parts[0].empty() && std::isdigit(static_cast<unsigned char>(parts[0][0]));
        const std::size_t index = numbered ? std::stoul(parts[0]) : 0;
        // Numbering starts at 1. Both {0} and an index past the supplied arguments print "?", so a
        // call with too few arguments still yields readable text. When the placeholder has more
        // than one part, the argument at that index is the count, and the remaining parts are the
        // noun forms handed to PluralForm.
        if (!numbered)
            text += named(parts[0]);
        else if (index == 0 || index > values.size())
            text += "?";
        else if (parts.size() == 1)
            text += values[index - 1];
        else
            text += PluralForm({parts.begin() + 1, parts.end()}, values[index - 1], russian);
        // Jumping to just past the closing brace drops the whole placeholder, braces included,
        // from the output.
        at = close + 1;
    }
    return text;
}

}  // namespace pelnora::checker

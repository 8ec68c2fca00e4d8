#include "checker/CheckerTexts.h"

#include "engine/Cp1251Codec.h"
#include "quiz/ChildTexts.h"

#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

namespace pelnora::checker {

namespace {

struct Sentence {
    Say what;
    const char* english;
    const char* russian;
};

// The child's view comes first, then how to mend it.
const Sentence kSentences[] = {
    {Say::FileMissing,
     "question file missing: both ris/ven.ani and ris/vru.ani must be present, or neither language starts "
     "(the child sees \"{files-missing}\")",
     "нет файла вопросов: должны быть оба файла, ris/ven.ani и ris/vru.ani, иначе не начнётся ни один язык "
     "(ребёнок увидит \"{files-missing}\")"},
    {Say::NotARegularFile, "not a regular file: neither language starts; put the question file itself here",
     "это не обычный файл: не начнётся ни один язык; положите сюда сам файл вопросов"},
    {Say::CannotOpen, "cannot be opened ({1}): \"{begin}\" shows this error and the quiz does not begin",
     "не открывается ({1}): по кнопке \"{begin}\" появится эта ошибка, и викторина не начнётся"},
    {Say::CountRefused,
     "the number of questions is refused: \"{1}\"; \"{begin}\" shows this error; write the number alone on line 1",
     "число вопросов не принято: \"{1}\"; по кнопке \"{begin}\" появится эта ошибка; напишите в строке 1 "
     "только число"},
    {Say::CountAboveQuestions,
     "line 1 says {1} questions but the file holds {2}: the quiz ends after {2} and the mark can never reach 5; "
     "write {2} on line 1",
     "в строке 1 указано вопросов: {1}, а в файле их {2}: викторина кончится после {2}-го, и оценка никогда не "
     "будет 5; напишите в строке 1 число {2}"},
    {Say::CountBelowQuestions,
     "line 1 says {1} questions but the file holds {2}: the bars fill up early, the status stops at the count "
     "and the mark can pass 5; write {2} on line 1",
     "в строке 1 указано вопросов: {1}, а в файле их {2}: полоски заполнятся раньше времени, а оценка может "
     "стать больше 5; напишите в строке 1 число {2}"},
    {Say::CutShort, "question {1} is cut short by the end of the file: {2} of its buttons will be empty",
     "вопрос {1} обрывается в конце файла: кнопок без ответа будет {2}"},
    {Say::NeverAsked,
     "this empty line ends the quiz: the {1} line(s) with text after it are never asked; remove the empty line",
     "эта пустая строка заканчивает викторину: строки с текстом после неё ({1}) никогда не будут заданы; "
     "уберите пустую строку"},
    {Say::PictureMissing,
     "picture \"{1}.jpg\" is not in ris: the child sees \"{picture-missing}\" and the picture before",
     "картинки \"{1}.jpg\" нет в папке ris: ребёнок увидит \"{picture-missing}\" и прежнюю картинку"},
    {Say::PictureOutside,
     "picture name \"{1}\" holds a slash: pictures must lie in ris itself, so it reads as missing",
     "в имени картинки \"{1}\" есть косая черта: картинки должны лежать в самой папке ris, эта считается "
     "ненайденной"},
    {Say::PictureBroken,
     "picture {1} cannot be shown ({2}): the child sees \"{picture-missing}\"; save it as a JPEG "
     "in RGB or grey",
     "картинку {1} нельзя показать ({2}): ребёнок увидит \"{picture-missing}\"; сохраните её как "
     "JPEG в RGB или в оттенках серого"},
    {Say::PictureCutShort, "picture {1} is cut short: the part that is missing shows grey; save it again",
     "файл картинки {1} оборван: недостающая часть будет серой; сохраните её заново"},
    {Say::SameAnswers, "buttons {1} and {2} of question {3} read the same: \"{4}\"",
     "у вопроса {3} ответы {1} и {2} одинаковы: \"{4}\""},
    {Say::EmptyAnswer, "empty answer: its button will be blank", "пустой ответ: кнопка будет без надписи"},
    {Say::BareCarriageReturns,
     "the lines end in a bare CR: the whole file reads as one line; save it with Windows or Unix line ends",
     "строки кончаются одиночным CR: весь файл читается как одна строка; сохраните его с концами строк "
     "Windows или Unix"},
    {Say::LineCut, "line longer than 1 MiB: only its first 1 MiB is read",
     "строка длиннее 1 МиБ: читается только её первый 1 МиБ"},
    {Say::ReadAsUtf8, "read as UTF-8", "прочитан как UTF-8"},
    {Say::AlmostUtf8,
     "the file is UTF-8 but for a broken sequence on this line, so all of it is read as Windows-1251 and its "
     "letters show wrong; mend the line or save the file as UTF-8 again",
     "файл в UTF-8, но в этой строке испорченная последовательность, поэтому весь файл читается как Windows-1251 "
     "и буквы будут неверными; исправьте строку или сохраните файл в UTF-8 заново"},
    {Say::BrokenUtf8, "{1} byte(s) on this line are not valid UTF-8: they show as \"?\"",
     "байты в этой строке, которые не являются UTF-8 ({1}), будут показаны как \"?\""},
    {Say::Unmappable,
     "{1} character(s) on this line have no place in the program's letters (Windows-1251): they show as \"?\"",
     "знаки в этой строке, которых нет в кодировке программы Windows-1251 ({1}), будут показаны как \"?\""},
    {Say::EnglishHighBytes,
     "bytes above 127 in the English file show as Cyrillic letters: \"{1}\"; save the file as UTF-8",
     "байты больше 127 в английском файле будут показаны как русские буквы: \"{1}\"; сохраните файл в UTF-8"},
    {Say::OnlyBlanksDiffer, "answers {1} and {2} of question {3} differ only in blanks: the child cannot tell them apart",
     "у вопроса {3} ответы {1} и {2} различаются только пробелами: ребёнок их не различит"},
    {Say::TextAfterCtrlZ, "the text after Ctrl-Z on this line is not read",
     "текст после Ctrl-Z в этой строке не читается"},
    {Say::AnswerTooWide, "answer \"{1}\" is wider than its button ({2} of {3} pixels): its ends are cut off",
     "ответ \"{1}\" шире кнопки ({2} из {3} точек): его края будут обрезаны"},
    {Say::CountsDiffer, "the English file has {1} questions, the Russian one {2}",
     "в английском файле вопросов {1}, в русском {2}"},
    {Say::PicturesDiffer, "question {1} shows picture \"{2}\" here but \"{3}\" in the English file",
     "вопрос {1} показывает здесь картинку \"{2}\", а в английском файле \"{3}\""},
    {Say::NotSquare, "picture {1} is {2} x {3}, not square: it is stretched to a square",
     "картинка {1} размером {2} x {3} не квадратная: она будет растянута в квадрат"},
    {Say::SmallerThanArea, "picture {1} is {2} x {3}, smaller than the picture area ({4} x {4}): it is enlarged",
     "картинка {1} размером {2} x {3} меньше поля картинки ({4} x {4}): она будет увеличена"},
    {Say::Unused, "no question uses this picture", "эта картинка не нужна ни одному вопросу"},
    {Say::Summary, "{1} error(s), {2} warning(s), {3} note(s)", "ошибок: {1}, предупреждений: {2}, замечаний: {3}"},
};

}  // namespace

bool RussianLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return std::string(value).rfind("ru", 0) == 0;
    }
    return false;
}

std::string Text(Say what, bool russian, std::initializer_list<std::string> arguments)
{
    std::string text;
    for (const Sentence& sentence : kSentences) {
        if (sentence.what == what)
            text = russian ? sentence.russian : sentence.english;
    }
    // The child's own texts, as the window shows them.
    const std::pair<const char*, std::string> quoted[] = {
        {"{files-missing}", Cp1251ToUtf8(texts::kQuestionFilesMissing)},
        {"{picture-missing}", Cp1251ToUtf8(texts::kPictureMissing)},
        {"{begin}", Cp1251ToUtf8(texts::BeginCaption(russian ? Language::Russian : Language::English))},
    };
    for (const auto& [mark, value] : quoted) {
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, std::string_view(mark).size(), value);
    }
    const std::vector<std::string> values(arguments);
    for (std::size_t i = values.size(); i > 0; --i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + values[i - 1].size()))
            text.replace(at, mark.size(), values[i - 1]);
    }
    return text;
}

}  // namespace pelnora::checker

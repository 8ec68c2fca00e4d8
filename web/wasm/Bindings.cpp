// The engine as the browser page sees it: one game, its view as a plain
// object of UTF-8 texts, and the program's own texts.
#include "engine/Cp1251Codec.h"
#include "engine/ErrorBoxText.h"
#include "engine/PictureNames.h"
#include "engine/QuizGame.h"
#include "engine/QuizFiles.h"
#include "engine/QuizSource.h"
#include "window/Texts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>

namespace pelnora {
namespace {

using emscripten::val;

const char* PhaseName(GamePhase phase)
{
    switch (phase) {
    case GamePhase::ChoosingLanguage: return "choosing";
    case GamePhase::Ready: return "ready";
    case GamePhase::Presenting: return "presenting";
    case GamePhase::Asking: return "asking";
    case GamePhase::Judged: return "judged";
    case GamePhase::Ended: return "ended";
    }
    return "";
}

const char* OutcomeName(AnswerOutcome outcome)
{
    switch (outcome) {
    case AnswerOutcome::None: return "none";
    case AnswerOutcome::Right: return "right";
    case AnswerOutcome::Wrong: return "wrong";
    case AnswerOutcome::TheRightAnswer: return "theRightAnswer";
    }
    return "";
}

const char* LanguageName(Language language)
{
    return language == Language::English ? "en" : "ru";
}

Language LanguageOf(const std::string& name)
{
    return name == "en" ? Language::English : Language::Russian;
}


// Case folding as the browser does it.
std::string BrowserFold(const std::string& utf8)
{
    return val(utf8).call<std::string>("toLowerCase");
}

// The quiz's files as the page hands them over: the question files by their
// path in the quiz, each a Uint8Array. Its length is read first, so that a
// file too large for the source is never copied into the module's memory.
class WebQuiz final {
public:
    void Add(const std::string& path, const val& bytes)
    {
        const auto size = static_cast<std::size_t>(bytes["byteLength"].as<double>());
        source_->Add(path, size, [&bytes] { return bytes.as<std::string>(); });
    }
    std::unique_ptr<MemoryQuizSource> Take() { return std::move(source_); }

private:
    std::unique_ptr<MemoryQuizSource> source_ = std::make_unique<MemoryQuizSource>();
};

class WebGame final {
public:
    explicit WebGame(WebQuiz& quiz) : game_(quiz.Take()) {}

    void ChooseLanguage(const std::string& language) { game_.ChooseLanguage(LanguageOf(language)); }
    void BeginOrNext() { game_.BeginOrNext(); }
    void QuestionShown() { game_.QuestionShown(); }
    void Answer(int button) { game_.Answer(button); }
    void PlayAgain() { game_.PlayAgain(); }

    // The file of the current question's picture among the quiz's files
    // (paths relative to the quiz folder), or "" when there is none.
    std::string PictureFile(const val& files) const
    {
        static const std::string kPrefix = std::string(kPictureFolder) + "/";
        std::vector<std::string> pictures;
        for (const std::string& path : emscripten::vecFromJSArray<std::string>(files)) {
            if (path.starts_with(kPrefix))
                pictures.push_back(path.substr(kPrefix.size()));
        }
        const GameView& view = game_.View();
        const auto found = FindPicture(pictures, view.pictureName, view.pictureNameAsWritten, BrowserFold);
        return found ? kPrefix + *found : std::string();
    }

    val View() const
    {
        const GameView& view = game_.View();
        val out = val::object();
        out.set("phase", PhaseName(view.phase));
        out.set("language", view.language ? val(LanguageName(*view.language)) : val::null());
        out.set("pressedBegin", view.pressedBegin);
        out.set("begun", view.begun);
        out.set("total", view.total);
        out.set("rightCount", view.rightCount);
        out.set("wrongCount", view.wrongCount);
        out.set("questionNumber", view.questionNumber);
        val captions = val::array();
        val outcomes = val::array();
        for (std::size_t i = 0; i < view.captions.size(); ++i) {
            captions.call<void>("push", view.captions[i]);
            outcomes.call<void>("push", val(OutcomeName(view.outcomes[i])));
        }
        out.set("captions", captions);
        out.set("outcomes", outcomes);
        const Language language = view.language.value_or(Language::Russian);
        out.set("status", view.status ? val(texts::StatusText(view.status->rank, view.status->rightCount, language))
                                      : val::null());
        out.set("pictureName", Cp1251ToUtf8(view.pictureName));
        out.set("pictureNameAsWritten", view.pictureNameAsWritten);
        out.set("mark", view.phase == GamePhase::Ended ? val(texts::MarkText(view.mark)) : val::null());
        out.set("markNumber", view.mark);
        const char* problem = view.problem == GameProblem::QuestionFilesMissing ? "questionFilesMissing"
                              : view.problem == GameProblem::Error             ? "error"
                                                                                : "none";
        out.set("problem", problem);
        out.set("problemText", view.problemText);
        return out;
    }

private:
    QuizGame game_;
};

// Every text of the child's screen in one language, as the desktop shows it.
val Texts(const std::string& languageName)
{
    const Language language = LanguageOf(languageName);
    val out = val::object();
    // Each text as a std::string, which embind reads as UTF-8 (a bare char
    // pointer it would read as Latin-1).
    const auto set = [&out](const char* name, const std::string& text) { out.set(name, text); };
    set("applicationTitle", texts::kApplicationTitle);
    set("formCaption", texts::kFormCaption);
    set("programName", texts::kProgramName);
    set("version", texts::kVersion);
    set("begin", texts::BeginCaption(language));
    set("next", texts::NextCaption(language));
    set("invitation", texts::InvitationLine(language));
    set("author", texts::AuthorLine(language));
    set("town", texts::TownLine(language));
    set("year", texts::YearLine());
    set("webDomain", texts::WebDomain());
    set("webAddress", texts::WebAddress());
    set("questionFilesMissing", texts::kQuestionFilesMissing);
    set("pictureMissing", texts::kPictureMissing);
    set("wrongAnswers", texts::WrongAnswersSpoken(language, ""));
    set("rightAnswers", texts::RightAnswersSpoken(language, ""));
    set("questions", texts::QuestionsSpoken(language, ""));
    set("picture", texts::PictureSpoken(language));
    set("englishBox", texts::EnglishBoxSpoken());
    set("russianBox", texts::RussianBoxSpoken());
    set("rightOutcome", texts::RightOutcome(language));
    set("wrongOutcome", texts::WrongOutcome(language));
    set("theRightAnswer", texts::TheRightAnswer(language));
    set("playAgain", texts::PlayAgainCaption(language));
    return out;
}

std::string MarkSpoken(const std::string& language, int mark)
{
    return texts::MarkSpoken(LanguageOf(language), mark);
}

// The paths in a quiz that hold its question files ("ris/ven.ani"): the
// page finds a quiz among a folder's or an archive's files by them.
val QuestionFiles()
{
    val out = val::array();
    for (const std::string& path : QuestionFilesInQuiz())
        out.call<void>("push", path);
    return out;
}

// The error box's text for a message (UTF-8): the desktop's full-stop rule.
std::string ErrorBoxText(const std::string& message)
{
    return WithTerminatingPeriod(message);
}

// The most a question file may hold: the page refuses a larger one before
// keeping a quiz that could not be played.
double MaxFileBytes()
{
    return static_cast<double>(MemoryQuizSource::kMaxFileBytes);
}

}  // namespace
}  // namespace pelnora

EMSCRIPTEN_BINDINGS(pelnora)
{
    using namespace emscripten;
    using namespace pelnora;
    class_<WebQuiz>("Quiz").constructor<>().function("add", &WebQuiz::Add);
    class_<WebGame>("Game")
        .constructor<WebQuiz&>()
        .function("chooseLanguage", &WebGame::ChooseLanguage)
        .function("beginOrNext", &WebGame::BeginOrNext)
        .function("questionShown", &WebGame::QuestionShown)
        .function("answer", &WebGame::Answer)
        .function("playAgain", &WebGame::PlayAgain)
        .function("view", &WebGame::View)
        .function("pictureFile", &WebGame::PictureFile);
    function("texts", &Texts);
    function("markSpoken", &MarkSpoken);
    function("errorBoxText", &ErrorBoxText);
    function("questionFiles", &QuestionFiles);
    function("maxFileBytes", &MaxFileBytes);
}

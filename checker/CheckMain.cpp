// pelnora-check [FOLDER]: reads a quiz folder the way pelnora will and
// reports every fault, one line each. Exit status 0 with no error, 1 with an
// error, 2 when the folder cannot be read at all. Writes nothing.
#include "checker/CheckerTexts.h"
#include "checker/QuizChecker.h"
#include "platform/Fonts.h"
#include "quiz/CommandLine.h"
#include "quiz/QuizFolder.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kUsage =
    "Usage: pelnora-check [FOLDER]\n"
    "Checks the Pelnora quiz in FOLDER (the folder that holds ris, or ris itself;\n"
    "the current folder when none is given) the way pelnora reads it, and prints\n"
    "every fault as FILE:LINE: error|warning|note: what the child would see and\n"
    "how to mend it, then a summary.\n"
    "\n"
    "  error    the child meets a fault (a missing picture, a wrong count, ...)\n"
    "  warning  likely a slip (an answer wider than its button, ...)\n"
    "  note     worth knowing (a picture that is stretched, read as UTF-8, ...)\n"
    "\n"
    "Exit status: 0 no error, 1 an error was found, 2 the folder cannot be read.\n"
    "Messages are in Russian when the locale is Russian.\n";

}  // namespace

int main(int argc, char** argv)
{
    const pelnora::CommandLine line = pelnora::ParseCommandLine({argv + 1, argv + argc});
    if (const auto status = pelnora::AnswerWithoutRunning(line, "pelnora-check", kUsage))
        return *status;
    const pelnora::QuizFolderOpening opening = pelnora::OpenQuizFolder(line.folder);
    if (!opening.folder) {
        std::fprintf(stderr, "pelnora-check: %s\n", opening.problem.c_str());
        return 2;
    }

    // Answers are measured with the window's fonts, which needs no display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    pelnora::platform::InstallFontSubstitutions();  // the same fonts as the game

    const bool russian = pelnora::checker::RussianLocale();
    const pelnora::checker::CheckReport report = pelnora::checker::CheckQuiz(*opening.folder, russian);
    for (const auto& diagnostic : report.diagnostics)
        std::printf("%s\n", pelnora::checker::Format(diagnostic).c_str());
    using pelnora::checker::Severity;
    const int errors = report.Count(Severity::Error);
    std::printf("%s\n", pelnora::checker::Text(pelnora::checker::Say::Summary, russian,
                                               {std::to_string(errors), std::to_string(report.Count(Severity::Warning)),
                                                std::to_string(report.Count(Severity::Note))})
                            .c_str());
    return errors > 0 ? 1 : 0;
}

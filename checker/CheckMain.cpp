// pelnora-check [FOLDER]: reads a quiz folder the way pelnora will and
// reports every fault, one line each. Exit status 0 with no error, 1 with an
// error, 2 when the folder cannot be read at all. Writes nothing.
#include "checker/CheckerTexts.h"
#include "checker/QuizChecker.h"
#include "platform/RuntimeFolder.h"
#include "quiz/CommandLine.h"
#include "quiz/QuizFolder.h"

#include <QGuiApplication>

#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char* kUsage =
    "Usage: pelnora-check [-v] [FOLDER]\n"
    "Checks the Pelnora quiz in FOLDER (the folder that holds ris, or ris itself;\n"
    "the current folder when none is given) the way pelnora reads it, and prints\n"
    "every fault as FILE:LINE: error|warning|note: what the child would see and\n"
    "how to mend it, then a summary.\n"
    "\n"
    "  -v, --verbose  also note what is only worth knowing (a file read as UTF-8)\n"
    "\n"
    "  error    the child meets a fault (a missing picture, a wrong count, ...)\n"
    "  warning  likely a slip (an answer wider than its button, ...)\n"
    "  note     worth knowing (a picture that is stretched or enlarged, ...)\n"
    "\n"
    "Exit status: 0 no error, 1 an error was found, 2 the folder cannot be read.\n"
    "Messages are in Russian when the locale is Russian.\n";

void WriteLine(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    const pelnora::CommandLine line = pelnora::ParseCommandLine({argv + 1, argv + argc}, {{"--verbose", "-v"}});
    if (const auto status = pelnora::AnswerWithoutRunning(line, "pelnora-check", kUsage))
        return *status;
    const pelnora::QuizFolderOpening opening = pelnora::OpenQuizFolder(line.folder);
    if (!opening.folder) {
        std::fprintf(stderr, "pelnora-check: %s\n", opening.problem.c_str());
        return 2;
    }

    // Answers are measured with the window's fonts, which needs no display,
    // whatever platform the desktop asks for.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // It writes nothing: not even the runtime folder Qt would make.
    pelnora::platform::PointQtAtAPrivateRuntimeFolder();
    QGuiApplication application(argc, argv);

    const bool russian = pelnora::checker::RussianLocale();
    const pelnora::checker::CheckReport report =
        pelnora::checker::CheckQuiz(*opening.folder, {.russian = russian, .verbose = line.Has("--verbose")});
    for (const auto& diagnostic : report.diagnostics)
        WriteLine(pelnora::checker::Format(diagnostic));
    using pelnora::checker::Severity;
    const int errors = report.Count(Severity::Error);
    WriteLine(pelnora::checker::Summary(report, russian));
    // A report that did not arrive is no report: say so, and fail.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "pelnora-check: cannot write the report: %s\n", std::strerror(errno));
        return 2;
    }
    if (report.unreadable)
        return 2;
    return errors > 0 ? 1 : 0;
}

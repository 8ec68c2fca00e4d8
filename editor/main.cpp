// pelnora-edit [FOLDER]: makes and edits Pelnora quizzes.
#include "editor/EditorWindow.h"
#include "platform/RuntimeFolder.h"
#include "quiz/CommandLine.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>

namespace {

// The help text handed to AnswerWithoutRunning together with the program name.
constexpr const char* kUsage =
    "Usage: pelnora-edit [FOLDER]\n"
    "Makes and edits a Pelnora picture quiz: with FOLDER (the folder that holds\n"
    "ris, or ris itself) that quiz, without it a start page with a new quiz, an\n"
    "open quiz and the recent ones. Pictures are added from files (drop them on\n"
    "the window), pasted or chosen, cropped to a square and saved as JPEG; the\n"
    "quiz checker's findings show as you type.\n"
    "\n"
    "Keys: Ctrl+N new, Ctrl+O open, Ctrl+S save, Ctrl+I add pictures, Ctrl+V paste\n"
    "a picture, Delete delete the question, Alt+Up/Alt+Down move it, Ctrl+Z undo,\n"
    "Ctrl+Shift+Z or Ctrl+Y redo, F5 save and play, Ctrl+Q quit.\n"
    "\n"
    "  -h, --help   print this help and exit\n"
    "  --version    print the version and exit\n";

}  // namespace

int main(int argc, char** argv)
{
    // argv[0] is skipped. The parsed line decides whether the program only answers and exits,
    // before any Qt object exists.
    const pelnora::CommandLine line = pelnora::ParseCommandLine({argv + 1, argv + argc});
    // A status is present only when the program should answer without running, and that status is
    // returned.
    if (const auto status = pelnora::AnswerWithoutRunning(line, "pelnora-edit", kUsage))
        return *status;
    // Done before the QApplication is constructed.
    pelnora::platform::PointQtAtAnExistingRuntimeFolder();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelnora Quiz Editor"));
    QTranslator translator;
    // Looks in the :/i18n resources for a pelnora-edit_ file matching the locale; without one, the
    // untranslated texts stay.
    if (translator.load(QLocale(), QStringLiteral("pelnora-edit"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QApplication::installTranslator(&translator);

    pelnora::editor::EditorWindow window;
    // Without a folder the window opens as it is built.
    if (!line.folder.empty())
        window.OpenQuiz(QString::fromStdString(line.folder));
    window.show();
    const int status = QApplication::exec();
    // A photo or a quiz still being read (a hung network share) does not
    // keep the program alive after its window closed.
    if (window.Adding() || window.Document().Reading())
        std::_Exit(status);
    return status;
}

/*
 * Starts the picture quiz from the command line. It parses the options and answers requests that
 * need no window, such as help and version. It then opens the quiz folder named on the line, or
 * lets the user choose one, and shows the quiz window with the full-screen and read-aloud
 * settings. A folder given on the line is checked before any application object exists, so a bad
 * one ends the program with status 2.
 */
#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/ScreenReader.h"
#include "platform/Speech.h"
#include "quiz/CommandLine.h"
#include "quiz/Preferences.h"
#include "quiz/QuizFolder.h"
#include "window/ChooseQuiz.h"
#include "window/QuizWindow.h"
#include "window/Texts.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr const char* kUsage =
    "Usage: pelnora [OPTION]... [FOLDER]\n"
    "Starts the Pelnora picture quiz on the quiz in FOLDER: the folder that holds\n"
    "ris, or ris itself (the current folder when none is given).\n"
    "\n"
    "A quiz is the folder ris with two question files, ven.ani (English) and\n"
    "vru.ani (Russian), and one JPEG picture per question. Line 1 of a question\n"
    "file is the number of questions; then each question takes five lines: its\n"
    "picture's name (without .jpg), the right answer and three wrong answers.\n"
    "Check a quiz with pelnora-check FOLDER before a child plays it.\n"
    "\n"
    "  --choose       choose the quiz folder in a folder chooser first\n"
    "  --full-screen  play on the whole screen, everything drawn larger\n"
    "  --read-aloud   read the buttons and answers aloud (needs speech-dispatcher)\n"
    "  -h, --help     print this help and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "Keys in the window:\n"
    "  1 to 4         press answer button 1 to 4\n"
    "  Enter          Next\n"
    "  F2             read-aloud on or off (remembered for the next start)\n"
    "  F5             play the same quiz again from its first question\n"
    "  F11            full screen on or off (Esc leaves it)\n"
    "  Ctrl+O         open another quiz folder (before Begin)\n"
    "  Ctrl+Q         close the window\n"
    "\n"
    "Exit status: 0, or 2 when FOLDER cannot be opened.\n";

// Told on standard error, and in a box when there is a screen to show it on.
int RefuseFolder(int argc, char** argv, const std::string& problem)
{
    std::fprintf(stderr, "pelnora: %s\n", problem.c_str());
    // An application object is made only when a display variable is set, just to show the box.
    // Without a screen, standard error is the only report.
    if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) {
        pelnora::platform::Application application(argc, argv);
        pelnora::platform::InitializePlatform(pelnora::texts::kApplicationTitle);
        pelnora::platform::Desktop().ShowErrorBox(pelnora::platform::ApplicationTitle(), problem);
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const pelnora::CommandLine line =
        pelnora::ParseCommandLine({argv + 1, argv + argc}, {{"--choose", ""}, {"--full-screen", ""}, {"--read-aloud", ""}});
    // When a status comes back, the program exits with it and no window opens.
    if (const auto status = pelnora::AnswerWithoutRunning(line, "pelnora", kUsage))
        return *status;
    std::optional<pelnora::QuizFolder> folder;
    // With --choose the folder is opened later, in the chooser, after the platform is set up.
    if (!line.Has("--choose")) {
        pelnora::QuizFolderOpening opening = pelnora::OpenQuizFolder(line.folder);
        if (!opening.folder)
            return RefuseFolder(argc, argv, opening.problem);
        folder = std::move(opening.folder);
    }

    pelnora::platform::Application application(argc, argv);
    // Asked for, or left on with F2 last time (settings are read once the
    // application exists): the speech service starts, cold it takes
    // seconds, while the window is made.
    const bool readAloudAsked = line.Has("--read-aloud");
    const bool readAloudRemembered = pelnora::Preferences::ReadAloud();
    std::unique_ptr<pelnora::platform::Speaker> speaker;
    if (readAloudAsked || readAloudRemembered)
        speaker = pelnora::platform::MakeDesktopSpeaker();
    // This must come before the chooser and the window, which use the platform's title and
    // settings.
    pelnora::platform::InitializePlatform(pelnora::texts::kApplicationTitle);
    if (!folder) {
        folder = pelnora::ChooseQuizFolder();
        // Cancelling the chooser ends the program normally, with status 0.
        if (!folder)
            return 0;  // cancelled: nothing to play
    }
    pelnora::QuizWindow window(std::move(*folder));
    window.SetFullScreen(line.Has("--full-screen"));
    // A running screen reader already speaks: then only when asked for.
    const bool readAloud = readAloudAsked || (readAloudRemembered && !pelnora::platform::ScreenReaderRunning());
    // Reading aloud needs a speaker object, so the speaker is handed over only when one was made.
    if (readAloud && speaker)
        window.UseSpeaker(std::move(speaker));
    window.SetReadAloud(readAloud);
    window.Show();
    return QApplication::exec();
}

/*
 * Checks how QuizDocument reads and writes a quiz folder whose ris subfolder holds the English and
 * Russian question files and the pictures. Each test works in its own TempFolder, usually on a
 * copy of the sample quiz. It loads or creates a document, edits its questions, saves, and then
 * compares raw file bytes. FirstQuestion plays the saved quiz through QuizGame, so a save counts
 * only if the game itself can still read it. One test also runs the separate checker tool on a new
 * quiz and expects it to report nothing.
 */
#include "TempFolder.h"
#include "engine/QuizGame.h"
#include "platform/JpegDecoder.h"
#include "platform/JpegEncoder.h"
#include "quiz/QuizDocument.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pelnora {
namespace {

namespace fs = std::filesystem;

using testing::FileBytes;

void CopySample(const testing::TempFolder& dir)
{
    // Copies the whole sample ris tree, so a test edits and overwrites a copy and the sample
    // itself is never touched.
    fs::copy(fs::path(PELNORA_SAMPLE) / "ris", dir / "ris", fs::copy_options::recursive);
}

// Played through the game's own rules: the first question's captions.
std::array<std::string, 4> FirstQuestion(const fs::path& quiz, Language language)
{
    QuizGame game(quiz);
    game.ChooseLanguage(language);
    game.BeginOrNext();
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void; problemText explains a failure.
    EXPECT_EQ(game.View().problem, GameProblem::None) << game.View().problemText;
    auto captions = game.View().captions;
    // Sorted, so the result is the same whatever order the game shows the four answers in.
    std::sort(captions.begin(), captions.end());
    return captions;
}

TEST(QuizDocument, OpenedAndSavedUnchangedTheSampleStaysByteForByte)
{
    testing::TempFolder dir;
    CopySample(dir);
    const std::string english = FileBytes(dir / "ris/ven.ani");
    const std::string russian = FileBytes(dir / "ris/vru.ani");
    // Load takes the quiz folder, the parent of ris, not ris itself.
    QuizDocument document = QuizDocument::Load(dir.Path());
    ASSERT_EQ(document.questions.size(), 12u);
    EXPECT_EQ(document.questions[0].picture, "owl");
    EXPECT_EQ(document.questions[0].english[0], "Owl");
    EXPECT_EQ(document.questions[0].russian[0], QString::fromUtf8("Сова"));
    // With no edits and no options, the saved files must equal the bytes read before loading, line
    // endings and encoding included.
    document.Save(dir.Path());
    EXPECT_EQ(FileBytes(dir / "ris/ven.ani"), english);
    EXPECT_EQ(FileBytes(dir / "ris/vru.ani"), russian);
}

// A quiz from Windows stays Windows-1251, so older copies still play it.
TEST(QuizDocument, AWindows1251QuizStaysWindows1251)
{
    testing::TempFolder dir;
    CopySample(dir);
    QuizDocument document = QuizDocument::Load(dir.Path());
    // One caption is changed and the last of the 12 questions dropped, so both files must be
    // rewritten with the count 11.
    document.questions[0].russian[0] = QString::fromUtf8("Филин");
    document.questions.pop_back();
    document.Save(dir.Path());
    const std::string russian = FileBytes(dir / "ris/vru.ani");
    EXPECT_EQ(russian.substr(0, 4), "11\r\n");  // the count follows the questions
    EXPECT_NE(russian.find("\xD4\xE8\xEB\xE8\xED\r\n"), std::string::npos);  // "Филин" in Windows-1251
    EXPECT_EQ(russian.find("\xD0"), std::string::npos);                     // and no UTF-8
    const auto captions = FirstQuestion(dir.Path(), Language::Russian);
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Филин"), captions.end());
    // The English file is rewritten too, so both files carry the same count after one question is
    // removed.
    EXPECT_EQ(FileBytes(dir / "ris/ven.ani").substr(0, 4), "11\r\n");
}

// A new quiz: UTF-8 with CR LF, its pictures baseline JPEGs the game shows,
// playable by the game's own reader, and clean for the checker.
TEST(QuizDocument, ANewQuizIsWrittenAsTheGameReadsIt)
{
    testing::TempFolder dir;
    // An empty document; its questions and pictures come only from what the loop adds.
    QuizDocument document = QuizDocument::New();
    QuizSaveOptions options;
    for (const char* animal : {"Big Owl!", "Fox"}) {
        EditedQuestion question;
        question.english = {animal, "Cat", "Dog", "Cow"};
        question.russian = {QString::fromUtf8("Сова"), QString::fromUtf8("Кот"), QString::fromUtf8("Пёс"),
                            QString::fromUtf8("Корова")};
        // Asked for before the question is pushed and before ris exists: "Big Owl!" gives
        // "big-owl" and "Fox" gives "fox", as the expected file bytes below show.
        question.picture = QString::fromStdString(document.FreePictureName(question.english[0], dir / "ris"));
        QImage picture(464, 464, QImage::Format_RGB32);
        picture.fill(qRgb(30, 120, 200));
        options.pictures.push_back(
            {question.picture.toStdString() + ".jpg", [jpeg = platform::EncodeJpeg(picture)] { return jpeg; }});
        document.questions.push_back(question);
    }
    EXPECT_EQ(document.questions[0].picture, "big-owl");
    EXPECT_EQ(document.Save(dir.Path(), options), QuizDocument::SaveStop::None);
    // After the count line, each question is its picture name followed by its four captions in the
    // order entered, every line ended by CR LF.
    EXPECT_EQ(FileBytes(dir / "ris/ven.ani"), "2\r\nbig-owl\r\nBig Owl!\r\nCat\r\nDog\r\nCow\r\nfox\r\nFox\r\nCat\r\nDog\r\nCow\r\n");
    EXPECT_NE(FileBytes(dir / "ris/vru.ani").find("\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0\r\n"), std::string::npos);
    platform::JpegFacts facts;
    // Asked to decode at half size, the facts still report the file's stored size, 464 x 464, and
    // whether it is progressive.
    platform::DecodeJpegFile((dir / "ris/big-owl.jpg").string(), QSize(232, 232), &facts);
    EXPECT_EQ(facts.size, QSize(464, 464));
    EXPECT_FALSE(facts.progressive);
    EXPECT_EQ(FirstQuestion(dir.Path(), Language::English), (std::array<std::string, 4>{"Big Owl!", "Cat", "Cow", "Dog"}));

    // The checker's error output is merged into the pipe, and the folder path is single-quoted for
    // the shell.
    FILE* pipe = ::popen((std::string(PELNORA_CHECK) + " '" + dir.Path().string() + "' 2>&1").c_str(), "r");
    char report[4096] = {};
    // At most 4095 bytes are read, so the buffer keeps its closing zero; got gives the exact
    // length for the string.
    const std::size_t got = std::fread(report, 1, sizeof report - 1, pipe);
    // pclose returns a wait status, which WEXITSTATUS turns into the checker's exit code.
    const int status = ::pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 0) << std::string(report, got);
    EXPECT_EQ(std::string(report, got), "0 errors, 0 warnings, 0 notes\n");
}

// A save that fails mid-way leaves the old quiz whole, and no stray file.
// The editor reads only what the game reads: a ris that is a link is the
// quiz's own, a question file linked out of the quiz is refused.
TEST(QuizDocument, ReadsOnlyInsideTheQuiz)
{
    testing::TempFolder disk;
    disk.Write("pictures/ven.ani", "1\r\nowl\r\nOwl\r\nFox\r\nBear\r\nHare\r\n");
    disk.Write("pictures/vru.ani", "1\r\n");
    disk.Write("secret.txt", "1\r\nkey\r\nsecret\r\nb\r\nc\r\nd\r\n");
    std::filesystem::create_directories(disk / "quiz");
    // ris is a link to a folder outside quiz; loading through it still yields the one question in
    // pictures/ven.ani.
    std::filesystem::create_directory_symlink(disk / "pictures", disk / "quiz/ris");
    EXPECT_EQ(QuizDocument::Load(disk / "quiz").questions.size(), 1u);

    std::filesystem::remove(disk / "pictures/vru.ani");
    // Now the Russian file inside the linked folder is itself a link to a file outside both
    // folders, which Load must refuse with a runtime_error.
    std::filesystem::create_symlink(disk / "secret.txt", disk / "pictures/vru.ani");
    try {
        QuizDocument::Load(disk / "quiz");
        // Reached only if Load returned normally.
        FAIL() << "read a file outside the quiz";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("outside the quiz folder"), std::string::npos) << error.what();
    }
}

TEST(QuizDocument, AFailedSaveLeavesTheOldQuizWhole)
{
    testing::TempFolder dir;
    CopySample(dir);
    const std::string english = FileBytes(dir / "ris/ven.ani");
    QuizDocument document = QuizDocument::Load(dir.Path());
    document.questions[0].english[1] = "Eagle";
    // Stands in for the low-level write: it writes only half the bytes, sets errno to ENOSPC and
    // returns false whatever write did, so Save meets a failure partway through a file.
    const auto halfThenFail = [](int descriptor, const std::string& bytes) {
        const ssize_t wrote = ::write(descriptor, bytes.data(), bytes.size() / 2);
        errno = ENOSPC;
        return wrote < 0 && false;
    };
    QuizSaveOptions failing;
    failing.write = halfThenFail;
    EXPECT_THROW(document.Save(dir.Path(), failing), std::runtime_error);
    // The failed save must leave the English file exactly as it was before loading.
    EXPECT_EQ(FileBytes(dir / "ris/ven.ani"), english);
    // No leftover file whose name starts with a dot may remain in the quiz folder or in ris after
    // the failure.
    for (const fs::path& folder : {dir.Path(), dir / "ris"}) {
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }
    // Default options use the real write, so the same edit now reaches the file.
    document.Save(dir.Path());  // and a later save goes through
    EXPECT_NE(FileBytes(dir / "ris/ven.ani").find("Eagle"), std::string::npos);
}

TEST(QuizDocument, PictureNamesAreSafeAndFree)
{
    testing::TempFolder dir;
    // Only the file's existence matters: with owl.jpg taken, "Owl" becomes "owl-2".
    dir.Write("ris/owl.jpg", "x");
    QuizDocument document = QuizDocument::New();
    EXPECT_EQ(document.FreePictureName("Owl", dir / "ris"), "owl-2");
    // Outer spaces go, an inner run of spaces becomes one hyphen, brackets are dropped and letters
    // lowercased.
    EXPECT_EQ(document.FreePictureName("  Grey  wolf (big) ", dir / "ris"), "grey-wolf-big");
    // An all-Cyrillic caption gives the fallback name "picture".
    EXPECT_EQ(document.FreePictureName(QString::fromUtf8("Ёжик"), dir / "ris"), "picture");
    // The dots and slashes are dropped, leaving "etc" as a plain name inside ris.
    EXPECT_EQ(document.FreePictureName("../../etc", dir / "ris"), "etc");
}

}  // namespace
}  // namespace pelnora

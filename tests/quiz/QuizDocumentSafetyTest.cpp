// What a save must never do to a parent's quiz: lose questions, mix an old
// and a new file after a crash, overwrite another program's change, drop a
// file's own picture names, lose letters silently, or write through a link.
#include "TempFolder.h"
#include "engine/QuestionBlocks.h"
#include "engine/QuestionFile.h"
#include "engine/QuizGame.h"
#include "platform/JpegEncoder.h"
#include "quiz/QuizDocument.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace pelnora {
namespace {

namespace fs = std::filesystem;

using testing::FileBytes;

void CopySample(const fs::path& quiz)
{
    fs::create_directories(quiz);
    fs::copy(fs::path(PELNORA_SAMPLE) / "ris", quiz / "ris", fs::copy_options::recursive);
}

// How many questions the game asks from the file, read by its own reader.
int QuestionsAsked(const fs::path& file)
{
    QuestionFile reader;
    reader.Open(file);
    ReadQuestionCount(reader);
    int asked = 0;
    while (ReadQuestionBlock(reader))
        ++asked;
    return asked;
}

// Names beginning with a dot in the quiz folder or its ris: what a save left.
std::vector<std::string> Leftovers(const fs::path& quiz)
{
    std::vector<std::string> found;
    for (const fs::path& folder : {quiz, quiz / "ris"}) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            if (entry.path().filename().string().front() == '.')
                found.push_back(entry.path().string());
        }
    }
    return found;
}

QuizPictureFile BluePicture(const std::string& name)
{
    QImage picture(464, 464, QImage::Format_RGB32);
    picture.fill(qRgb(30, 120, 200));
    return {name, [jpeg = platform::EncodeJpeg(picture)] { return jpeg; }};
}

TEST(QuizDocumentSafety, QuestionsAfterAnEmptyPictureLineAreKept)
{
    testing::TempFolder dir;
    CopySample(dir.Path());
    // A stray empty line after question 2: the game asks 2 of 12.
    std::string english = FileBytes(dir / "ris/ven.ani");
    std::size_t third = 0;
    for (int line = 0; line < 11; ++line)
        third = english.find('\n', third) + 1;
    english.insert(third, "\r\n");
    dir.Write("ris/ven.ani", english);
    ASSERT_EQ(QuestionsAsked(dir / "ris/ven.ani"), 2);

    QuizDocument document = QuizDocument::Load(dir.Path());
    ASSERT_EQ(document.questions.size(), 12u);
    EXPECT_EQ(document.EmptyLineAt(Language::English), std::optional<std::size_t>(2));
    EXPECT_EQ(document.EmptyLineAt(Language::Russian), std::nullopt);
    EXPECT_EQ(document.questions[11].english[0], "Elephant");
    EXPECT_EQ(document.questions[11].picture, "elephant");

    document.questions[0].english[1] = "Eagle";
    ASSERT_EQ(document.Save(dir.Path()), QuizDocument::SaveStop::None);
    const QuizDocument again = QuizDocument::Load(dir.Path());
    ASSERT_EQ(again.questions.size(), 12u);  // nothing after the line was dropped
    EXPECT_EQ(again.questions[11].english[0], "Elephant");
    EXPECT_EQ(again.EmptyLineAt(Language::English), std::optional<std::size_t>(2));
    EXPECT_EQ(QuestionsAsked(dir / "ris/ven.ani"), 2);  // and the game reads what it read before

    // Removing the line lets the game ask them all.
    document.SetEmptyLineAt(Language::English, std::nullopt);
    ASSERT_EQ(document.Save(dir.Path()), QuizDocument::SaveStop::None);
    EXPECT_EQ(QuestionsAsked(dir / "ris/ven.ani"), 12);
}

// Killed at every file-system step of a save, the quiz on disk is wholly
// the old or wholly the new one, and the next open leaves nothing behind.
TEST(QuizDocumentSafety, AKillAtAnyStepOfASaveLeavesOneWholeQuiz)
{
    testing::TempFolder dir;
    const auto edit = [](QuizDocument& document, QuizSaveOptions& options) {
        EditedQuestion added;
        added.picture = "blue";
        added.english = {"Blue", "Red", "Green", "Black"};
        added.russian = {QString::fromUtf8("Синий"), QString::fromUtf8("Красный"), QString::fromUtf8("Зелёный"),
                         QString::fromUtf8("Чёрный")};
        document.questions.push_back(added);
        document.questions[0].english[1] = "Eagle";
        options.pictures.push_back(BluePicture("blue.jpg"));
    };
    // The new quiz, saved once without a kill, to compare with.
    CopySample(dir / "whole");
    std::string newEnglish;
    std::string newRussian;
    {
        QuizDocument document = QuizDocument::Load(dir / "whole");
        QuizSaveOptions options;
        edit(document, options);
        ASSERT_EQ(document.Save(dir / "whole", options), QuizDocument::SaveStop::None);
        newEnglish = FileBytes(dir / "whole/ris/ven.ani");
        newRussian = FileBytes(dir / "whole/ris/vru.ani");
    }
    const std::string oldEnglish = FileBytes(fs::path(PELNORA_SAMPLE) / "ris/ven.ani");
    const std::string oldRussian = FileBytes(fs::path(PELNORA_SAMPLE) / "ris/vru.ani");
    ASSERT_NE(newEnglish, oldEnglish);

    std::set<std::string> stepsSeen;
    int finishedAt = -1;
    for (int stop = 0; stop < 200 && finishedAt < 0; ++stop) {
        const fs::path quiz = dir / ("kill-" + std::to_string(stop));
        CopySample(quiz);
        QuizDocument document = QuizDocument::Load(quiz);
        QuizSaveOptions options;
        edit(document, options);
        int step = 0;
        std::string stepName;
        options.step = [&](const std::string& name) {
            stepName = name;
            if (step++ == stop)
                ::raise(SIGKILL);
        };
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                document.Save(quiz, options);
            } catch (...) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
            finishedAt = stop;
        } else {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        }
        const std::string english = FileBytes(quiz / "ris/ven.ani");
        const std::string russian = FileBytes(quiz / "ris/vru.ani");
        const bool wholeOld = english == oldEnglish && russian == oldRussian && !fs::exists(quiz / "ris/blue.jpg");
        const bool wholeNew = english == newEnglish && russian == newRussian && fs::exists(quiz / "ris/blue.jpg");
        EXPECT_TRUE(wholeOld || wholeNew) << "killed before step " << stop;
        EXPECT_TRUE(fs::exists(quiz / "ris/owl.jpg")) << "killed before step " << stop;
        // The next open tidies up what the killed save left.
        QuizDocument::Load(quiz);
        EXPECT_EQ(Leftovers(quiz), std::vector<std::string>{}) << "killed before step " << stop;
        fs::remove_all(quiz);
    }
    // Every link, both question files, the picture and the swap were steps.
    EXPECT_GT(finishedAt, 15);
}

TEST(QuizDocumentSafety, AFileChangedOnDiskSinceOpeningIsNotOverwritten)
{
    testing::TempFolder dir;
    CopySample(dir.Path());
    QuizDocument document = QuizDocument::Load(dir.Path());
    // Another program adds a question to the English file.
    const std::string changed = "13" + FileBytes(dir / "ris/ven.ani").substr(2) + "owl\r\nOwl\r\nA\r\nB\r\nC\r\n";
    dir.Write("ris/ven.ani", changed);
    EXPECT_EQ(document.ChangedOnDisk(), std::vector<Language>{Language::English});
    document.questions[0].english[1] = "Eagle";
    EXPECT_EQ(document.Save(dir.Path()), QuizDocument::SaveStop::ChangedOnDisk);
    EXPECT_EQ(FileBytes(dir / "ris/ven.ani"), changed);
    // Told to, it overwrites; after that the file is its own again.
    QuizSaveOptions overwrite;
    overwrite.overwriteChangesOnDisk = true;
    EXPECT_EQ(document.Save(dir.Path(), overwrite), QuizDocument::SaveStop::None);
    EXPECT_EQ(document.ChangedOnDisk(), std::vector<Language>{});
    EXPECT_EQ(QuestionsAsked(dir / "ris/ven.ani"), 12);
}

TEST(QuizDocumentSafety, ANewQuizIsNotSavedOverAnotherWithoutBeingTold)
{
    testing::TempFolder dir;
    CopySample(dir / "other");
    const std::string english = FileBytes(dir / "other/ris/ven.ani");
    QuizDocument document = QuizDocument::New();
    document.questions.push_back({"blue", {}, {"Blue", "Red", "Green", "Black"}, {"a", "b", "c", "d"}, {}, {}});
    QuizSaveOptions options;
    options.pictures.push_back(BluePicture("blue.jpg"));
    EXPECT_EQ(document.Save(dir / "other", options), QuizDocument::SaveStop::AnotherQuizThere);
    EXPECT_EQ(FileBytes(dir / "other/ris/ven.ani"), english);
    EXPECT_FALSE(fs::exists(dir / "other/ris/blue.jpg"));
    // An empty folder is no other quiz; the quiz's own folder neither.
    EXPECT_EQ(document.Save(dir / "empty", options), QuizDocument::SaveStop::None);
    EXPECT_EQ(document.Save(dir / "empty", options), QuizDocument::SaveStop::None);
    options.replaceAnotherQuiz = true;
    EXPECT_EQ(document.Save(dir / "other", options), QuizDocument::SaveStop::None);
    EXPECT_EQ(QuestionsAsked(dir / "other/ris/ven.ani"), 1);
    EXPECT_TRUE(fs::exists(dir / "other/ris/owl.jpg"));  // its pictures are not deleted
}

TEST(QuizDocumentSafety, EachFileKeepsItsOwnPictureNames)
{
    testing::TempFolder dir;
    CopySample(dir.Path());
    std::string russian = FileBytes(dir / "ris/vru.ani");
    russian.replace(russian.find("owl\r\n"), 5, "owl2\r\n");
    dir.Write("ris/vru.ani", russian);
    QuizDocument document = QuizDocument::Load(dir.Path());
    EXPECT_EQ(document.questions[0].picture, "owl");
    EXPECT_EQ(document.questions[0].russianPicture, "owl2");
    document.questions[1].english[1] = "Eagle";
    ASSERT_EQ(document.Save(dir.Path()), QuizDocument::SaveStop::None);
    EXPECT_EQ(FileBytes(dir / "ris/vru.ani"), russian);  // the Russian file did not change
    EXPECT_NE(FileBytes(dir / "ris/ven.ani").find("owl\r\nOwl\r\n"), std::string::npos);
}

TEST(QuizDocumentSafety, LettersWindows1251LacksAreNotLostSilently)
{
    testing::TempFolder dir;
    CopySample(dir.Path());
    QuizDocument document = QuizDocument::Load(dir.Path());
    ASSERT_TRUE(document.Windows1251(Language::Russian));
    document.questions[0].russian[1] = QString::fromUtf8("Café Müller 🦉");
    EXPECT_EQ(document.LostLetters(Language::Russian), QString::fromUtf8("éü🦉"));
    EXPECT_EQ(document.LostLetters(Language::English), QString());
    const std::string before = FileBytes(dir / "ris/vru.ani");
    EXPECT_EQ(document.Save(dir.Path()), QuizDocument::SaveStop::WouldLoseLetters);
    EXPECT_EQ(FileBytes(dir / "ris/vru.ani"), before);
    document.WriteAsUtf8(Language::Russian);
    ASSERT_EQ(document.Save(dir.Path()), QuizDocument::SaveStop::None);
    const QuizDocument again = QuizDocument::Load(dir.Path());
    EXPECT_EQ(again.questions[0].russian[1], QString::fromUtf8("Café Müller 🦉"));
    EXPECT_EQ(again.questions[0].russian[0], QString::fromUtf8("Сова"));
    EXPECT_EQ(again.questions[1].russian[0], QString::fromUtf8("Ёжик"));
}

TEST(QuizDocumentSafety, LinksAreNeverWrittenThrough)
{
    testing::TempFolder dir;
    // A question file that links out of the quiz is refused, as the game refuses it.
    CopySample(dir / "out");
    dir.Write("elsewhere.ani", FileBytes(dir / "out/ris/ven.ani"));
    fs::remove(dir / "out/ris/ven.ani");
    fs::create_symlink(dir / "elsewhere.ani", dir / "out/ris/ven.ani");
    EXPECT_THROW(QuizDocument::Load(dir / "out"), std::runtime_error);

    // One that links inside is replaced by the saved file; its target stays.
    CopySample(dir / "in");
    fs::rename(dir / "in/ris/ven.ani", dir / "in/ris/shared.ani");
    fs::create_symlink("shared.ani", dir / "in/ris/ven.ani");
    const std::string shared = FileBytes(dir / "in/ris/shared.ani");
    QuizDocument inside = QuizDocument::Load(dir / "in");
    inside.questions[0].english[1] = "Eagle";
    ASSERT_EQ(inside.Save(dir / "in"), QuizDocument::SaveStop::None);
    EXPECT_EQ(FileBytes(dir / "in/ris/shared.ani"), shared);
    EXPECT_FALSE(fs::is_symlink(dir / "in/ris/ven.ani"));
    EXPECT_NE(FileBytes(dir / "in/ris/ven.ani").find("Eagle"), std::string::npos);

    // A ris the parent made a link to a real folder: saved in that folder, the link kept.
    fs::create_directories(dir / "linked");
    CopySample(dir / "store");
    fs::create_symlink(dir / "store/ris", dir / "linked/ris");
    QuizDocument linked = QuizDocument::Load(dir / "linked");
    linked.questions[0].english[1] = "Eagle";
    ASSERT_EQ(linked.Save(dir / "linked"), QuizDocument::SaveStop::None);
    EXPECT_TRUE(fs::is_symlink(dir / "linked/ris"));
    EXPECT_NE(FileBytes(dir / "store/ris/ven.ani").find("Eagle"), std::string::npos);
    EXPECT_EQ(Leftovers(dir / "store"), std::vector<std::string>{});
}

TEST(QuizDocumentSafety, ASavedFileKeepsItsPermissionsAndLongAnswersMakeShortNames)
{
    testing::TempFolder dir;
    CopySample(dir.Path());
    fs::permissions(dir / "ris/ven.ani", fs::perms::owner_read | fs::perms::owner_write);
    QuizDocument document = QuizDocument::Load(dir.Path());
    document.questions[0].english[1] = "Eagle";
    ASSERT_EQ(document.Save(dir.Path()), QuizDocument::SaveStop::None);
    EXPECT_EQ(fs::status(dir / "ris/ven.ani").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const std::string name = document.FreePictureName(QString(300, u'a'), dir / "ris");
    EXPECT_LE(name.size(), 60u);
    const std::string next = document.FreePictureName(QString(300, u'a'), dir / "ris", {name});
    EXPECT_NE(next, name);
    EXPECT_LE(next.size(), 64u);
}

}  // namespace
}  // namespace pelnora

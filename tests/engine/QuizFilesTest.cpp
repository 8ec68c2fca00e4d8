/*
 * Checks where question files live and what counts as inside a quiz. QuestionFilePath builds
 * ris/ven.ani or ris/vru.ani by language, and FileExists accepts regular files only. QuizBoundary
 * resolves the named folder and its ris to their real places and holds a path only if its real
 * place lies within them. PicturePlaceOf splits a picture name into folders and a .jpg file name,
 * or refuses it.
 */
#include "TempFolder.h"
#include "engine/QuizFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace pelnora {
namespace {

TEST(QuizFiles, QuestionFilesLiveInThePictureFolder)
{
    EXPECT_EQ(QuestionFilePath("quiz", Language::English), "quiz/ris/ven.ani");
    EXPECT_EQ(QuestionFilePath("quiz", Language::Russian), "quiz/ris/vru.ani");
}

TEST(QuizFiles, OnlyARegularFileExists)
{
    testing::TempFolder dir;
    dir.Write("ris/ven.ani", "1\n");
    std::filesystem::create_directories(dir / "ris/vru.ani");
    EXPECT_TRUE(FileExists(dir / "ris/ven.ani"));
    EXPECT_FALSE(FileExists(dir / "ris/vru.ani"));
    EXPECT_FALSE(FileExists(dir / "ris/absent.ani"));
}

// The folder the parent names and a ris that is a link are the parent's
// choice: their real places bound the quiz. Links inside that lead out of
// them are refused.
TEST(QuizFiles, TheQuizBoundaryIsWhatTheParentChose)
{
    namespace fs = std::filesystem;
    testing::TempFolder disk;
    disk.Write("pictures/ven.ani", "1\n");
    disk.Write("pictures/vru.ani", "1\n");
    disk.Write("pictures/owl.jpg", "x");
    disk.Write("secret/key.jpg", "x");
    disk.Write("quiz/ris/ven.ani", "1\n");
    disk.Write("quiz/ris/vru.ani", "1\n");
    fs::create_directories(disk / "linked");
    // The links made here: ris under linked points at pictures, named points at quiz, and key.jpg
    // in both picture folders points into secret.
    fs::create_directory_symlink(disk / "pictures", disk / "linked/ris");  // ris is a link
    fs::create_directory_symlink(disk / "quiz", disk / "named");          // the named folder is a link
    fs::create_symlink(disk / "secret/key.jpg", disk / "pictures/key.jpg");
    fs::create_symlink(disk / "secret/key.jpg", disk / "quiz/ris/key.jpg");
    fs::create_symlink(disk / "pictures/owl.jpg", disk / "quiz/ris/owl.jpg");

    struct Case {
        const char* quiz;
        const char* file;
        bool inside;
    };
    const Case cases[] = {
        {"linked", "ris/ven.ani", true},
        {"linked", "ris/owl.jpg", true},
        {"linked", "ris/key.jpg", false},  // a link inside leading out
        {"named", "ris/ven.ani", true},
        {"named", "ris/key.jpg", false},
        {"quiz", "ris/owl.jpg", false},    // to another quiz's pictures
        {"quiz", "../secret/key.jpg", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuizBoundary(disk / c.quiz).Holds(disk / c.quiz / c.file), c.inside) << c.quiz << "/" << c.file;
    EXPECT_TRUE(QuestionFileUsable(disk / "linked", Language::Russian));
    EXPECT_TRUE(QuestionFileUsable(disk / "named", Language::English));

    // Swapping ven.ani for a link into secret makes the question file unusable, though a file of
    // that name is still there.
    fs::remove(disk / "pictures/ven.ani");
    fs::create_symlink(disk / "secret/key.jpg", disk / "pictures/ven.ani");
    EXPECT_FALSE(QuestionFileUsable(disk / "linked", Language::English));
}

TEST(QuizFiles, PictureNamesStayInsideThePictureFolder)
{
    struct Case {
        std::string name;
        std::vector<std::string> folders;
        std::string fileName;
    };
    // Both '/' and '\\' separate folders, and ".jpg" is added to the last part. A last part of "."
    // or ".." is kept as a file name, and blanks are kept.
    const Case kept[] = {
        {"owl", {}, "owl.jpg"},
        {".", {}, "..jpg"},
        {" owl ", {}, " owl .jpg"},
        {"sub\\owl", {"sub"}, "owl.jpg"},  // a Windows quiz's subfolder
        {"a/b\\owl", {"a", "b"}, "owl.jpg"},
        {"sub\\..", {"sub"}, "...jpg"},  // a file name, not a way up
    };
    for (const Case& c : kept) {
        const auto place = PicturePlaceOf(c.name);
        ASSERT_TRUE(place) << c.name;
        EXPECT_EQ(place->folders, c.folders) << c.name;
        EXPECT_EQ(place->fileName, c.fileName) << c.name;
    }
    // Refused are a ".." or "." folder, a leading separator, an empty part from doubled or
    // trailing separators, an empty name, and a name holding a NUL byte.
    for (const std::string& name : std::vector<std::string>{"../owl", "..\\owl", "/etc/passwd", "\\owl", "sub//owl",
                                                            "./owl", "sub\\", "", std::string("owl\0x", 5)})
        EXPECT_EQ(PicturePlaceOf(name), std::nullopt) << name;
}

}  // namespace
}  // namespace pelnora

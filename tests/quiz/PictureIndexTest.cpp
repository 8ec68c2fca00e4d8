#include "TempFolder.h"
#include "quiz/PictureIndex.h"
#include "quiz/QuizFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

namespace pelnora {
namespace {

namespace fs = std::filesystem;

class PictureIndexTest : public ::testing::Test {
protected:
    std::optional<fs::path> Find(const std::string& name, const std::string& asWritten = {})
    {
        const auto found = PictureIndex(dir / "ris").Find(name, asWritten);
        if (!found)
            return std::nullopt;
        return found->lexically_relative(dir.Path());
    }

    testing::TempFolder dir;
};

TEST_F(PictureIndexTest, FindsTheCodePageNameThenTheBytesThenAnyCase)
{
    dir.Write("ris/\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0.jpg", "utf8");  // "Сова" in UTF-8
    dir.Write("ris/\xCB\xE8\xF1\xE0.jpg", "bytes");                  // "Лиса" in Windows-1251
    dir.Write("ris/Hedgehog.JPG", "case");
    dir.Write("ris/\xD0\xB5\xD0\xB6.jpg", "lower");  // "еж" in UTF-8

    EXPECT_EQ(Find("\xD1\xEE\xE2\xE0"), "ris/\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0.jpg");
    EXPECT_EQ(Find("\xCB\xE8\xF1\xE0"), "ris/\xCB\xE8\xF1\xE0.jpg");
    EXPECT_EQ(Find("hedgehog"), "ris/Hedgehog.JPG");
    EXPECT_EQ(Find("\xC5\xC6"), "ris/\xD0\xB5\xD0\xB6.jpg");  // "ЕЖ" in Windows-1251
    EXPECT_EQ(Find("owl"), std::nullopt);
    EXPECT_EQ(PictureIndex(dir / "absent").Find("owl"), std::nullopt);
}

TEST_F(PictureIndexTest, TheNameAsWrittenInAUtf8FileComesFirst)
{
    dir.Write("ris/\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0.jpg", "as written");
    dir.Write("ris/\xD1\xEE\xE2\xE0.jpg", "code page");
    EXPECT_EQ(Find("\xD1\xEE\xE2\xE0", "\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0"), "ris/\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0.jpg");
}

TEST_F(PictureIndexTest, AmongNamesDifferingInCaseTheSameOneEveryTime)
{
    dir.Write("ris/OWL.jpg", "a");
    dir.Write("ris/Owl.JPG", "b");
    EXPECT_EQ(Find("owl"), "ris/OWL.jpg");
}

TEST_F(PictureIndexTest, OnlyRegularFilesInsideCount)
{
    fs::create_directories(dir / "ris/owl.jpg");
    fs::create_directories(dir / "ris/OWL2.jpg");
    dir.Write("ris/sub/deep.jpg", "x");
    dir.Write("elsewhere.jpg", "x");
    ASSERT_EQ(::mkfifo((dir / "ris/fox.jpg").c_str(), 0600), 0);
    for (const char* name : {"owl", "owl2", "fox", "../elsewhere", "..\\elsewhere", "/etc/passwd", "sub\\..\\..\\elsewhere"})
        EXPECT_EQ(Find(name), std::nullopt) << name;
}

// A quiz from elsewhere may link to any file on the machine: such a link
// is no picture of the quiz. Links that stay inside the quiz count.
TEST_F(PictureIndexTest, LinksOutOfTheQuizFindNothing)
{
    testing::TempFolder elsewhere;
    elsewhere.Write("secret.jpg", "x");
    dir.Write("shared/owl.jpg", "x");
    fs::create_directories(dir / "ris");
    fs::create_symlink(elsewhere / "secret.jpg", dir / "ris/secret.jpg");
    fs::create_symlink(dir / "shared/owl.jpg", dir / "ris/owl.jpg");
    const PictureIndex index(dir / "ris");
    EXPECT_EQ(index.Find("secret"), std::nullopt);
    EXPECT_EQ(index.FindLinkOutside("SECRET"), dir / "ris/secret.jpg");
    EXPECT_EQ(index.Find("owl"), dir / "ris/owl.jpg");
    EXPECT_EQ(index.FileNames(), (std::set<std::string>{"owl.jpg"}));
}

// A Windows quiz keeping pictures in a folder of ris: "sub\owl", matched
// as Windows would, folder names too.
TEST_F(PictureIndexTest, FindsPicturesInFoldersOfRis)
{
    dir.Write("ris/Birds/Night/owl.JPG", "x");
    dir.Write("ris/\xD0\x9F\xD1\x82\xD0\xB8\xD1\x86\xD1\x8B/duck.jpg", "x");  // "Птицы" in UTF-8
    EXPECT_EQ(Find("birds\\night\\owl"), "ris/Birds/Night/owl.JPG");
    EXPECT_EQ(Find("Birds/Night/owl"), "ris/Birds/Night/owl.JPG");
    EXPECT_EQ(Find("\xCF\xF2\xE8\xF6\xFB\\duck"), "ris/\xD0\x9F\xD1\x82\xD0\xB8\xD1\x86\xD1\x8B/duck.jpg");
    EXPECT_EQ(Find("Birds\\owl"), std::nullopt);
    EXPECT_EQ(Find("Birds\\Night"), std::nullopt);  // a folder is no picture
}

// A picture copied in after the folder was listed is found: a name not in
// the index is looked for again where the folder changed. An unchanged
// folder is not listed again.
TEST_F(PictureIndexTest, FindsAPictureAddedAfterTheListing)
{
    dir.Write("ris/owl.jpg", "x");
    dir.Write("ris/sub/hare.jpg", "x");
    const PictureIndex index(dir / "ris");
    EXPECT_TRUE(index.Find("sub\\hare"));
    EXPECT_FALSE(index.Find("fox"));
    dir.Write("ris/fox.jpg", "x");
    dir.Write("ris/sub/Mole.JPG", "x");
    dir.Write("ris/new/dog.jpg", "x");
    EXPECT_EQ(index.Find("fox"), dir / "ris/fox.jpg");
    EXPECT_EQ(index.Find("sub\\mole"), dir / "ris/sub/Mole.JPG");
    EXPECT_EQ(index.Find("new/dog"), dir / "ris/new/dog.jpg");
    EXPECT_TRUE(index.Find("owl"));

    // A file slipped in behind the folder's back (its time set back) is not
    // seen: the listing is kept while the folder is unchanged.
    struct stat before {};
    ASSERT_EQ(::stat((dir / "ris").c_str(), &before), 0);
    dir.Write("ris/cat.jpg", "x");
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, (dir / "ris").c_str(), times, 0), 0);
    EXPECT_FALSE(index.Find("cat"));
}

// A ris that is a link is the parent's choice: its pictures count, and a
// link in it leading elsewhere still finds nothing.
TEST_F(PictureIndexTest, ARisThatIsALinkIsTheQuizsOwn)
{
    testing::TempFolder elsewhere;
    elsewhere.Write("pictures/owl.jpg", "x");
    elsewhere.Write("secret.jpg", "x");
    fs::create_symlink(elsewhere / "secret.jpg", elsewhere / "pictures/secret.jpg");
    fs::create_directory_symlink(elsewhere / "pictures", dir / "ris");
    const PictureIndex index(dir / "ris");
    EXPECT_EQ(index.Find("owl"), dir / "ris/owl.jpg");
    EXPECT_EQ(index.Find("secret"), std::nullopt);
    EXPECT_TRUE(index.FindLinkOutside("secret"));
}

TEST(QuizFolder, TakesTheFolderThatHoldsRisOrRisItself)
{
    testing::TempFolder dir;
    dir.Write("ris/ven.ani", "1\n");
    for (const fs::path& given : {dir.Path(), dir / "ris", fs::path((dir / "ris").string() + "/")}) {
        const QuizFolderOpening opening = OpenQuizFolder(given.string());
        ASSERT_TRUE(opening.folder) << given;
        EXPECT_TRUE(fs::equivalent(opening.folder->Root(), dir.Path())) << given;
        EXPECT_TRUE(fs::exists(opening.folder->QuestionFile(Language::English))) << given;
    }
}

TEST(QuizFolder, NamesWhatIsWrongWithAFolder)
{
    testing::TempFolder dir;
    dir.Write("file", "x");
    const QuizFolderOpening missing = OpenQuizFolder((dir / "nowhere").string());
    EXPECT_FALSE(missing.folder);
    EXPECT_EQ(missing.problem, "Cannot open the quiz folder \"" + (dir / "nowhere").string() + "\": No such file or directory");
    EXPECT_NE(OpenQuizFolder((dir / "file").string()).problem.find("Not a directory"), std::string::npos);
}

}  // namespace
}  // namespace pelnora

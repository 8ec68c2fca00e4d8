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

TEST(QuizFiles, PictureNamesStayInsideThePictureFolder)
{
    struct Case {
        std::string name;
        std::vector<std::string> folders;
        std::string fileName;
    };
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
    for (const std::string& name : std::vector<std::string>{"../owl", "..\\owl", "/etc/passwd", "\\owl", "sub//owl",
                                                            "./owl", "sub\\", "", std::string("owl\0x", 5)})
        EXPECT_EQ(PicturePlaceOf(name), std::nullopt) << name;
}

}  // namespace
}  // namespace pelnora

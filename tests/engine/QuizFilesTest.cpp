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
    EXPECT_EQ(PictureFileName("owl"), "owl.jpg");
    EXPECT_EQ(PictureFileName("."), "..jpg");
    EXPECT_EQ(PictureFileName(" owl "), " owl .jpg");
    for (const std::string& name : std::vector<std::string>{"../owl", "sub/owl", "..\\owl", "/etc/passwd", std::string("owl\0x", 5)})
        EXPECT_EQ(PictureFileName(name), std::nullopt) << name;
}

}  // namespace
}  // namespace pelnora

#include "TempWorkDir.h"
#include "engine/QuizFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace pelnora {
namespace {

TEST(QuizFiles, QuestionFilesLiveInThePictureFolder)
{
    EXPECT_EQ(QuestionFilePath(Language::English), "ris/ven.ani");
    EXPECT_EQ(QuestionFilePath(Language::Russian), "ris/vru.ani");
}

TEST(QuizFiles, OnlyARegularFileExists)
{
    testing::TempWorkDir dir;
    dir.Write("ris/ven.ani", "1\n");
    std::filesystem::create_directories("ris/vru.ani");
    EXPECT_TRUE(FileExists("ris/ven.ani"));
    EXPECT_FALSE(FileExists("ris/vru.ani"));
    EXPECT_FALSE(FileExists("ris/absent.ani"));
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

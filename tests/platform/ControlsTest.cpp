#include "TempWorkDir.h"
#include "platform/TLabel.h"
#include "platform/TProgressBar.h"
#include "platform/TxpButton.h"
#include "platform/TxpCheckBox.h"
#include "platform/WindowsFileNames.h"

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

namespace pelnora::platform {
namespace {

TEST(TProgressBar, NeverLeavesItsRange)
{
    TProgressBar bar(nullptr);
    bar.SetStep(1);
    bar.SetMax(2);
    bar.StepIt();
    bar.StepIt();
    bar.StepIt();
    EXPECT_EQ(bar.Position(), 2);
    bar.SetMax(1);  // a smaller maximum pulls the position down with it
    EXPECT_EQ(bar.Position(), 1);
    bar.SetPosition(-5);
    EXPECT_EQ(bar.Position(), 0);
}

TEST(TProgressBar, RefusesAMaximumBelowTheMinimum)
{
    TProgressBar bar(nullptr);
    try {
        bar.SetMax(-3);
        FAIL() << "took a maximum below the minimum";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "TProgressBar property out of range");
    }
    EXPECT_EQ(bar.Max(), 100);
}

class WindowsFileNamesTest : public ::testing::Test {
protected:
    testing::TempWorkDir dir;
};

TEST_F(WindowsFileNamesTest, FindsTheCodePageNameThenTheBytesThenAnyCase)
{
    dir.Write("ris/\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0.jpg", "utf8");  // "Сова" in UTF-8
    dir.Write("ris/\xCB\xE8\xF1\xE0.jpg", "bytes");                  // "Лиса" in Windows-1251
    dir.Write("ris/Hedgehog.JPG", "case");
    dir.Write("ris/\xD0\xB5\xD0\xB6.jpg", "lower");  // "еж" in UTF-8

    EXPECT_EQ(FindWindowsFile("ris", "\xD1\xEE\xE2\xE0.jpg"), "ris/\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0.jpg");
    EXPECT_EQ(FindWindowsFile("ris", "\xCB\xE8\xF1\xE0.jpg"), "ris/\xCB\xE8\xF1\xE0.jpg");
    EXPECT_EQ(FindWindowsFile("ris", "hedgehog.jpg"), "ris/Hedgehog.JPG");
    EXPECT_EQ(FindWindowsFile("ris", "\xC5\xC6.jpg"), "ris/\xD0\xB5\xD0\xB6.jpg");  // "ЕЖ" in Windows-1251
    EXPECT_EQ(FindWindowsFile("ris", "owl.jpg"), std::nullopt);
    EXPECT_EQ(FindWindowsFile("absent", "owl.jpg"), std::nullopt);
}

TEST_F(WindowsFileNamesTest, OnlyRegularFilesCount)
{
    std::filesystem::create_directories("ris/owl.jpg");
    std::filesystem::create_directories("ris/OWL2.jpg");
    ASSERT_EQ(::mkfifo("ris/fox.jpg", 0600), 0);
    EXPECT_EQ(FindWindowsFile("ris", "owl.jpg"), std::nullopt);
    EXPECT_EQ(FindWindowsFile("ris", "owl2.jpg"), std::nullopt);
    EXPECT_EQ(FindWindowsFile("ris", "fox.jpg"), std::nullopt);
}

// A double click is one click on every control with OnClick, delivered the
// way the window system does: press, release, double click, release.
TEST(Controls, ADoubleClickIsOneClick)
{
    QWidget window;
    window.resize(300, 100);
    auto* button = new TxpButton(&window);
    button->SetBounds(0, 0, 100, 30);
    auto* box = new TxpCheckBox(&window);
    box->SetBounds(0, 40, 60, 17);
    auto* label = new TLabel(&window);
    label->SetBounds(150, 0, 100, 30);
    label->SetCaption("link");
    int buttonClicks = 0;
    int boxClicks = 0;
    int labelClicks = 0;
    button->OnClick = [&](QObject*) { ++buttonClicks; };
    box->OnClick = [&](QObject*) { ++boxClicks; };
    label->OnClick = [&](QObject*) { ++labelClicks; };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (QWidget* control : std::initializer_list<QWidget*>{button, box, label})
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, control->mapTo(&window, QPoint(5, 5)));
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(boxClicks, 1);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(labelClicks, 1);
}

}  // namespace
}  // namespace pelnora::platform

#include "platform/TLabel.h"
#include "platform/TProgressBar.h"
#include "platform/TxpButton.h"
#include "platform/TxpCheckBox.h"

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

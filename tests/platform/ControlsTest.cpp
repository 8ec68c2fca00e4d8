#include "platform/Label.h"
#include "platform/ProgressBar.h"
#include "platform/RoundButton.h"
#include "platform/RoundCheckBox.h"

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

namespace pelnora::platform {
namespace {

TEST(ProgressBar, NeverLeavesItsRange)
{
    ProgressBar bar(nullptr);
    bar.setStep(1);
    bar.setMaximum(2);
    bar.stepIt();
    bar.stepIt();
    bar.stepIt();
    EXPECT_EQ(bar.value(), 2);
    bar.setMaximum(1);  // a smaller maximum pulls the position down with it
    EXPECT_EQ(bar.value(), 1);
    bar.setValue(-5);
    EXPECT_EQ(bar.value(), 0);
}

TEST(ProgressBar, RefusesAMaximumBelowTheMinimum)
{
    ProgressBar bar(nullptr);
    try {
        bar.setMaximum(-3);
        FAIL() << "took a maximum below the minimum";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "ProgressBar: maximum below minimum");
    }
    EXPECT_EQ(bar.maximum(), 100);
}

// A double click is one click on every control that is clicked, delivered the
// way the window system does: press, release, double click, release.
TEST(Controls, ADoubleClickIsOneClick)
{
    QWidget window;
    window.resize(300, 100);
    auto* button = new RoundButton(&window);
    button->setDesignGeometry(0, 0, 100, 30);
    auto* box = new RoundCheckBox(&window);
    box->setDesignGeometry(0, 40, 60, 17);
    auto* label = new Label(&window);
    label->setDesignGeometry(150, 0, 100, 30);
    label->setText(QStringLiteral("link"));
    int buttonClicks = 0;
    int boxClicks = 0;
    int labelClicks = 0;
    QObject::connect(button, &RoundButton::clicked, [&] { ++buttonClicks; });
    QObject::connect(box, &RoundCheckBox::clicked, [&] { ++boxClicks; });
    QObject::connect(label, &Label::clicked, [&] { ++labelClicks; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (QWidget* control : std::initializer_list<QWidget*>{button, box, label})
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, control->mapTo(&window, QPoint(5, 5)));
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(boxClicks, 1);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(labelClicks, 1);
}

// A click that turns a button into another (Begin into Next: disabled, then
// enabled again) makes the next press a new click, however soon it comes:
// Qt still calls it the second half of a double click.
TEST(Controls, APressAfterTheButtonChangedIsANewClick)
{
    QWidget window;
    window.resize(300, 100);
    auto* button = new RoundButton(&window);
    button->setDesignGeometry(0, 0, 100, 30);
    auto* label = new Label(&window);
    label->setDesignGeometry(150, 0, 100, 30);
    label->setText(QStringLiteral("link"));
    int buttonClicks = 0;
    int labelClicks = 0;
    QObject::connect(button, &RoundButton::clicked, [&] {
        ++buttonClicks;
        button->setEnabled(false);
        button->setEnabled(true);
    });
    QObject::connect(label, &Label::clicked, [&] {
        ++labelClicks;
        label->hide();
        label->show();
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (QWidget* control : std::initializer_list<QWidget*>{button, label})
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, control->mapTo(&window, QPoint(5, 5)));
    EXPECT_EQ(buttonClicks, 2);
    EXPECT_EQ(labelClicks, 2);
}

}  // namespace
}  // namespace pelnora::platform

/*
 * Checks the platform layer's text and error handling: Windows-1251 conversion in both directions,
 * mnemonic stripping, Dispatch turning exceptions into error boxes, the web-address check, the
 * cutting of long box texts, and that the Qt folder chooser leaves no settings file. The box tests
 * install a recording desktop and read its errors and messages lists afterwards.
 */
#include "RecordingDesktop.h"
#include "platform/Cp1251.h"
#include "platform/Mnemonics.h"
#include "platform/Dispatch.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QApplication>
#include <gtest/gtest.h>

#include <vector>

#include <QSet>

#include <stdexcept>

namespace pelnora::platform {
namespace {

TEST(Cp1251, EveryByteHasItsOwnCharacterAndComesBack)
{
    QSet<QChar> seen;
    // Each of the 256 bytes must give exactly one character, all different (the set reaches 256),
    // and must convert back to the same byte.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const QString text = FromCp1251(one);
        ASSERT_EQ(text.size(), 1) << byte;
        seen.insert(text[0]);
        EXPECT_EQ(ToCp1251(text), one) << byte;
    }
    EXPECT_EQ(seen.size(), 256);
    // A byte with no letter of its own reads as the code point of the same number, so 0x98 becomes
    // U+0098.
    EXPECT_EQ(FromCp1251("\x98")[0].unicode(), 0x0098);
    EXPECT_EQ(FromCp1251("\xC0\xE8\xA8\xB8"), QStringLiteral(u"АиЁё"));
    // The string is built with an explicit length of 6, so the NUL byte is kept and the conversion
    // must not stop at it.
    EXPECT_EQ(FromCp1251(std::string("a\0b\x98\x98z", 6)), QString::fromUtf16(u"a\0b\u0098\u0098z", 6));
}

TEST(Cp1251, CharactersTheCodePageLacksBecomeQuestionMarks)
{
    // Seven characters give seven bytes: the emoji is two UTF-16 units yet becomes a single
    // question mark, and U+0098 goes back to byte 0x98.
    EXPECT_EQ(ToCp1251(QString::fromUtf16(u"a\u20AC\u00A9\U0001F600\u4E2D\u0098\u0416")), "a\x88\xA9??\x98\xC6");
}

TEST(Cp1251, MnemonicsReadAsTheirLetters)
{
    EXPECT_EQ(WithoutMnemonics(QStringLiteral("&Fox")), QStringLiteral("Fox"));
    EXPECT_EQ(WithoutMnemonics(QStringLiteral("Cat && Dog")), QStringLiteral("Cat & Dog"));
    // A lone ampersand at the end marks no letter and stays.
    EXPECT_EQ(WithoutMnemonics(QStringLiteral("End&")), QStringLiteral("End&"));
}

TEST(Dispatch, AnExceptionEndsTheHandlerShowsTheErrorBoxAndTheProgramGoesOn)
{
    testing::ScopedRecordingDesktop desktop;
    // A handler that does one step, may fail, then does a second step.
    std::vector<std::string> steps;
    auto handler = [&](const char* name, bool fail) {
        steps.push_back(std::string(name) + " began");
        if (fail)
            throw std::runtime_error("'0' is not a valid number of questions");
        steps.push_back(std::string(name) + " ended");
    };
    // The first handler throws between its steps, so "first ended" never appears, yet the later
    // Dispatch calls still run.
    Dispatch([&] { handler("first", true); });
    Dispatch([] { throw 42; });
    Dispatch([&] { handler("next", false); });

    EXPECT_EQ(steps, (std::vector<std::string>{"first began", "next began", "next ended"}));
    ASSERT_EQ(desktop->errors.size(), 2u);
    // The exception's text gets a full stop added; a thrown value that is not a standard
    // exception, such as the int 42, gives the generic text.
    EXPECT_EQ(desktop->errors[0].text, "'0' is not a valid number of questions.");
    EXPECT_EQ(desktop->errors[1].text, "Unknown error.");
    EXPECT_TRUE(desktop->messages.empty());
}

TEST(Desktop, MessagesGoThroughTheDesktop)
{
    testing::ScopedRecordingDesktop desktop;
    ShowMessage("Hello");
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_EQ(desktop->messages[0].text, "Hello");
}

// The desktop opens web pages only: never a local file or a program.
TEST(Desktop, OpensOnlyWebAddresses)
{
    EXPECT_TRUE(IsWebAddress("http://example.org/"));
    EXPECT_TRUE(IsWebAddress("https://example.org/"));
    EXPECT_FALSE(IsWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(IsWebAddress("example.org"));
    EXPECT_FALSE(IsWebAddress("javascript:alert(1)"));
    EXPECT_FALSE(IsWebAddress("http://exa mple.org/"));
}

}  // namespace
// A folder name of 80 lines once made a box 1178 pixels tall.
// Qt's folder chooser keeps its own settings file when it closes; the
// program writes nothing but its own settings.
TEST(Desktop, TheFolderChooserLeavesNoSettingsFileOfQts)
{
    const QTemporaryDir config;  // where the user's settings live
    // Settings are pointed at a temporary folder, so any settings file the chooser wrote would
    // show up there.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    bool closed = false;
    // ChooseFolder blocks in its own modal loop; this timer fires inside that loop after 50 ms and
    // closes the dialog, as a user cancelling would.
    QTimer::singleShot(50, [&closed] {
        if (QWidget* chooser = QApplication::activeModalWidget()) {
            chooser->close();
            closed = true;
        }
    });
    const auto desktop = MakeQtDesktop();
    EXPECT_EQ(desktop->ChooseFolder("Open", {config.path().toStdString()}), std::nullopt);
    EXPECT_TRUE(closed);
    EXPECT_EQ(QDir(config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST(Desktop, BoxesShowTheStartOfALongText)
{
    // A text short enough to show whole gives an empty string, meaning no cut was needed.
    EXPECT_EQ(CutForBox(QStringLiteral("Cannot open the quiz folder \"farm\": No such file or directory")), QString());
    QStringList eighty;
    for (int i = 0; i < 80; ++i)
        eighty.append(QStringLiteral("line %1").arg(i));
    const QString cut = CutForBox(eighty.join(u'\n'));
    EXPECT_EQ(cut.split(u'\n').size(), kMaxBoxLines + 1);
    EXPECT_TRUE(cut.endsWith(QStringLiteral("line 11\n...")));
    const QString wide = CutForBox(QString(500, u'w'));
    // A single long line is cut to kMaxBoxLineLength characters, with "..." added on the same
    // line.
    EXPECT_EQ(wide, QString(kMaxBoxLineLength, u'w') + QStringLiteral("..."));
}

}  // namespace pelnora::platform

/*
 * Puts message boxes, opening web addresses and choosing a folder behind DesktopServices.
 * Desktop() returns the current implementation, a QtDesktop made on first use, and ReplaceDesktop
 * swaps in another and hands back the one before. Both box kinds run through RunBox, which shows
 * text shortened by CutForBox and then writes the full text to standard error. OpenUrl hands the
 * desktop only http and https addresses that parse strictly.
 */
#include "platform/Desktop.h"

#include "platform/Screen.h"

#include "platform/Application.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace pelnora::platform {

namespace {

void RunBox(QMessageBox::Icon icon, const std::string& caption, const std::string& text)
{
    const QString whole = QString::fromStdString(text);
    // An empty result means nothing needed cutting, so the whole text is shown; an empty text also
    // comes back empty and is shown as it is.
    QString shown = CutForBox(whole);
    if (shown.isEmpty()) {
        shown = whole;
    } else {
        // The box shows the start; the whole text goes where it can be read in full.
        std::fprintf(stderr, "%s: %s\n", QString::fromStdString(caption).toLocal8Bit().constData(), whole.toLocal8Bit().constData());
    }
    QMessageBox box;
    box.setIcon(icon);
    box.setWindowTitle(QString::fromStdString(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(shown);
    // Ok is both the default and the escape button, so Enter and Escape each close the box.
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.adjustSize();
    CentreOnPrimaryScreen(box);
    box.exec();
}

class QtDesktop final : public DesktopServices {
public:
    void ShowMessage(const std::string& caption, const std::string& text) override
    {
        RunBox(QMessageBox::NoIcon, caption, text);
    }

    void ShowErrorBox(const std::string& caption, const std::string& text) override
    {
        RunBox(QMessageBox::Critical, caption, text);
    }

    void OpenUrl(const std::string& url) override
    {
        // Anything that is not a strictly parsed http or https address is dropped without a word.
        if (!IsWebAddress(url))
            return;
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
    }

    std::optional<std::string> ChooseFolder(const std::string& caption,
                                            const std::vector<std::string>& offeredFirst) override
    {
        // Qt's dialog keeps its own settings (QtProject.conf) when it closes;
        // the program writes only its own, so the dialog's go to a folder
        // of this call's, removed after it.
        const QTemporaryDir dialogSettings;
        // The path stays set after the call returns; if no temporary folder could be made, the
        // dialog's settings are pointed at a folder that does not exist.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           dialogSettings.isValid() ? dialogSettings.path() : QStringLiteral("/nonexistent"));
        QFileDialog dialog(nullptr, QString::fromStdString(caption));
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        // Qt's own dialog: the same on every desktop, with the side list below.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QList<QUrl> side;
        QStringList history;
        // Each offered folder goes both to the side list and to the history, in order; the home
        // folder always comes last in the side list.
        for (const std::string& folder : offeredFirst) {
            side.append(QUrl::fromLocalFile(QString::fromStdString(folder)));
            history.append(QString::fromStdString(folder));
        }
        side.append(QUrl::fromLocalFile(QDir::homePath()));
        dialog.setSidebarUrls(side);
        dialog.setHistory(history);
        if (!offeredFirst.empty())
            dialog.setDirectory(QString::fromStdString(offeredFirst.front()));
        // A cancelled dialog or one with nothing selected gives no value; otherwise the first
        // selected path is returned as UTF-8.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().front().toStdString();
    }
};

std::unique_ptr<DesktopServices>& Current()
{
    static std::unique_ptr<DesktopServices> services = MakeQtDesktop();
    return services;
}

}  // namespace

QString CutForBox(const QString& text)
{
    const QStringList lines = text.split(u'\n');
    // The text counts as cut if it has more lines than the limit or any kept line is longer than
    // its limit. For example, one line twice the line limit becomes its first kMaxBoxLineLength
    // characters followed by "...".
    bool cut = lines.size() > kMaxBoxLines;
    QStringList shown;
    for (qsizetype i = 0; i < std::min<qsizetype>(lines.size(), kMaxBoxLines); ++i) {
        if (lines[i].size() > kMaxBoxLineLength) {
            shown.append(lines[i].left(kMaxBoxLineLength) + QStringLiteral("..."));
            cut = true;
        } else {
            shown.append(lines[i]);
        }
    }
    if (!cut)
        return {};
    // Dropped lines are marked by a final line of "...".
    if (lines.size() > kMaxBoxLines)
        shown.append(QStringLiteral("..."));
    return shown.join(u'\n');
}

DesktopServices& Desktop()
{
    return *Current();
}

std::unique_ptr<DesktopServices> ReplaceDesktop(std::unique_ptr<DesktopServices> services)
{
    // The replaced services come back to the caller, who can put them back later.
    std::swap(Current(), services);
    return services;
}

std::unique_ptr<DesktopServices> MakeQtDesktop()
{
    return std::make_unique<QtDesktop>();
}

void ShowMessage(const std::string& text)
{
    Desktop().ShowMessage(ApplicationTitle(), text);
}

bool IsWebAddress(const std::string& url)
{
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    return parsed.isValid() && (parsed.scheme() == u"http" || parsed.scheme() == u"https");
}

}  // namespace pelnora::platform

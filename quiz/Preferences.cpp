/*
 * Keeps the recent quiz folders and the read-aloud flag in an INI store of QSettings, opened
 * afresh for each call. Each setter reads the stored value first and writes only when it would
 * change.
 */
#include "quiz/Preferences.h"

#include <QSettings>
#include <QStringList>

#include <algorithm>

namespace pelnora {

namespace {

// Returned by value under C++17's guaranteed copy elision; QSettings cannot be copied.
QSettings Stored()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("pelnora"), QStringLiteral("pelnora"));
}

constexpr const char* kRecentQuizzes = "quizzes/recent";
constexpr const char* kReadAloud = "play/readAloud";

}  // namespace

std::vector<std::string> Preferences::RecentQuizzes()
{
    std::vector<std::string> recent;
    for (const QString& folder : Stored().value(kRecentQuizzes).toStringList())
        recent.push_back(folder.toStdString());
    return recent;
}

void Preferences::RememberQuiz(const std::filesystem::path& quizFolder)
{
    std::error_code error;
    // Making the path absolute and lexically normal lets "a/../quiz" and "quiz" share one entry.
    const QString folder = QString::fromStdString(std::filesystem::absolute(quizFolder, error).lexically_normal().string());
    QSettings settings = Stored();
    QStringList recent = settings.value(kRecentQuizzes).toStringList();
    if (!recent.isEmpty() && recent.front() == folder)
        return;
    // A folder already listed moves to the front: remembering A in [B, A, C] gives [A, B, C].
    recent.removeAll(folder);
    recent.prepend(folder);
    // Holds the list to kMaxRecentQuizzes; with 8 kept, a ninth folder drops the oldest.
    while (recent.size() > kMaxRecentQuizzes)
        recent.removeLast();
    settings.setValue(kRecentQuizzes, recent);
}

bool Preferences::ReadAloud()
{
    return Stored().value(kReadAloud, false).toBool();
}

void Preferences::SetReadAloud(bool on)
{
    QSettings settings = Stored();
    // The key is also written when absent, so a first SetReadAloud(false) still stores it, though
    // reads already default to false.
    if (settings.value(kReadAloud, false).toBool() != on || !settings.contains(kReadAloud))
        settings.setValue(kReadAloud, on);
}

}  // namespace pelnora

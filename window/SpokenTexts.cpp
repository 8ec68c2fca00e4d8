/*
 * Builds, as QString, the sentences that are heard but not shown. Pick gives English for
 * Language::English and Russian for any other value, and numbered placeholders are filled in order
 * with arg.
 */
#include "window/SpokenTexts.h"

#include "window/Texts.h"

namespace pelnora::texts {

namespace {

QString Pick(Language language, const char* english, const char* russian)
{
    return QString::fromUtf8(language == Language::English ? english : russian);
}

}  // namespace

QString ReadAloudSwitched(Language language, bool on)
{
    return on ? Pick(language, "read-aloud on", "чтение вслух включено")
              : Pick(language, "read-aloud off", "чтение вслух выключено");
}

// The blank names and the start hint are English whatever the language, since no language has been
// chosen yet.
QString BlankAnswerName(int number)
{
    return QStringLiteral("Answer %1").arg(number);
}

QString StartHint()
{
    return QStringLiteral("Choose a language: the English box or the Russian box, then Begin");
}

QString ChooseLanguageFirst(Language language)
{
    return Pick(language, "Choose a language first", "Сначала выбери язык");
}

QString QuestionOpened(Language language, int number, int total, const QString& newStatus, const QStringList& answers)
{
    // For question 3 of 12 with no new status and answers A, B, C and D, the result is "Question 3
    // of 12. A, B, C, D."
    QString said = Pick(language, "Question %1 of %2.", "Вопрос %1 из %2.").arg(number).arg(total);
    // The status title is added only when a new one has been reached, between the count and the
    // answers.
    if (!newStatus.isEmpty())
        said += QLatin1Char(' ') + newStatus + QLatin1Char('.');
    return said + QLatin1Char(' ') + answers.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString PictureForQuestion(Language language, int number, int total)
{
    return Pick(language, "Picture for question %1 of %2", "Картинка к вопросу %1 из %2").arg(number).arg(total);
}

QString Judged(Language language, bool right, const QString& rightAnswer, int rightCount, int wrongCount)
{
    // The score is appended to both outcomes.
    const QString score = Pick(language, "%1 right, %2 wrong.", "%1 верно, %2 неверно.").arg(rightCount).arg(wrongCount);
    // A right answer is not repeated, since the child just chose it.
    if (right)
        return Pick(language, "Right.", "Верно.") + QLatin1Char(' ') + score;
    return Pick(language, "Wrong. The right answer: %1.", "Неверно. Верный ответ: %1.").arg(rightAnswer) +
           QLatin1Char(' ') + score;
}

QString RightAnswersBar(Language language)
{
    return Pick(language, "Right answers", "Верные ответы");
}

QString WrongAnswersBar(Language language)
{
    return Pick(language, "Wrong answers", "Неверные ответы");
}

QString PlayAgain(Language language)
{
    // The shown caption is reused, so the spoken name matches the screen.
    return QString::fromStdString(PlayAgainCaption(language));
}

}  // namespace pelnora::texts

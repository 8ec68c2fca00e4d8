#pragma once

#include "engine/Language.h"

#include <QString>
#include <QStringList>

namespace pelnora::texts {

// Sentences that read-aloud and screen readers say and the screen does not
// show, in the quiz's language. (The captions shown are Texts.h's.)

// Said when F2 turns read-aloud on or off.
QString ReadAloudSwitched(Language language, bool on);

// The blank answer buttons before the first question, and the hint that the
// focus meets there at the start.
QString BlankAnswerName(int number);
QString StartHint();
// Begin while it is greyed, before a language is chosen.
QString ChooseLanguageFirst(Language language);

// A question as it opens: "Question 3 of 12.", the status title when it
// is new, then the four answers.
QString QuestionOpened(Language language, int number, int total, const QString& newStatus, const QStringList& answers);
// The picture, named without giving the answer away.
QString PictureForQuestion(Language language, int number, int total);
// An answer judged: "Wrong. The right answer: Owl. 3 right, 2 wrong."
QString Judged(Language language, bool right, const QString& rightAnswer, int rightCount, int wrongCount);
// The two bars.
QString RightAnswersBar(Language language);
QString WrongAnswersBar(Language language);
// The control that plays the quiz again.
QString PlayAgain(Language language);

}  // namespace pelnora::texts

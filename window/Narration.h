#pragma once

#include "engine/QuizGame.h"

#include <QString>

#include <array>

namespace pelnora {

// What screen readers are told beyond the captions, each on the control
// where the focus comes to rest so that it is read with that control: the
// hint at the start, each question as it opens (its number, the status
// title when it is new, the answers), each answer's outcome with the score,
// and the mark at the end.
struct Told {
    std::array<QString, 4> answerDescriptions;
    QString nextDescription;
    QString playAgainName;
    QString playAgainDescription;
    QString markName;
    QString pictureName;
    QString rightBarName;
    QString wrongBarName;
};

class Narration final {
public:
    // Remembers the status title told with each question, so that it is
    // told again only when it changes (and with every first question).
    // The outcome stays on Next, and the mark on the circular arrow, until
    // the next ones: a screen reader fails on a description that changes
    // on the control it is on (Qt 6.4 and Orca 43), and the focus is on
    // them when the game moves on.
    Told For(const GameView& view);

private:
    int question_ = 0;
    QString status_;
    bool statusNew_ = false;
    QString judged_;
    QString mark_;
};

// The four answers shown, as spoken, in button order.
std::array<QString, 4> SpokenAnswers(const GameView& view);

}  // namespace pelnora

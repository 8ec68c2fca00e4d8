#pragma once

#include "engine/QuizGame.h"
#include "platform/Speech.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

class QAbstractButton;

namespace pelnora {

// Reads the controls aloud for a child who cannot read yet: what a control
// says when the pointer rests on it for a moment, when it takes the
// keyboard focus, or on a long press of a button (which then does not press
// it). Off, it says nothing and changes nothing.
class ReadAloud final : public QObject {
public:
    // What a control says and in which language ("en" or "ru"), asked when
    // it is said; nothing for a control that stays silent. `then`, when
    // given, is said after it (the same hint in the other language).
    struct Words {
        QString text;
        QString language;
        QString thenText = {};
        QString thenLanguage = {};
    };
    using WordsOf = std::function<Words(QWidget*)>;

    explicit ReadAloud(QObject* parent = nullptr);
    ~ReadAloud() override;

    // The speaker is made when read-aloud is first turned on; a test puts
    // its own in place before.
    void UseSpeaker(std::unique_ptr<platform::Speaker> speaker);
    void SetOn(bool on);
    bool On() const { return on_; }
    // Turns it on or off and says so (`told`), off or not: the parent
    // pressing F2 hears what it did.
    void Switch(bool on, const Words& told);

    // Watches a control for hover and focus, and a button for long presses.
    void Watch(QWidget* control, WordsOf words);

    // Says something at once, stopping what is being said.
    void Say(const QString& text, const QString& language);

    // After an answer: right or wrong, then the right answer; never before
    // it, since the picture's name is the answer.
    void SayJudgement(const GameView& view);
    // At the end: the mark.
    void SayMark(const GameView& view);

    // The language things are said in ("en" or "ru"): the quiz's, or
    // Russian before one is chosen.
    static QString LanguageOf(const GameView& view);

    // While the window moves the focus itself (as controls are disabled, say),
    // focus changes are not the child's and say nothing.
    class Quiet final {
    public:
        explicit Quiet(ReadAloud& readAloud) : readAloud_(readAloud) { ++readAloud_.quiet_; }
        ~Quiet() { --readAloud_.quiet_; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        ReadAloud& readAloud_;
    };

    static constexpr int kHoverMs = 300;
    static constexpr int kLongPressMs = 600;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SayWordsOf(QWidget* control);
    void Say(const Words& words);

    std::unique_ptr<platform::Speaker> speaker_;
    bool on_ = false;
    QHash<QObject*, WordsOf> watched_;
    QTimer hover_;
    QPointer<QWidget> hovered_;
    QTimer longPress_;
    QPointer<QAbstractButton> pressed_;
    bool longPressed_ = false;
    int quiet_ = 0;
};

}  // namespace pelnora

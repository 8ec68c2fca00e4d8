/*
 * Speaks watched controls through a speaker made on first use. The event filter turns hover,
 * keyboard focus and long presses on watched controls into speech, asking each control's WordsOf
 * function at the moment of speaking so the current caption is read. Two single-shot timers carry
 * the delays: hover_ speaks the control still under the pointer after kHoverMs, and longPress_
 * speaks a button still held after kLongPressMs, after which its release is swallowed so it is not
 * clicked. Every hover, focus and long-press path is gated by on_, and SetOn(false) stops both
 * timers and the current speech. While a Quiet guard lives, quiet_ is above zero and focus moves
 * say nothing.
 */
#include "window/ReadAloud.h"

#include "platform/Mnemonics.h"
#include "window/Texts.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHash>
#include <QFocusEvent>
#include <QMouseEvent>

namespace pelnora {

ReadAloud::ReadAloud(QObject* parent)
    : QObject(parent)
{
    hover_.setSingleShot(true);
    hover_.setInterval(kHoverMs);
    // hovered_ is a QPointer, so a control destroyed during the delay leaves it null and nothing
    // is said.
    connect(&hover_, &QTimer::timeout, this, [this] {
        if (hovered_)
            SayWordsOf(hovered_);
    });
    longPress_.setSingleShot(true);
    longPress_.setInterval(kLongPressMs);
    connect(&longPress_, &QTimer::timeout, this, [this] {
        // A release before the timer fires leaves the button up, so nothing is said. Setting it up
        // here, together with the release swallowed in eventFilter, keeps the held button from
        // being pressed.
        if (!pressed_ || !pressed_->isDown())
            return;
        // Held: said, and the press is let go without pressing.
        longPressed_ = true;
        pressed_->setDown(false);
        SayWordsOf(pressed_);
    });
}

ReadAloud::~ReadAloud() = default;

void ReadAloud::UseSpeaker(std::unique_ptr<platform::Speaker> speaker)
{
    speaker_ = std::move(speaker);
}

void ReadAloud::SetOn(bool on)
{
    on_ = on;
    // The desktop speaker is made only when turning on with none in place, so one given by
    // UseSpeaker is kept.
    if (on && !speaker_)
        speaker_ = platform::MakeDesktopSpeaker();
    if (!on) {
        hover_.stop();
        longPress_.stop();
        if (speaker_)
            speaker_->Stop();
    }
}

void ReadAloud::Switch(bool on, const Words& told)
{
    SetOn(on);
    // Unlike Say, this skips the on_ check, so the words for turning off are heard too. If no
    // speaker was ever made, because it was never on, nothing is said.
    if (speaker_ && !told.text.isEmpty())
        speaker_->Say(told.text, told.language);
}

void ReadAloud::Watch(QWidget* control, WordsOf words)
{
    // Watching the same control again replaces its earlier words.
    watched_.insert(control, std::move(words));
    // Without WA_Hover, Qt sends the control no HoverEnter or HoverLeave, and hover would never
    // speak.
    control->setAttribute(Qt::WA_Hover);
    control->installEventFilter(this);
}

void ReadAloud::Say(const QString& text, const QString& language)
{
    if (on_ && speaker_ && !text.isEmpty())
        speaker_->Say(text, language);
}

void ReadAloud::SayWordsOf(QWidget* control)
{
    // An unwatched control stays silent.
    const auto words = watched_.constFind(control);
    if (words != watched_.constEnd())
        Say((*words)(control));
}

void ReadAloud::Say(const Words& words)
{
    if (!on_ || !speaker_ || words.text.isEmpty())
        return;
    // The second text is queued after the first rather than cutting it off.
    if (words.thenText.isEmpty())
        speaker_->Say(words.text, words.language);
    else
        speaker_->SayInTurn({{words.text, words.language}, {words.thenText, words.thenLanguage}});
}

bool ReadAloud::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    // Off, or for anything not watched, the event passes through untouched.
    if (!on_ || control == nullptr || !watched_.contains(watched))
        return QObject::eventFilter(watched, event);
    auto* button = qobject_cast<QAbstractButton*>(watched);
    switch (event->type()) {
    case QEvent::HoverEnter:
        hovered_ = control;
        hover_.start();
        break;
    case QEvent::HoverLeave:
        // Only the control being timed stops the timer; a late leave from another control does not
        // cancel a newer hover.
        if (hovered_ == control)
            hover_.stop();
        break;
    case QEvent::FocusIn: {
        // Moved by the keyboard; the window's own focus moves stay quiet.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Only Tab, Backtab and shortcut moves count as the child's; mouse clicks and programmatic
        // moves stay quiet.
        if (quiet_ == 0 &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason))
            SayWordsOf(control);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:  // a new press to the button when it changed since the last
        if (button == nullptr)
            break;
        pressed_ = button;
        longPressed_ = false;
        longPress_.start();
        break;
    case QEvent::MouseButtonRelease:
        longPress_.stop();
        // Returning true swallows the release, so a long press speaks and never answers.
        if (button != nullptr && longPressed_ && pressed_ == button) {
            longPressed_ = false;
            return true;  // a long press speaks and does not answer
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ReadAloud::SayJudgement(const GameView& view)
{
    // view.language must hold a value; it is dereferenced unchecked.
    const Language language = *view.language;
    QString rightAnswer;
    std::string judgement;
    // If answer 2 was picked wrongly and answer 4 was right, the outcomes are None, Wrong, None,
    // TheRightAnswer, giving "wrong. " followed by caption 4 without mnemonics.
    for (std::size_t index = 0; index < view.outcomes.size(); ++index) {
        switch (view.outcomes[index]) {
        case AnswerOutcome::Right:
            judgement = texts::RightOutcome(language);
            [[fallthrough]];
        case AnswerOutcome::TheRightAnswer:
            rightAnswer = platform::WithoutMnemonics(QString::fromStdString(view.captions[index]));
            break;
        case AnswerOutcome::Wrong:
            judgement = texts::WrongOutcome(language);
            break;
        case AnswerOutcome::None:
            break;
        }
    }
    Say(QString::fromStdString(judgement) + QStringLiteral(". ") + rightAnswer, LanguageOf(view));
}

void ReadAloud::SayMark(const GameView& view)
{
    Say(QString::fromStdString(texts::MarkSpoken(*view.language, view.mark)), LanguageOf(view));
}

QString ReadAloud::LanguageOf(const GameView& view)
{
    // An empty optional compares unequal to English, so before a language is chosen the result is
    // "ru".
    return view.language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

}  // namespace pelnora

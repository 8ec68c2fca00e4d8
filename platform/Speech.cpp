#include "platform/Speech.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QLocale>
#include <QPointer>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

#include <atomic>
#include <cstdio>
#include <optional>

namespace pelnora::platform {

namespace {

// Lives on the speech thread: the engine and the voice of each language.
class SpeechWorker final : public QObject {
public:
    void Prepare()
    {
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd"))) {
            Unavailable("Qt's speech-dispatcher engine is not installed");
            return;
        }
        speech_ = new QTextToSpeech(QStringLiteral("speechd"), this);
        if (speech_->state() == QTextToSpeech::Error) {
            Unavailable(speech_->errorString().toStdString());
            return;
        }
        // The engine's own default English voice is no US or UK one: pick
        // them by locale, and a voice by its name.
        english_ = PickVoice({QLocale(QLocale::English, QLocale::UnitedStates),
                              QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::English)},
                             {QStringLiteral("us"), QStringLiteral("gb"), QStringLiteral("english")});
        russian_ = PickVoice({QLocale(QLocale::Russian, QLocale::Russia), QLocale(QLocale::Russian)},
                             {QStringLiteral("ru"), QStringLiteral("russian")});
        if (!english_.locale && !russian_.locale)
            Unavailable("the speech service offers no English or Russian voice");
    }

    void Say(const QString& text, const QString& language)
    {
        if (speech_ == nullptr || unavailable_)
            return;
        const Choice& choice = language == QStringLiteral("ru") ? russian_ : english_;
        if (!choice.locale)
            return;
        speech_->stop();
        if (speech_->locale() != *choice.locale)
            speech_->setLocale(*choice.locale);
        if (choice.voice)
            speech_->setVoice(*choice.voice);
        speech_->say(text);
    }

    void Stop()
    {
        if (speech_ != nullptr && !unavailable_)
            speech_->stop();
    }

private:
    struct Choice {
        std::optional<QLocale> locale;
        std::optional<QVoice> voice;
    };

    Choice PickVoice(const QList<QLocale>& locales, const QStringList& nameHints)
    {
        const QList<QLocale> offered = speech_->availableLocales();
        for (const QLocale& wanted : locales) {
            for (const QLocale& locale : offered) {
                const bool same = locale == wanted || (wanted.territory() == QLocale::AnyTerritory &&
                                                       locale.language() == wanted.language());
                if (!same)
                    continue;
                speech_->setLocale(locale);
                Choice choice{locale, std::nullopt};
                const QList<QVoice> voices = speech_->availableVoices();
                for (const QString& hint : nameHints) {
                    for (const QVoice& voice : voices) {
                        if (voice.name().contains(hint, Qt::CaseInsensitive)) {
                            choice.voice = voice;
                            return choice;
                        }
                    }
                }
                if (!voices.isEmpty())
                    choice.voice = voices.front();
                return choice;
            }
        }
        return {};
    }

    void Unavailable(const std::string& why)
    {
        unavailable_ = true;
        std::fprintf(stderr, "pelnora: read-aloud is unavailable: %s\n", why.c_str());
    }

    QTextToSpeech* speech_ = nullptr;
    bool unavailable_ = false;
    Choice english_;
    Choice russian_;
};

class DesktopSpeaker final : public Speaker {
public:
    DesktopSpeaker()
        : worker_(new SpeechWorker)
    {
        thread_.setObjectName(QStringLiteral("speech"));
        worker_->moveToThread(&thread_);
        QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
        thread_.start();
        QMetaObject::invokeMethod(worker_, [worker = worker_] { worker->Prepare(); }, Qt::QueuedConnection);
    }

    ~DesktopSpeaker() override
    {
        Stop();
        thread_.quit();
        thread_.wait();
    }

    void Say(const QString& text, const QString& language) override
    {
        // Requests made while the engine is still being prepared wait in
        // the thread's queue; only the latest is said.
        const int request = ++latest_;
        QMetaObject::invokeMethod(
            worker_,
            [this, worker = worker_, request, text, language] {
                if (request == latest_)
                    worker->Say(text, language);
            },
            Qt::QueuedConnection);
    }

    void Stop() override
    {
        ++latest_;
        QMetaObject::invokeMethod(worker_, [worker = worker_] { worker->Stop(); }, Qt::QueuedConnection);
    }

private:
    QThread thread_;
    SpeechWorker* worker_;
    std::atomic<int> latest_{0};
};

}  // namespace

std::unique_ptr<Speaker> MakeDesktopSpeaker()
{
    return std::make_unique<DesktopSpeaker>();
}

bool ScreenReaderRunning()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusInterface status(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                          QStringLiteral("org.a11y.Status"), bus);
    return status.isValid() && status.property("ScreenReaderEnabled").toBool();
}

}  // namespace pelnora::platform

#include "platform/Speech.h"

#include <libspeechd.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace pelnora::platform {

namespace {

struct Part {
    std::string text;  // UTF-8
    std::string language;
};
using Request = std::vector<Part>;  // said one after the other

// What the window asks of the speech thread. Shared, so that the thread
// may outlive the speaker: it is never joined.
struct Mailbox {
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Request> request;  // the latest only
    bool stop = false;
    bool closing = false;
};

// Voices by language code, so the service never lists its voices; English
// is the American voice, as the quiz's texts are.
const char* LanguageCode(const std::string& language)
{
    return language == "ru" ? "ru" : "en-US";
}

// The speech thread: owns the one connection to speech-dispatcher. Every
// call may block for as long as the service does.
class Voice {
public:
    ~Voice() { Close(); }

    bool Open()
    {
        char* error = nullptr;
        connection_ = spd_open2("pelnora", "read-aloud", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
        if (connection_ == nullptr) {
            Unavailable(error != nullptr ? error : "speech-dispatcher cannot be reached");
            std::free(error);
            return false;
        }
        std::free(error);
        language_.clear();
        return true;
    }

    // A service that went away (killed, restarted) is reached again once.
    void Say(const Request& request)
    {
        if (connection_ == nullptr && !Open())
            return;
        if (TrySay(request))
            return;
        Close();
        if (Open())
            TrySay(request);
    }

    // This program's speech only: never CANCEL ALL, which would silence a
    // screen reader too.
    void Stop()
    {
        if (connection_ != nullptr)
            spd_cancel(connection_);
    }

    void Close()
    {
        if (connection_ != nullptr)
            spd_close(connection_);
        connection_ = nullptr;
    }

private:
    bool TrySay(const Request& request)
    {
        spd_cancel(connection_);
        for (const Part& part : request) {
            if (part.language != language_) {
                if (spd_set_language(connection_, LanguageCode(part.language)) != 0)
                    return false;
                language_ = part.language;
            }
            // Messages queue behind one another (and behind a screen
            // reader's), where texts would cut each other off.
            if (spd_say(connection_, SPD_MESSAGE, part.text.c_str()) < 0)
                return false;
        }
        return true;
    }

    void Unavailable(const std::string& why)
    {
        if (told_)
            return;
        told_ = true;
        std::fprintf(stderr, "pelnora: read-aloud is unavailable: %s\n", why.c_str());
    }

    SPDConnection* connection_ = nullptr;
    std::string language_;
    bool told_ = false;
};

void Serve(std::shared_ptr<Mailbox> mailbox)
{
    Voice voice;
    voice.Open();
    for (;;) {
        std::optional<Request> request;
        bool stop = false;
        {
            std::unique_lock lock(mailbox->mutex);
            mailbox->wake.wait(lock, [&] { return mailbox->request || mailbox->stop || mailbox->closing; });
            if (mailbox->closing)
                break;
            request = std::exchange(mailbox->request, std::nullopt);
            stop = std::exchange(mailbox->stop, false);
        }
        if (request)
            voice.Say(*request);
        else if (stop)
            voice.Stop();
    }
    // Nothing goes on speaking once the window is gone.
    voice.Stop();
}

class DesktopSpeaker final : public Speaker {
public:
    DesktopSpeaker() : mailbox_(std::make_shared<Mailbox>())
    {
        std::thread(Serve, mailbox_).detach();
    }

    // Not joined: a hung service must not hold up the exit.
    ~DesktopSpeaker() override
    {
        Post([](Mailbox& mailbox) { mailbox.closing = true; });
    }

    void Say(const QString& text, const QString& language) override { SayInTurn({{text, language}}); }

    void SayInTurn(const std::vector<Utterance>& utterances) override
    {
        Request request;
        for (const Utterance& utterance : utterances)
            request.push_back({utterance.text.toStdString(), utterance.language.toStdString()});
        Post([&](Mailbox& mailbox) {
            mailbox.request = std::move(request);
            mailbox.stop = false;
        });
    }

    void Stop() override
    {
        Post([](Mailbox& mailbox) {
            mailbox.request.reset();
            mailbox.stop = true;
        });
    }

private:
    template <typename Change>
    void Post(Change change)
    {
        {
            const std::lock_guard lock(mailbox_->mutex);
            change(*mailbox_);
        }
        mailbox_->wake.notify_one();
    }

    std::shared_ptr<Mailbox> mailbox_;
};

}  // namespace

std::unique_ptr<Speaker> MakeDesktopSpeaker()
{
    return std::make_unique<DesktopSpeaker>();
}

}  // namespace pelnora::platform

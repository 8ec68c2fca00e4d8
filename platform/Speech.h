#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace pelnora::platform {

struct Utterance {
    QString text;
    QString language;  // "en" or "ru"
};

// What reads texts aloud: the desktop's speech service, or a test's recorder.
class Speaker {
public:
    virtual ~Speaker() = default;
    // Stops whatever is being said, then says `text` in `language` ("en" or
    // "ru"): a child moving the mouse never builds up a queue.
    virtual void Say(const QString& text, const QString& language) = 0;
    virtual void Stop() = 0;
    // As Say, with several utterances one after the other (a hint in both
    // languages). By default each is said as by Say.
    virtual void SayInTurn(const std::vector<Utterance>& utterances)
    {
        for (const Utterance& utterance : utterances)
            Say(utterance.text, utterance.language);
    }
};

// speech-dispatcher through its own client library, on a thread of its
// own: the connection is opened at once (starting a cold service while the
// window is built), and the window never waits on the service, not even at
// exit, so a hung service holds up nothing. Only this program's speech is
// ever stopped, never another client's (a screen reader's). What is asked
// while a request is under way is said after it, the latest request only.
// Without the service, it says once on standard error that read-aloud is
// unavailable, and stays silent.
std::unique_ptr<Speaker> MakeDesktopSpeaker();

}  // namespace pelnora::platform

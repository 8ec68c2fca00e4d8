#pragma once

#include <QString>

#include <memory>

namespace pelnora::platform {

// What reads texts aloud: the desktop's speech service, or a test's recorder.
class Speaker {
public:
    virtual ~Speaker() = default;
    // Stops whatever is being said, then says `text` in `language` ("en" or
    // "ru"): a child moving the mouse never builds up a queue.
    virtual void Say(const QString& text, const QString& language) = 0;
    virtual void Stop() = 0;
};

// Qt TextToSpeech with its speech-dispatcher engine. Making it takes seconds
// (the engine lists thousands of voices), so it is made on a thread of its
// own at once and never holds up the window; what is asked meanwhile is
// said once it is ready, the latest request only. Without the engine or the
// service, it says once on standard error that read-aloud is unavailable,
// and stays silent.
std::unique_ptr<Speaker> MakeDesktopSpeaker();

// Whether a screen reader runs (AT-SPI's ScreenReaderEnabled), so that
// nothing is said twice.
bool ScreenReaderRunning();

}  // namespace pelnora::platform

#pragma once

#include "platform/Desktop.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pelnora::testing {

// Stands in for the desktop: records every message, error box and address
// instead of blocking on a dialog or starting a browser.
class RecordingDesktop final : public platform::DesktopServices {
public:
    struct Box {
        std::string caption;
        std::string text;
        bool operator==(const Box&) const = default;
    };

    void ShowMessage(const std::string& caption, const std::string& text) override
    {
        messages.push_back({caption, text});
        if (whileAMessageShows)
            whileAMessageShows();
        if (!failMessagesWith.empty())
            throw std::runtime_error(failMessagesWith);
    }
    void ShowErrorBox(const std::string& caption, const std::string& text) override
    {
        errors.push_back({caption, text});
    }
    void OpenUrl(const std::string& url) override { urls.push_back(url); }
    std::optional<std::string> ChooseFolder(const std::string& caption,
                                            const std::vector<std::string>& offeredFirst) override
    {
        choosers.push_back({caption, offeredFirst});
        return chosenFolder;
    }

    std::vector<Box> messages;
    std::vector<Box> errors;
    std::vector<std::string> urls;
    struct Chooser {
        std::string caption;
        std::vector<std::string> offeredFirst;
    };
    std::vector<Chooser> choosers;
    // What the folder chooser answers: a folder, or nothing for Cancel.
    std::optional<std::string> chosenFolder;
    // Run while a message shows, to see the window behind it.
    std::function<void()> whileAMessageShows;
    // When set, every message is recorded and then fails with this text.
    std::string failMessagesWith;
};

// Puts a recorder in place of the desktop for as long as it lives.
class ScopedRecordingDesktop final {
public:
    ScopedRecordingDesktop()
    {
        auto recorder = std::make_unique<RecordingDesktop>();
        desktop_ = recorder.get();
        previous_ = platform::ReplaceDesktop(std::move(recorder));
    }
    ~ScopedRecordingDesktop() { platform::ReplaceDesktop(std::move(previous_)); }
    ScopedRecordingDesktop(const ScopedRecordingDesktop&) = delete;
    ScopedRecordingDesktop& operator=(const ScopedRecordingDesktop&) = delete;

    RecordingDesktop* operator->() const { return desktop_; }
    RecordingDesktop& operator*() const { return *desktop_; }

private:
    RecordingDesktop* desktop_ = nullptr;
    std::unique_ptr<platform::DesktopServices> previous_;
};

}  // namespace pelnora::testing

#pragma once

#include <array>

namespace pelnora::platform {
class BevelPanel;
class DesignedWindow;
class Label;
class PictureView;
class ProgressBar;
class RoundButton;
class RoundCheckBox;
}  // namespace pelnora::platform

namespace pelnora {

// The quiz window's controls, children of the window, in creation order:
// later ones lie above earlier ones.
struct QuizControls {
    platform::PictureView* background = nullptr;
    platform::BevelPanel* markPanel = nullptr;  // frames the picture; shows the mark once it is hidden
    platform::PictureView* picture = nullptr;
    platform::Label* titleLabel = nullptr;  // credits laid over the title picture, down to yearLine
    platform::Label* versionLabel = nullptr;
    platform::Label* invitationLine = nullptr;
    platform::Label* webLink = nullptr;
    platform::Label* authorLine = nullptr;
    platform::Label* townLine = nullptr;
    platform::Label* yearLine = nullptr;
    platform::ProgressBar* rightBar = nullptr;
    platform::ProgressBar* wrongBar = nullptr;
    platform::BevelPanel* wrongTotal = nullptr;
    platform::BevelPanel* rightTotal = nullptr;
    platform::BevelPanel* wrongCounter = nullptr;
    platform::BevelPanel* rightCounter = nullptr;
    std::array<platform::RoundButton*, 4> answerButtons{};
    platform::RoundButton* nextButton = nullptr;  // Begin, then Next
    platform::BevelPanel* statusLine = nullptr;
    platform::RoundCheckBox* englishBox = nullptr;
    platform::RoundCheckBox* russianBox = nullptr;
    platform::RoundButton* playAgainButton = nullptr;  // shown at the end
};

// Makes the controls in `window` as designed, with their start captions
// and what screen readers call them, as Qt Designer's setupUi does.
QuizControls SetUpQuizControls(platform::DesignedWindow& window);

}  // namespace pelnora

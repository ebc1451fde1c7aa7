#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

// One of the publisher's other games on the more-apps panel.
struct MoreAps {
    // The sprite name of its icon.
    std::string GameIcon;
    // The store address a tap opens.
    std::string GameURL;
};

// The more-apps panel: shows the configured games' icons in turn, timeDuration seconds each
// (unscaled), and opens the shown game's store address when its button is pressed.
class ShowMoreApsIcons : public engine::Behaviour {
  public:
    // Seconds each game stays; less than 1 reads as 1.
    int32_t timeDuration = 3;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Button> MoreGameButon;
    std::vector<MoreAps> GamesToShow;

    void Start() override;
    // Hands `address` to the platform, which opens it when it passes the link rule.
    void OpenUrl(const std::string& address);
    void ShowIcon(const std::string& picture);
    // The game on show; -1 with none configured.
    int ShownIndex() const { return shown_; }

  private:
    void ShowNext();

    int shown_ = -1;
};

}  // namespace game

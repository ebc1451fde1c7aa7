/*
 * Rotates through the configured games, and each ShowNext call schedules the following one. The
 * button's listener reads the current index when pressed, so one listener registered in Start
 * serves every game.
 */
#include "game/ads/services/ShowMoreApsIcons.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void ShowMoreApsIcons::Start() {
    if (engine::Button* button = MoreGameButon.Get()) {
        engine::Ref<ShowMoreApsIcons> self = this;
        button->OnClick().AddListener([self] {
            // The listener holds a Ref, so a press after the panel is gone does nothing.
            ShowMoreApsIcons* panel = self.Get();
            if (!panel || panel->shown_ < 0 || static_cast<size_t>(panel->shown_) >= panel->GamesToShow.size())
                return;
            panel->OpenUrl(panel->GamesToShow[static_cast<size_t>(panel->shown_)].GameURL);
        });
    }
    ShowNext();
}

void ShowMoreApsIcons::ShowNext() {
    if (GamesToShow.empty()) return;
    // From -1 the first call gives 0; with three games, 2 wraps to 0.
    shown_ = (shown_ + 1) % static_cast<int>(GamesToShow.size());
    ShowIcon(GamesToShow[static_cast<size_t>(shown_)].GameIcon);
    // A single game needs no timer, as its icon would only replace itself.
    if (GamesToShow.size() > 1)
        InvokeRealtime("ShowNext", [this] { ShowNext(); }, static_cast<float>(std::max(timeDuration, 1)));
}

void ShowMoreApsIcons::OpenUrl(const std::string& address) {
    GetRuntime().Platform().OpenURL(address);
}

void ShowMoreApsIcons::ShowIcon(const std::string& picture) {
    if (engine::Image* image = IconImage.Get()) image->SetSprite(picture);
}

}  // namespace game

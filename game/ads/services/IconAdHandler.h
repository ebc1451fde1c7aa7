#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Texture2D;
}  // namespace engine

namespace game {

struct IconAd;

// Cross-promotion: shows the facade's Icons one after another, each downloaded afresh over the
// engine's web requests (with the ad settings file's size cap and timeouts), and opens the shown
// icon's store address when tapped. The icon is shown at its own size, scaled down to fit the
// parent's rectangle (the frame) when it is bigger.
//
// An icon address starting with "/" is a file on the publisher's settings server
// (SettingsServer's base address + the path), so a file that ships with the game works with
// whichever server it is pointed at.
//
// With no icons the handler stays idle; a tap before the first icon has loaded opens nothing.
// The display time is unscaled time, so icons go on turning on a screen that holds the game
// clock (a finished level). After a failed download the next one waits at least
// kRetryFloorSeconds, so a delay of 0 never sends requests back to back at a failing server.
class IconAdHandler : public engine::Behaviour {
  public:
    static constexpr float kRetryFloorSeconds = 3.0f;

    // The image that shows the icon and takes the tap.
    engine::Ref<engine::Image> icon;
    // The icon to fetch next.
    int32_t currentindex = 0;
    // Seconds each icon stays; replaced at start by the facade's DelayPerIconAd. Negative reads as 0.
    float DelayPerAd = 5.0f;
    // The icon on screen; -1 before the first one has loaded.
    int32_t currentshowingiconindex = -1;

    void Start() override;
    // Opens the store address of the icon on screen (not of the one being fetched).
    void IconAdDidPressed();

    // The address an icon entry is fetched from (see above).
    std::string ResolveIconUrl(const std::string& iconUrl) const;

  private:
    engine::Routine ChangeIcon();
    void Show(const std::string& url, int32_t index, const std::string& storeUrl,
              const std::shared_ptr<const engine::Texture2D>& texture);

    // Copied when the icon is shown, so a later change of the list cannot retarget a tap.
    std::string shownStoreUrl_;
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One rung's cell in the daily reward dialogue. Every field may be unset.
class DailyRewardUI : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> Heading;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Ammount;
    engine::Ref<engine::Image> Icon;
    // The icon font's glyph drawn on Icon.
    engine::Ref<engine::Text> IconGlyph;
    // The claimed mark, shown over rungs already claimed.
    engine::Ref<engine::SceneObject> Claimed;

    // The claimable rung: "Today" in yellow, the glow moved onto this cell, its icon, name and
    // amount pulsing.
    void MarkAsClaim(const engine::Ref<engine::SceneObject>& Glow);
    void MarkAsAlreadyClaimed() {}
    void MarkAsToClaimInFuture() {}
};

}  // namespace game

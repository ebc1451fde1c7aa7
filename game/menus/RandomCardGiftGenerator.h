#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/menus/RandomCardTier.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The gift card screen: the player picks a card and gets one gift from a tier, chosen directly or
// by the selected level. One gift per screen, however often a card is tapped.
class RandomCardGiftGenerator : public engine::Behaviour {
  public:
    static constexpr const char* kResultObjectName = "RandomCardResult";

    engine::Ref<engine::Text> CardResultShowText;
    std::vector<engine::Ref<engine::Button>> Buttons;
    bool HideButtonsOnGiftGive = true;
    std::vector<RandomCardTier> Tiers;
    // Told (Message, no receiver required) when the player is done with the gift.
    engine::Ref<engine::SceneObject> MessageTarget;
    std::string Message;
    engine::Ref<engine::SceneObject> DoneButton;

    void Start() override;

    // A tier outside the list is clamped to it, with a warning; no tiers pay nothing.
    void GiveRandomGiftFromTier(int t);
    void GiveRandomGiftWithSelectedLevel();
    void GiftMessage();
    int GetTotalTiersCount() const { return static_cast<int>(Tiers.size()); }
    // The tier of `level` of `total` levels among `tiers`, clamped into the list.
    static int TierOfLevel(int level, int total, int tiers);
    bool GiftGiven() const { return giftGiven_; }

  private:
    bool giftGiven_ = false;
};

}  // namespace game

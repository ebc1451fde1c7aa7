/*
 * Pays the one gift of the gift card screen and shows its outcome. A card either names a tier
 * directly or has one worked out from the stored level; both paths end in GiveRandomGiftFromTier,
 * which lets the tier pay, shows the message, hides the cards and brings up the done button. A
 * flag set there turns later taps away.
 */
#include "game/menus/RandomCardGiftGenerator.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/KIROGameplaySettings.h"

namespace game {

void RandomCardGiftGenerator::Start() {
    if (DoneButton) DoneButton->SetActive(false);
    // A scene object of this name with a Text takes the place of the text set on the handler;
    // otherwise that one stays.
    if (engine::SceneObject* result = GetRuntime().Find(kResultObjectName))
        if (auto* text = result->GetComponent<engine::Text>()) CardResultShowText = text;
}

int RandomCardGiftGenerator::TierOfLevel(int level, int total, int tiers) {
    // Without tiers the upper bound of the clamp would be -1, below its lower bound, which
    // std::clamp does not allow.
    if (tiers <= 0) return 0;
    if (total <= 0) return 0;
    // Level 5 of 10 with 3 tiers gives 1.5, cut to tier 1. Level 10 of 10 gives 3, which the clamp
    // brings back to tier 2.
    const int tier = static_cast<int>(static_cast<float>(level) / static_cast<float>(total) * static_cast<float>(tiers));
    return std::clamp(tier, 0, tiers - 1);
}

void RandomCardGiftGenerator::GiveRandomGiftFromTier(int t) {
    if (giftGiven_) {
        GetLog().Info("The gift of this screen has been given already");
        return;
    }
    GetLog().Info("Tier " + std::to_string(t));
    std::string message;
    if (Tiers.empty()) {
        GetLog().Warning("The gift card screen has no tiers; no gift");
        message = "No Gift";
    } else {
        const int tier = std::clamp(t, 0, static_cast<int>(Tiers.size()) - 1);
        if (tier != t) GetLog().Warning("Tier " + std::to_string(t) + " is outside the tiers; using " + std::to_string(tier));
        message = Tiers[static_cast<size_t>(tier)].GiveRandomGift(GetRuntime(), KIROGameplaySettings::getProducts());
    }
    // Set whatever the outcome, so a "No Gift" message uses up the screen's gift as well.
    giftGiven_ = true;
    if (CardResultShowText) CardResultShowText->SetText(message);
    if (HideButtonsOnGiftGive)
        for (const engine::Ref<engine::Button>& button : Buttons)
            if (button) button->GetObject().SetActive(false);
    GetLog().Info("Gift Message 1");
    if (DoneButton) DoneButton->SetActive(true);
}

void RandomCardGiftGenerator::GiveRandomGiftWithSelectedLevel() {
    const engine::KeyValueStore& store = GetRuntime().Store();
    const int level = store.GetInt("SelectedLevel", 0);
    // The settings asset's count serves only when the store holds none.
    const int total = store.GetInt("TotalLevels", KIROGameplaySettings::Instance(GetRuntime()).TotalLevels);
    GetLog().Info("Selected Tier is " + std::to_string(level) + "  Tier " + std::to_string(total));
    if (total <= 0) GetLog().Warning("TotalLevels is " + std::to_string(total) + "; the first tier is used");
    GiveRandomGiftFromTier(TierOfLevel(level, total, GetTotalTiersCount()));
}

void RandomCardGiftGenerator::GiftMessage() {
    GetLog().Info("Gift Message 2");
    if (MessageTarget && !Message.empty())
        MessageTarget->SendMessage(Message, {}, engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace game

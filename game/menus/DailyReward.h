#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/menus/RewardType.h"

namespace engine {
class Runtime;
}

namespace game {

class DailyRewardUI;
class ProductInfo;

// One rung of the daily reward ladder, configured in the dialogue in day order.
struct DailyReward {
    // Into the settings asset's products, for Product rungs; outside the list: the nearest end,
    // with a warning.
    int ProductIdToGive = 0;
    int CoinsToGive = 0;
    int DiamondsToGive = 0;
    RewardType Reward = RewardType::Coins;
    // Sprite behind the icon; empty keeps the cell's own.
    std::string Icon;
    // The icon font's glyph drawn on it.
    std::string IconGlyph;
    // Its cell, set by Init.
    engine::Ref<DailyRewardUI> UI;

    // Makes the rung's cell from `cellTemplate` under `parent` and fills it ("Day " + index + 1).
    // `product` is the rung's product for Product rungs, else null.
    void Init(const ProductInfo* product, int index, const engine::Ref<engine::SceneObject>& parent,
              const engine::Template& cellTemplate, float cellWidth, float spacing);
    // Pays the rung into the store and answers the message shown for it ("" when it pays nothing).
    std::string GiveReward(engine::Runtime& runtime, std::vector<ProductInfo>& products) const;
};

}  // namespace game

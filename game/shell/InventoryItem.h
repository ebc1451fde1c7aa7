#pragma once

#include <string>

#include "engine/core/Template.h"

namespace game {

// One inventory record of an inventory data asset.
struct InventoryItem {
    std::string itemName = "New Item";
    // Name of the item's picture.
    std::string itemIcon;
    engine::Template itemObject;
    bool isUnique = false;
    bool isIndestructible = false;
    bool isQuestItem = false;
    bool isStackable = false;
    bool destroyOnUse = false;
    float encumbranceValue = 0.0f;
};

}  // namespace game

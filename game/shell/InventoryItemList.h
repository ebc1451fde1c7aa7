#pragma once

#include <vector>

#include "game/shell/InventoryItem.h"

namespace game {

// A data asset holding inventory records.
struct InventoryItemList {
    std::vector<InventoryItem> itemList;
};

}  // namespace game

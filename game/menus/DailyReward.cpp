/*
 * Turns one configured rung into a cell in the row and, when claimed, into a payment. Init creates
 * and fills the cell and keeps it in UI; GiveReward adds to a balance or applies a product
 * purchase, then returns the text to show. Payment checks neither UI nor whether the rung is due,
 * so the caller must settle that first and call it once per claim.
 */
#include "game/menus/DailyReward.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/DailyRewardUI.h"
#include "game/menus/SavedTime.h"
#include "game/shell/ProductInfo.h"

namespace game {

namespace {

constexpr const char* kCongratulations = "Congratulations You Have Recieved ";

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void DailyReward::Init(const ProductInfo* product, int index, const engine::Ref<engine::SceneObject>& parent,
                       const engine::Template& cellTemplate, float cellWidth, float spacing) {
    if (!parent) return;
    engine::SceneObject* cellObject = parent->GetScene().Instantiate(cellTemplate, &parent->GetTransform());
    DailyRewardUI* cell = cellObject ? cellObject->GetComponent<DailyRewardUI>() : nullptr;
    // UI stays unset on this path, so code that walks the cells must test it. Payment does not
    // depend on the cell.
    if (!cell) return;
    UI = cell;
    // The row lays its cells out left to right, as a horizontal layout with this spacing would.
    if (auto* rect = cellObject->GetComponent<engine::RectTransform>()) {
        rect->SetAnchorMin(engine::Vector2(0.0f, 0.5f));
        rect->SetAnchorMax(engine::Vector2(0.0f, 0.5f));
        rect->SetPivot(engine::Vector2(0.5f, 0.5f));
        // With the anchor at the row's left edge and a centred pivot, x is the cell's centre: for
        // width 100 and spacing 20, index 0 sits at 60 and index 1 at 180.
        // DailyRewardDialogueHandler::ScrollRow repeats this formula, so the two must change
        // together.
        rect->SetAnchoredPosition(engine::Vector2((spacing + cellWidth) * (static_cast<float>(index) + 0.5f), 0.0f));
    }
    switch (Reward) {
        case RewardType::Coins:
            SetText(cell->Ammount, std::to_string(CoinsToGive));
            SetText(cell->Name, "Coins");
            break;
        case RewardType::Diamonds:
            SetText(cell->Ammount, std::to_string(DiamondsToGive));
            SetText(cell->Name, "Diamonds");
            break;
        case RewardType::Product:
            SetText(cell->Ammount, product ? std::to_string(product->AmmountToAddWhenPurchased) : "0");
            SetText(cell->Name, product ? product->ProductName : "");
            break;
    }
    SetText(cell->Heading, "Day " + std::to_string(index + 1));
    if (cell->Icon && !Icon.empty()) cell->Icon->SetSprite(Icon);
    if (cell->IconGlyph && !IconGlyph.empty()) cell->IconGlyph->SetText(IconGlyph);
    // A new cell starts unclaimed; RefreshClaim later shows the mark on the rungs already passed.
    if (cell->Claimed) cell->Claimed->SetActive(false);
}

std::string DailyReward::GiveReward(engine::Runtime& runtime, std::vector<ProductInfo>& products) const {
    engine::Log& log = runtime.GetLog();
    log.Info("Giving Reward 2");
    std::string message;
    switch (Reward) {
        case RewardType::Product: {
            if (products.empty()) {
                log.Warning("A product reward with no products in the gameplay settings pays nothing");
                return "";
            }
            const int last = static_cast<int>(products.size()) - 1;
            // The empty test above keeps the upper bound from being -1, which clamp does not
            // allow. With 3 products, id 7 gives 2 and id -1 gives 0.
            const int id = std::clamp(ProductIdToGive, 0, last);
            if (id != ProductIdToGive)
                log.Warning("Reward product id " + std::to_string(ProductIdToGive) +
                            " is outside the product list; giving " + std::to_string(id));
            ProductInfo& product = products[static_cast<size_t>(id)];
            product.RefreshPurchasedCount(runtime.Store());
            product.UpdatePurchase(runtime.Store(), log);
            message = kCongratulations + product.ProductName;
            break;
        }
        case RewardType::Coins:
            // A negative configured amount counts as 0, so a reward cannot lower the balance.
            AddToBalance(runtime, "TotalCoins", std::max(0, CoinsToGive));
            message = kCongratulations + std::to_string(CoinsToGive) + " Coins";
            break;
        case RewardType::Diamonds: {
            const int total = AddToBalance(runtime, "TotalDiamonds", std::max(0, DiamondsToGive));
            log.Info("Giving Reward 3 " + std::to_string(total));
            message = kCongratulations + std::to_string(DiamondsToGive) + " Diamonds";
            break;
        }
    }
    log.Info(message);
    return message;
}

}  // namespace game

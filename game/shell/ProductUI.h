#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// A product's cell on a products screen. ProductInfo::RefreshUI fills it; every field may be unset.
class ProductUI : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> PriceInCoins;
    engine::Ref<engine::Text> PriceInDiamonds;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> ConsumablePurchasedCount;
    engine::Ref<engine::Text> Ammount;
    engine::Ref<engine::Text> DebugStat;
    engine::Ref<engine::SceneObject> NonConsumableLockedImage;
    // The picture behind the icon, tinted per product.
    engine::Ref<engine::Image> Icon;
    // The icon itself: a glyph of the icon font drawn over Icon.
    engine::Ref<engine::Text> IconGlyph;
    engine::Ref<engine::SceneObject> NonConsumablePurchasedImage;
    engine::Ref<engine::Button> CoinPurchaseButton;
    engine::Ref<engine::Button> DiamondPurchaseButton;

    // Bound to nothing that pays: the handler's operations do the buying.
    void PurchasedWithCoins() {}
    void PurchasedWithDiamonds() {}
};

}  // namespace game

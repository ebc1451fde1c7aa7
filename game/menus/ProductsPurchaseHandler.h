#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/shell/ProductInfo.h"

namespace game {

// One product to list on the products screen.
struct ProductDisplay {
    // Position in the settings asset's product list; outside it, the nearest end with a warning.
    int ProductId = 0;
    // Sprite behind the icon (the sprite library's name); empty keeps the cell's own.
    std::string Icon;
    // Glyph of the icon font drawn on it.
    std::string IconGlyph;
};

// The products screen: one cell per ProductDisplay, in order, each buying its product with coins or
// diamonds.
class ProductsPurchaseHandler : public engine::Behaviour {
  public:
    // The settings asset's products, taken on the first frame. The asset lives for the process, so
    // the pointer outlives this screen.
    std::vector<ProductInfo>* ProductsGPSettings = nullptr;
    std::vector<ProductDisplay> Products;
    engine::Ref<engine::SceneObject> ProducUIParent;
    // Its root must carry a ProductUI.
    engine::Template ProductUICell;

    // Builds the cells. Without products in the asset nothing is listed (with a warning).
    void Start() override;
    // Unlinks the asset's products from the cells that go with this screen.
    void OnDestroy() override;

    void PurchaseProductWithCoinsWithProductId(int ind);
    void PurchaseProductWithDiamondsWithProductId(int ind);
};

}  // namespace game

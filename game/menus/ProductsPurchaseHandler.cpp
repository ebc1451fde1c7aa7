/*
 * Builds the product cells on the first frame and ties three things together for each: the
 * settings asset's product, its cell on screen and the click listeners on the cell's buttons. A
 * click comes back into this handler with the product's id, and the matching product then tries
 * the purchase itself. The products outlive the screen but the cells do not, so the links set in
 * Start are cleared again in OnDestroy.
 */
#include "game/menus/ProductsPurchaseHandler.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/KIROGameplaySettings.h"
#include "game/shell/ProductUI.h"

namespace game {

void ProductsPurchaseHandler::Start() {
    ProductsGPSettings = &KIROGameplaySettings::getProducts();
    std::vector<ProductInfo>& products = *ProductsGPSettings;
    if (products.empty()) {
        if (!Products.empty()) GetLog().Warning("The gameplay settings have no products; none listed");
        return;
    }
    // Captured by the listeners and tested on each click, so a click that comes when the reference
    // is empty does nothing.
    engine::Ref<ProductsPurchaseHandler> self = this;
    const int last = static_cast<int>(products.size()) - 1;
    for (const ProductDisplay& d : Products) {
        int id = d.ProductId;
        if (id < 0 || id > last) {
            // With 5 products the last position is 4, so an id of 7 shows product 4 and an id of
            // -1 shows product 0. The empty list has returned above, so the upper bound is never
            // below 0.
            id = std::clamp(id, 0, last);
            GetLog().Warning("Product id " + std::to_string(d.ProductId) + " is outside the product list; showing " +
                             std::to_string(id));
        }
        engine::SceneObject* cellObject =
            GetScene().Instantiate(ProductUICell, ProducUIParent ? &ProducUIParent->GetTransform() : nullptr);
        ProductUI* cell = cellObject ? cellObject->GetComponent<ProductUI>() : nullptr;
        if (!cell) {
            GetLog().Warning("The product cell template has no ProductUI; product " + std::to_string(id) + " not listed");
            continue;
        }
        // Named after its product's key, so a tester reaches "Product3/CoinPurchaseButton".
        cellObject->SetName(products[static_cast<size_t>(id)].StoreKey());
        ProductInfo& product = products[static_cast<size_t>(id)];
        // The link is set before Init, so the product already has its cell when it initialises.
        product.Product = cell;
        product.Init();
        // The id captured is the clamped position, while the purchase looks for an equal
        // ProductId, so the two must agree for a click to buy.
        if (cell->CoinPurchaseButton)
            cell->CoinPurchaseButton->OnClick().AddListener([self, id] {
                if (self) self->PurchaseProductWithCoinsWithProductId(id);
            });
        if (cell->DiamondPurchaseButton)
            cell->DiamondPurchaseButton->OnClick().AddListener([self, id] {
                if (self) self->PurchaseProductWithDiamondsWithProductId(id);
            });
        if (cell->Icon && !d.Icon.empty()) cell->Icon->SetSprite(d.Icon);
        if (cell->IconGlyph && !d.IconGlyph.empty()) cell->IconGlyph->SetText(d.IconGlyph);
    }
}

// The pointer is still null if Start never ran, and then there is nothing to unlink.
void ProductsPurchaseHandler::OnDestroy() {
    if (!ProductsGPSettings) return;
    for (ProductInfo& p : *ProductsGPSettings) p.Product = nullptr;
}

void ProductsPurchaseHandler::PurchaseProductWithCoinsWithProductId(int ind) {
    if (!ProductsGPSettings) return;
    for (ProductInfo& p : *ProductsGPSettings)
        if (p.ProductId == ind) p.TryPurchaseWithCoins();
}

void ProductsPurchaseHandler::PurchaseProductWithDiamondsWithProductId(int ind) {
    if (!ProductsGPSettings) return;
    for (ProductInfo& p : *ProductsGPSettings)
        if (p.ProductId == ind) p.TryPurchaseWithDiamonds();
}

}  // namespace game

/*
 * Fills a scene with the product shop: banner, menu art, sound, a canvas with its title and
 * balance bar, a back button and a list of four products. The two handlers sit on a controller
 * object outside the canvas. The back button reaches its handler through a checked reference,
 * while the purchase handler is handed the list object, the cell template and the product entries.
 */
#include "content/scenes/AdFacadePart.h"
#include "content/scenes/MenuArt.h"
#include "content/scenes/MenuBalance.h"
#include "content/scenes/MenuSound.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/ShopParts.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/CellGrid.h"
#include "game/menus/OrientationLayout.h"
#include "game/menus/ProductSceneHandler.h"
#include "game/menus/ProductsPurchaseHandler.h"

namespace content {

using engine::Vector2;

void BuildProductPurchaseScene(engine::Scene& scene) {
    engine::Runtime& runtime = scene.GetRuntime();
    parts::AdFacade(scene, game::BannerDisplay::Show);
    art::EnsureMenuArt(runtime);
    parts::MenuAudio(scene);
    engine::SceneObject& canvas = parts::Canvas(scene);
    canvas.AddComponent<game::OrientationLayout>();
    shop::Backdrop(canvas);
    shop::Title(canvas, "PRODUCTS");
    widgets::BalanceBar(canvas);

    engine::SceneObject* controller = scene.CreateObject("ProductPurchaseController");
    engine::Ref<game::ProductSceneHandler> back = controller->AddComponent<game::ProductSceneHandler>();
    // The click tests the reference first, so a press after the handler is gone does nothing.
    shop::BackButton(canvas, [back] {
        if (back) back->StoreBackPressed();
    });

    // The cells: four in a row on a landscape screen, two by two upright.
    engine::SceneObject& list = widgets::Child(canvas, "ProductList");
    // Four 260-unit cells take 1040 of the 1140 width, which leaves 100 units for the gaps; the
    // height holds one row.
    widgets::Place(list, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0.0f, -40.0f), Vector2(1140.0f, 400.0f));
    list.AddComponent<game::CellGrid>()->CellSize = Vector2(260.0f, 400.0f);
    auto* products = controller->AddComponent<game::ProductsPurchaseHandler>();
    products->ProducUIParent = &list;
    products->ProductUICell = shop::ProductCell();
    struct Listed {
        int id;
        const char* glyph;
    };
    for (const Listed& l : {Listed{0, "gas-pump"}, Listed{1, "screwdriver-wrench"}, Listed{2, "bolt"},
                            Listed{3, "warehouse"}})
        products->Products.push_back({l.id, "", widgets::Glyph(runtime, l.glyph)});
    // Comes after the back button is made, so that button is already under the canvas.
    parts::ClickOnEveryButton(canvas, parts::SharedClickSound(scene));
}

}  // namespace content

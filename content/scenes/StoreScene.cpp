/*
 * Builds the store screen in code: one canvas with a title, balance bar and back button, and two
 * offer cards, one paying coins for a video and one leading to the products scene. Behaviour lives
 * in two components on a separate controller object, which the buttons reach through refs captured
 * in their click handlers. The cards are filled first and placed last, when their landscape and
 * portrait positions are also handed to the canvas's OrientationLayout.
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
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/OrientationLayout.h"
#include "game/menus/ProductSceneHandler.h"
#include "game/menus/StoreSceneHandler.h"
#include "game/menus/WatchVideoGetCoins.h"
#include "game/shell/KIROApplication.h"

namespace content {

using engine::Color;
using engine::Vector2;
using widgets::Caption;
using widgets::Child;
using widgets::Place;
using widgets::PushButton;

void BuildStoreScene(engine::Scene& scene) {
    engine::Runtime& runtime = scene.GetRuntime();
    parts::AdFacade(scene, game::BannerDisplay::Show);
    art::EnsureMenuArt(runtime);
    parts::MenuAudio(scene);
    engine::SceneObject& canvas = parts::Canvas(scene);
    // Added empty here; the loop at the end fills its two lists once both cards exist.
    auto* layout = canvas.AddComponent<game::OrientationLayout>();
    shop::Backdrop(canvas);
    shop::Title(canvas, "STORE");
    widgets::BalanceBar(canvas);

    engine::SceneObject* controller = scene.CreateObject("StoreController");
    engine::Ref<game::StoreSceneHandler> handler = controller->AddComponent<game::StoreSceneHandler>();
    // The ref is tested at click time, so a click with no live handler does nothing.
    shop::BackButton(canvas, [handler] {
        if (handler) handler->StoreBackPressed();
    });

    // Free coins for a rewarded video; the button shows while a network has one ready.
    const Vector2 middle(0.5f, 0.5f), cardSize(460.0f, 400.0f);
    engine::SceneObject& video = shop::OfferCard(canvas, "VideoCard", "video", shop::kGold, "FREE COINS",
                                                 "Watch a short video and get 1000 coins.");
    engine::Ref<game::WatchVideoGetCoins> watch = controller->AddComponent<game::WatchVideoGetCoins>();
    engine::Button& watchButton = PushButton(video, "WatchVideoButton", "WATCH", 28, shop::kGreenFace,
                                             shop::kGreenBase, [watch] {
                                                 if (watch) watch->WatchVideoAndGetCoins();
                                             });
    Place(watchButton.GetObject(), Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 30.0f),
          Vector2(260.0f, 76.0f));
    watch->UI = &watchButton.GetObject();
    // The button starts off while NoVideoText, anchored at the same spot, starts on, so the two do
    // not overlap when the scene opens.
    watchButton.GetObject().SetActive(false);
    engine::SceneObject& waiting = Child(video, "NoVideoText");
    Place(waiting, Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 30.0f), Vector2(400.0f, 76.0f));
    Caption(waiting, "Caption", "No video ready yet. Try again soon!", 22, Color(1.0f, 0.84f, 0.25f, 1.0f), false);
    watch->NoVideo = &waiting;

    engine::SceneObject& goods = shop::OfferCard(canvas, "ProductsCard", "boxes-stacked", shop::kTeal, "PRODUCTS",
                                                 "Fuel cans, repair kits, nitro and a bigger depot.");
    // Captures nothing and looks up the runtime on each click. The back scene is stored before the
    // load is requested, so the key is already set when the products scene comes up.
    engine::Button& open = PushButton(goods, "ProductsButton", "SHOP", 28, shop::kTealFace, shop::kTealBase, [] {
        if (engine::Runtime* rt = engine::Runtime::Current()) {
            rt->Store().SetString(game::ProductSceneHandler::kBackSceneKey, kStoreSceneName);
            game::KIROApplication::LoadLevel(*rt, kProductPurchaseSceneName);
        }
    });
    Place(open.GetObject(), Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 30.0f), Vector2(260.0f, 76.0f));

    // Offsets from the canvas centre. Side by side, 460 wide cards at x = -250 and 250 span -480
    // to -20 and 20 to 480, a gap of 40. Stacked, 400 high cards at y = 230 and -230 leave a gap
    // of 60.
    for (auto [card, wide, tall] : {std::tuple{&video, Vector2(-250.0f, -20.0f), Vector2(0.0f, 230.0f)},
                                    std::tuple{&goods, Vector2(250.0f, -20.0f), Vector2(0.0f, -230.0f)}}) {
        engine::RectTransform* rect = Place(*card, middle, middle, wide, cardSize);
        layout->Landscape.push_back({rect, middle, middle, wide, cardSize});
        layout->Portrait.push_back({rect, middle, middle, tall, cardSize});
    }
    // Called last, when the canvas already holds the back, video and products buttons.
    parts::ClickOnEveryButton(canvas, parts::SharedClickSound(scene));
}

}  // namespace content

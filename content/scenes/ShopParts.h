#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {
class GameplayScreensHandler;
}

// The pieces of the shop's screens (store, products, daily reward, gift card), built on the menus'
// widgets so they share their look.
namespace content::shop {

inline const engine::Color kGold(1.0f, 0.84f, 0.25f, 1.0f);
inline const engine::Color kDiamond(0.45f, 0.85f, 1.0f, 1.0f);
inline const engine::Color kTeal(0.30f, 0.90f, 0.84f, 1.0f);
inline const engine::Color kGreenFace(0.36f, 0.80f, 0.22f, 1.0f), kGreenBase(0.20f, 0.52f, 0.12f, 1.0f);
inline const engine::Color kTealFace(0.10f, 0.70f, 0.66f, 1.0f), kTealBase(0.05f, 0.45f, 0.44f, 1.0f);
inline const engine::Color kNavyFace(0.22f, 0.36f, 0.58f, 1.0f), kNavyBase(0.13f, 0.22f, 0.38f, 1.0f);
inline const engine::Color kGoldFace(1.0f, 0.72f, 0.18f, 1.0f), kGoldBase(0.78f, 0.46f, 0.06f, 1.0f);
inline const engine::Color kCyanFace(0.22f, 0.66f, 0.95f, 1.0f), kCyanBase(0.10f, 0.38f, 0.66f, 1.0f);

// The menus' background picture over the whole canvas.
void Backdrop(engine::SceneObject& canvas);
// The screen's title, "SceneLabel", at the top.
void Title(engine::SceneObject& canvas, const std::string& text);
// "BackButton" at the top left.
void BackButton(engine::SceneObject& canvas, std::function<void()> onClick);
// A card with a round icon, a heading and a line of text; its button goes at its bottom. Place it.
engine::SceneObject& OfferCard(engine::SceneObject& canvas, const std::string& name, const char* icon,
                               const engine::Color& tint, const std::string& heading, const std::string& text);
// The products screen's cell: a ProductUI with its icon, name, amount, count, owned and locked
// marks, and the coin and diamond buttons.
engine::Template ProductCell();

// The daily reward: a DailyRewardsHandler on the menu's controller with the dialogue's template, and
// a gift button ("DailyRewardButton") at the top right of `canvas` that opens it.
void DailyRewards(engine::Scene& scene, engine::SceneObject& canvas);

// The level's gift card screen ("RandomCardScreen"), inactive, on the level's canvas: three cards
// paying a gift of the selected level's tier, then Done tells `screens` the gift has been given.
engine::SceneObject& GiftCardScreen(engine::SceneObject& canvas, engine::Ref<game::GameplayScreensHandler> screens);

}  // namespace content::shop

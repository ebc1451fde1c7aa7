#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class Runtime;
class SceneObject;
class Text;
}  // namespace engine

// Pieces every menu screen shares: icons from the icon font and the coin and diamond balance.
namespace content::widgets {

std::string Glyph(engine::Runtime& runtime, const char* name);
// An icon from the icon font, centred in `o`.
engine::Text& Icon(engine::SceneObject& o, const std::string& glyph, int size, const engine::Color& color);
// An icon on a push button's face, in place of a caption.
void ButtonIcon(engine::Button& button, const std::string& glyph);
// The balance chips "CoinBalance" and "DiamondBalance" (amounts in "CoinBalanceAmount" and
// "DiamondBalanceAmount") with a BalanceDisplay on `canvas`; place them afterwards.
struct BalanceChips {
    engine::SceneObject* coins = nullptr;
    engine::SceneObject* diamonds = nullptr;
};
BalanceChips Balance(engine::SceneObject& canvas);
// The balance chips as every menu screen shows them: at the top right of a landscape screen, and
// upright (when the canvas has an OrientationLayout) side by side under the top row.
BalanceChips BalanceBar(engine::SceneObject& canvas);

}  // namespace content::widgets

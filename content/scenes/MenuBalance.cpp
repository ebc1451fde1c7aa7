/*
 * Builds the small icon texts and the coin and diamond chips that menus show at the top of the
 * screen. BalanceBar calls Balance, which puts a CoinsDiamondsDisplayCount on the canvas and has
 * BalanceChip build each pill and hand its amount text to that component. Balance leaves the chips
 * unplaced; BalanceBar then places them and records their spots for both orientations.
 */
#include "content/scenes/MenuBalance.h"

#include "content/scenes/MenuArt.h"
#include "content/scenes/MenuWidgets.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/CoinsDiamondsDisplayCount.h"
#include "game/menus/OrientationLayout.h"
#include "game/ui/effects/FontAwesomeDAL.h"

namespace content::widgets {

using engine::Color;
using engine::Vector2;

namespace {
const Color kChip(0.02f, 0.06f, 0.14f, 0.55f);
const Color kGold(1.0f, 0.84f, 0.25f, 1.0f), kDiamond(0.45f, 0.85f, 1.0f, 1.0f);
}  // namespace

// Searches the solid set only. An unknown name gives an empty string, which IconPushButton takes
// to mean no icon.
std::string Glyph(engine::Runtime& runtime, const char* name) {
    auto icon = game::FontAwesomeDAL::GetInstance(runtime).Find(name, "solid");
    return icon ? icon->Glyph() : std::string();
}

// An icon from the icon font, centred in `o`.
engine::Text& Icon(engine::SceneObject& o, const std::string& glyph, int size, const Color& color) {
    auto* t = o.AddComponent<engine::Text>();
    t->SetText(glyph);
    t->SetFont(game::kFontAwesomeSolid);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    t->SetRaycastTarget(false);
    return *t;
}

// An icon on a button's face, in place of a caption.
void ButtonIcon(engine::Button& button, const std::string& glyph) {
    // Relies on the "Face" child that PushButton builds; a button without one is left unchanged.
    // An existing caption is not removed, so give the button an empty one.
    engine::Transform* face = button.GetObject().GetTransform().Find("Face");
    if (!face) return;
    engine::SceneObject& icon = Child(face->GetObject(), "Icon");
    icon.AddComponent<engine::RectTransform>()->Stretch();
    Icon(icon, glyph, 32, Color(1.0f, 1.0f, 1.0f, 1.0f));
}

// A balance chip: a dark rounded pill with the currency's icon and the amount.
static engine::SceneObject& BalanceChip(engine::SceneObject& canvas, engine::Runtime& runtime, const std::string& name,
                                 const char* icon, const Color& tint, engine::Ref<engine::Text>& amountText) {
    engine::SceneObject& chip = Child(canvas, name);
    chip.AddComponent<engine::RectTransform>();
    Picture(chip, art::kCard, kChip).SetRaycastTarget(false);
    engine::SceneObject& glyph = Child(chip, "Icon");
    // Measured from the chip's left edge, the icon box runs from 10 to 58 and the amount from 62
    // to 192, which fits the 200 wide chip that BalanceBar sets.
    Place(glyph, Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f), Vector2(10.0f, 0.0f), Vector2(48.0f, 48.0f));
    Icon(glyph, Glyph(runtime, icon), 30, tint);
    engine::SceneObject& amount = Child(chip, name + "Amount");
    Place(amount, Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f), Vector2(62.0f, 0.0f), Vector2(130.0f, 56.0f));
    engine::Text& text = Caption(amount, "Caption", "0", 28, Color(1.0f, 1.0f, 1.0f, 1.0f));
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    // The Ref is a field of the display component, so this assignment is what ties the chip to the
    // balance.
    amountText = &text;
    return chip;
}

BalanceChips Balance(engine::SceneObject& canvas) {
    engine::Runtime& runtime = canvas.GetScene().GetRuntime();
    auto* balance = canvas.AddComponent<game::CoinsDiamondsDisplayCount>();
    BalanceChips chips;
    chips.coins = &BalanceChip(canvas, runtime, "CoinBalance", "coins", kGold, balance->CoinsCountDisplay);
    chips.diamonds = &BalanceChip(canvas, runtime, "DiamondBalance", "gem", kDiamond, balance->DiamondsCountDisplay);
    return chips;
}

BalanceChips BalanceBar(engine::SceneObject& canvas) {
    const BalanceChips chips = Balance(canvas);
    const Vector2 corner(1.0f, 1.0f), size(200.0f, 60.0f);
    // Diamonds cover 24 to 224 in from the right edge and coins 238 to 438, a gap of 14. Upright,
    // centres 110 either side of the middle leave 20 between the 200 wide chips.
    const Vector2 coinsWide(-238.0f, -24.0f), diamondsWide(-24.0f, -24.0f);
    // Upright, side by side under the top row (back button and title).
    const Vector2 top(0.5f, 1.0f), coinsTall(-110.0f, -104.0f), diamondsTall(110.0f, -104.0f);
    engine::RectTransform* coins = Place(*chips.coins, corner, corner, coinsWide, size);
    engine::RectTransform* diamonds = Place(*chips.diamonds, corner, corner, diamondsWide, size);
    // The layout must be on the canvas before this call, or only the landscape places are set. The
    // landscape entries repeat the placement just made, so turning back can restore it.
    if (auto* layout = canvas.GetComponent<game::OrientationLayout>()) {
        layout->Landscape.push_back({coins, corner, corner, coinsWide, size});
        layout->Landscape.push_back({diamonds, corner, corner, diamondsWide, size});
        layout->Portrait.push_back({coins, top, top, coinsTall, size});
        layout->Portrait.push_back({diamonds, top, top, diamondsTall, size});
    }
    return chips;
}

}  // namespace content::widgets

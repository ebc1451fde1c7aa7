/*
 * Builds the shop and reward pieces of the menus: page furniture, offer and product cards, the
 * daily reward dialogue and the gift card screen. The builder functions add objects under a canvas
 * at once, while the templates hold a lambda that fills a fresh root when one is made. Both end by
 * handing the texts, marks and buttons they made to a game component, which drives them from then
 * on. Rects that differ between a wide and an upright screen are placed for the wide one and
 * recorded twice in an OrientationLayout. That component must already be on the canvas when Title
 * or DailyRewards runs.
 */
#include "content/scenes/ShopParts.h"

#include <tuple>
#include <vector>

#include "content/scenes/MenuArt.h"
#include "content/scenes/MenuBalance.h"
#include "content/scenes/MenuSound.h"
#include "content/scenes/MenuWidgets.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/menus/DailyRewardDialogueHandler.h"
#include "game/menus/DailyRewardUI.h"
#include "game/menus/DailyRewardsHandler.h"
#include "game/menus/OrientationLayout.h"
#include "game/menus/RandomCardGiftGenerator.h"
#include "game/play/GameplayScreensHandler.h"
#include "game/shell/ProductUI.h"

namespace content::shop {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using widgets::ButtonIcon;
using widgets::Caption;
using widgets::Child;
using widgets::Glyph;
using widgets::Icon;
using widgets::Picture;
using widgets::Place;
using widgets::PushButton;

namespace {

const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kSoft(0.78f, 0.84f, 0.94f, 1.0f);
const Color kCardColor(0.13f, 0.20f, 0.32f, 1.0f);
const Color kCellColor(0.09f, 0.14f, 0.24f, 1.0f);
const Color kChip(0.02f, 0.06f, 0.14f, 0.55f);
// Anchors are fractions of the parent with y growing upward, so offsets from kTop are negative to
// go down and offsets from kBottom positive to go up.
const Vector2 kCentre(0.5f, 0.5f), kTop(0.5f, 1.0f), kBottom(0.5f, 0.0f);

// The pivot is the middle of the text whatever the anchor, so `position` is where the centre goes.
// At kTop, a y of -24 with a height of 34 covers 7 to 41 units below the parent's top edge.
engine::Text& TextAt(SceneObject& parent, const std::string& name, const std::string& text, int size,
                     const Color& color, Vector2 anchor, Vector2 position, Vector2 extent) {
    SceneObject& o = Child(parent, name);
    Place(o, anchor, Vector2(0.5f, 0.5f), position, extent);
    auto* t = o.AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetStyle(engine::FontStyle::Bold);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    t->SetColor(color);
    // Lets a press go through the text to the button or cover behind it.
    t->SetRaycastTarget(false);
    t->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    return *t;
}

// A round badge with an icon-font glyph; returns the badge's image and sets `glyph`.
engine::Image& Badge(SceneObject& parent, const std::string& name, const std::string& glyphText, int size,
                     const Color& tint, Vector2 position, float diameter, engine::Ref<engine::Text>* glyph = nullptr) {
    SceneObject& badge = Child(parent, name);
    // Hung from the middle of the parent's top edge, with `position` giving the badge's centre.
    Place(badge, kTop, kCentre, position, Vector2(diameter, diameter));
    engine::Image& image = Picture(badge, art::kCard, Color(0.03f, 0.07f, 0.15f, 0.85f));
    image.SetRaycastTarget(false);
    SceneObject& icon = Child(badge, name + "Glyph");
    icon.AddComponent<engine::RectTransform>()->Stretch();
    engine::Text& t = Icon(icon, glyphText, size, tint);
    // For callers whose component has to change the glyph later; OfferCard passes nothing, as its
    // icon stays fixed.
    if (glyph) *glyph = &t;
    return image;
}

// A screen of its own over the scene's canvases, for a dialogue made from a template.
void DialogueCanvas(SceneObject& root) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    // Below the 100 that parts::Dialogue uses, so a question from there still comes up over this
    // dialogue.
    canvas->SetSortingOrder(90);
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    // The same reference area, match mode and turning as the scenes' canvases, so a unit is
    // equally big on both. The dialogue's balance chips need this to land on the menu's own.
    scaler->SetReferenceResolution(Vector2(1280.0f, 720.0f));
    scaler->SetScreenMatchMode(engine::ScreenMatchMode::Expand);
    scaler->SetTurnReferenceWithScreen(true);
    root.AddComponent<engine::RectTransform>()->Stretch();
}

// ---- Daily reward ----

constexpr float kRewardCellWidth = 140.0f, kRewardCellHeight = 220.0f, kRewardSpacing = 14.0f;

// The ladder: a week of rewards, then it starts again.
std::vector<game::DailyReward> Ladder(engine::Runtime& runtime) {
    using game::RewardType;
    // `amount` is read according to `kind`: a number of coins, a number of diamonds, or the id of
    // a product.
    struct Rung {
        RewardType kind;
        int amount;
        const char* glyph;
    };
    // Seven rungs, in the order of the days. The width of RewardRow counts them with a literal 7,
    // so change both together. The 0 beside the gas pump is product id 0, not an empty reward.
    const Rung rungs[] = {{RewardType::Coins, 500, "coins"},      {RewardType::Coins, 1000, "coins"},
                          {RewardType::Diamonds, 5, "gem"},        {RewardType::Product, 0, "gas-pump"},
                          {RewardType::Coins, 2500, "sack-dollar"}, {RewardType::Diamonds, 10, "gem"},
                          {RewardType::Product, 1, "screwdriver-wrench"}};
    std::vector<game::DailyReward> ladder;
    for (const Rung& r : rungs) {
        game::DailyReward rung;
        rung.Reward = r.kind;
        // Just the field that fits the kind is written; the others keep the defaults of
        // DailyReward. A rung of 5 diamonds thus leaves CoinsToGive and ProductIdToGive alone.
        if (r.kind == RewardType::Coins) rung.CoinsToGive = r.amount;
        if (r.kind == RewardType::Diamonds) rung.DiamondsToGive = r.amount;
        if (r.kind == RewardType::Product) rung.ProductIdToGive = r.amount;
        rung.IconGlyph = Glyph(runtime, r.glyph);
        ladder.push_back(rung);
    }
    return ladder;
}

// A template for one day of the ladder. The texts hold placeholders, and DailyRewardUI receives a
// pointer to each part that changes with the reward.
engine::Template RewardCell() {
    return engine::Template("DailyRewardCell", [](SceneObject& root) {
        engine::Runtime& runtime = root.GetScene().GetRuntime();
        root.AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(kRewardCellWidth, kRewardCellHeight));
        Picture(root, art::kCard, kCellColor).SetRaycastTarget(false);
        auto* cell = root.AddComponent<game::DailyRewardUI>();
        cell->Heading = &TextAt(root, "DayHeading", "Day", 22, kWhite, kTop, Vector2(0.0f, -24.0f), Vector2(130.0f, 34.0f));
        cell->Icon = &Badge(root, "RewardIcon", Glyph(runtime, "coins"), 40, kGold, Vector2(0.0f, -92.0f), 84.0f,
                            &cell->IconGlyph);
        cell->Ammount = &TextAt(root, "RewardAmount", "0", 28, kGold, kBottom, Vector2(0.0f, 58.0f), Vector2(130.0f, 36.0f));
        cell->Name = &TextAt(root, "RewardName", "", 16, kSoft, kBottom, Vector2(0.0f, 26.0f), Vector2(132.0f, 28.0f));
        // Added after the icon and texts so that its translucent green lies over the whole cell,
        // with the check mark on top.
        SceneObject& claimed = Child(root, "ClaimedMark");
        claimed.AddComponent<engine::RectTransform>()->Stretch();
        Picture(claimed, art::kCard, Color(0.05f, 0.30f, 0.12f, 0.72f)).SetRaycastTarget(false);
        SceneObject& check = Child(claimed, "ClaimedCheck");
        check.AddComponent<engine::RectTransform>()->Stretch();
        Icon(check, Glyph(runtime, "circle-check"), 64, Color(0.55f, 1.0f, 0.45f, 1.0f));
        // Hidden along with its check mark, which is a child; the cell component gets the parent
        // object and can show both in one step.
        claimed.SetActive(false);
        cell->Claimed = &claimed;
    });
}

// The root carries the canvas, the orientation layout and the handler. The handler is created
// before the buttons because their click actions need a reference to it, and its fields are filled
// at the end, once the objects they point to exist.
engine::Template DailyRewardDialogue() {
    return engine::Template("DailyRewardDialogue", [](SceneObject& root) {
        engine::Runtime& runtime = root.GetScene().GetRuntime();
        DialogueCanvas(root);
        auto* layout = root.AddComponent<game::OrientationLayout>();
        SceneObject& cover = Child(root, "Cover");
        cover.AddComponent<engine::RectTransform>()->Stretch();
        // Unlike the decorative pictures, the cover does not turn its raycast target off, so a tap
        // beside the card stops here and does not reach the menu.
        cover.AddComponent<engine::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.65f));
        // Where the menu shows its own balance, so the dialogue's covers it exactly.
        const widgets::BalanceChips chips = widgets::Balance(root);
        const Vector2 topLeft(0.0f, 1.0f), chip(200.0f, 60.0f);
        // Wide, the chips stand side by side: coins from x 24 to 224, diamonds from 238 to 438.
        // Upright, they are stacked at x 20: coins from 24 to 84 units below the top, diamonds
        // from 96 to 156. A change here must be matched in the menu's own balance.
        for (auto [o, wide, tall] : {std::tuple{chips.coins, Vector2(24.0f, -22.0f), Vector2(20.0f, -24.0f)},
                                     std::tuple{chips.diamonds, Vector2(238.0f, -22.0f), Vector2(20.0f, -96.0f)}}) {
            engine::RectTransform* rect = Place(*o, topLeft, topLeft, wide, chip);
            layout->Landscape.push_back({rect, topLeft, topLeft, wide, chip});
            layout->Portrait.push_back({rect, topLeft, topLeft, tall, chip});
        }

        auto* handler = root.AddComponent<game::DailyRewardDialogueHandler>();
        // The click actions copy this reference and test it before each call, so a press without a
        // live handler does nothing.
        engine::Ref<game::DailyRewardDialogueHandler> self = handler;
        SceneObject& card = Child(root, "DailyRewardCard");
        // The upright card leaves 20 units on each side of the 720-unit reference width; the wide
        // one would not fit there.
        const Vector2 wideCard(1000.0f, 520.0f), tallCard(680.0f, 560.0f);
        engine::RectTransform* cardRect = Place(card, kCentre, kCentre, Vector2(0.0f, -20.0f), wideCard);
        layout->Landscape.push_back({cardRect, kCentre, kCentre, Vector2(0.0f, -20.0f), wideCard});
        layout->Portrait.push_back({cardRect, kCentre, kCentre, Vector2(0.0f, -40.0f), tallCard});
        Picture(card, art::kCard, kCardColor);
        TextAt(card, "DailyRewardTitle", "DAILY REWARD", 40, kGold, kTop, Vector2(0.0f, -44.0f), Vector2(520.0f, 56.0f));
        TextAt(card, "DailyRewardHint", "Come back every day for a bigger reward!", 20, kSoft, kTop,
               Vector2(0.0f, -88.0f), Vector2(600.0f, 30.0f));

        // The visible part of the ladder; the row slides so the next rung is in the middle.
        SceneObject& viewport = Child(card, "RewardViewport");
        // The height is the same both ways round: a cell of 220 units centred in 240 has 10 to
        // spare above and below. Just the width shrinks for the upright card.
        const Vector2 wideView(940.0f, 240.0f), tallView(620.0f, 240.0f), viewAt(0.0f, -116.0f);
        engine::RectTransform* viewRect = Place(viewport, kTop, kTop, viewAt, wideView);
        layout->Landscape.push_back({viewRect, kTop, kTop, viewAt, wideView});
        layout->Portrait.push_back({viewRect, kTop, kTop, viewAt, tallView});
        // Clips the row, which at 7 x (140 + 14) = 1078 units is wider than the view's 940, or 620
        // upright.
        viewport.AddComponent<engine::RectMask2D>();
        SceneObject& row = Child(viewport, "RewardRow");
        // Anchor and pivot are both at the left middle, so x = 0 puts the row's left end at the
        // view's left edge and a negative x slides later days into sight.
        Place(row, Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f), Vector2(0.0f, 0.0f),
              Vector2(7.0f * (kRewardCellWidth + kRewardSpacing), kRewardCellHeight));

        // A child of the card and not of the viewport, so the mask does not cut it. It is 18 units
        // larger than a cell each way, which leaves a rim of 9 all round.
        SceneObject& glow = Child(card, "ClaimGlow");
        Place(glow, kCentre, kCentre, Vector2(0.0f, 0.0f), Vector2(kRewardCellWidth + 18.0f, kRewardCellHeight + 18.0f));
        Picture(glow, art::kRing, Color(1.0f, 0.86f, 0.2f, 1.0f)).SetRaycastTarget(false);
        glow.SetActive(false);

        // This button and NoClaimPanel share the place 40 units above the card's bottom edge.
        // Neither is hidden here; the handler gets them as Claim and NoClaim and has to show one
        // at a time.
        engine::Button& claim = PushButton(card, "ClaimButton", "CLAIM", 32, kGreenFace, kGreenBase, [self] {
            if (self) self->ClaimDailyReward();
        });
        Place(claim.GetObject(), kBottom, kBottom, Vector2(0.0f, 40.0f), Vector2(280.0f, 84.0f));

        SceneObject& wait = Child(card, "NoClaimPanel");
        Place(wait, kBottom, kBottom, Vector2(0.0f, 40.0f), Vector2(360.0f, 96.0f));
        Picture(wait, art::kCard, kChip).SetRaycastTarget(false);
        TextAt(wait, "NextRewardLabel", "NEXT REWARD IN", 18, kSoft, kTop, Vector2(0.0f, -22.0f), Vector2(320.0f, 28.0f));
        engine::Text& countdown =
            TextAt(wait, "CountdownText", "00:00:00", 36, kWhite, kBottom, Vector2(0.0f, 30.0f), Vector2(320.0f, 46.0f));

        engine::Button& close = PushButton(card, "DailyRewardCloseButton", "", 26, kNavyFace, kNavyBase, [self] {
            if (self) self->CloseButtonPressed();
        });
        ButtonIcon(close, Glyph(runtime, "xmark"));
        // Centred 14 units in from the corner, the button sticks out 20 to the right and 18 above.
        // On the upright card those 20 units use up the whole side margin, so a larger button
        // would run off a 720-unit screen.
        Place(close.GetObject(), Vector2(1.0f, 1.0f), Vector2(0.5f, 0.5f), Vector2(-14.0f, -14.0f), Vector2(68.0f, 64.0f));

        handler->Rewards = Ladder(runtime);
        handler->TimeDisplay = &countdown;
        handler->Claim = &claim.GetObject();
        handler->NoClaim = &wait;
        handler->ClaimObjectGlow = &glow;
        // Handed over as a template because the cells are made later, under RewardRow, from the
        // entries in Rewards.
        handler->RewardCellTemplate = RewardCell();
        handler->RewardCellsParent = &row;
        // The same constants that size the cells and the row, so positions worked out by the
        // handler agree with what is drawn.
        handler->CellWidth = kRewardCellWidth;
        handler->Spacing = kRewardSpacing;
        // Stays after the last button is made, since it is given the root and can reach just the
        // buttons already under it.
        parts::ClickOnEveryButton(root, parts::SharedClickSound(root.GetScene()));
    });
}

}  // namespace

// Call it before the canvas's other builders: later children are drawn over earlier ones, and this
// picture fills the canvas. It takes no pointer.
void Backdrop(SceneObject& canvas) {
    SceneObject& backdrop = Child(canvas, "Backdrop");
    backdrop.AddComponent<engine::RectTransform>()->Stretch();
    Picture(backdrop, art::kBackdrop, kWhite, false).SetRaycastTarget(false);
}

void Title(SceneObject& canvas, const std::string& text) {
    SceneObject& title = Child(canvas, "SceneLabel");
    // Upright, the title starts 180 units down, which clears the back button ending at 22 + 64 =
    // 86 and the stacked balance chips ending at 156.
    const Vector2 wide(0.0f, -22.0f), tall(0.0f, -180.0f), size(360.0f, 70.0f);
    engine::RectTransform* rect = Place(title, kTop, kTop, wide, size);
    Caption(title, "Caption", text, 46, kWhite);
    // Upright, below the back button and the balance.
    if (auto* layout = canvas.GetComponent<game::OrientationLayout>()) {
        layout->Landscape.push_back({rect, kTop, kTop, wide, size});
        layout->Portrait.push_back({rect, kTop, kTop, tall, size});
    }
}

void BackButton(SceneObject& canvas, std::function<void()> onClick) {
    engine::Button& back = PushButton(canvas, "BackButton", "\xE2\x97\x80  BACK", 24, kNavyFace, kNavyBase,
                                      std::move(onClick));
    // Not recorded in the OrientationLayout, because the top left corner serves both ways round.
    Place(back.GetObject(), Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(24.0f, -22.0f), Vector2(170.0f, 64.0f));
}

// The card gets a RectTransform but no size or position, so the caller must place the returned
// object. The heading is 420 units wide and the text ends 260 below the top, which sets the least
// size; buttons go below that. Child names start with `name`, so give each card on a canvas its
// own.
SceneObject& OfferCard(SceneObject& canvas, const std::string& name, const char* icon, const Color& tint,
                       const std::string& heading, const std::string& text) {
    engine::Runtime& runtime = canvas.GetScene().GetRuntime();
    SceneObject& card = Child(canvas, name);
    card.AddComponent<engine::RectTransform>();
    Picture(card, art::kCard, kCardColor);
    Badge(card, name + "Icon", Glyph(runtime, icon), 58, tint, Vector2(0.0f, -88.0f), 120.0f);
    TextAt(card, name + "Heading", heading, 34, kWhite, kTop, Vector2(0.0f, -184.0f), Vector2(420.0f, 48.0f));
    TextAt(card, name + "Text", text, 20, kSoft, kTop, Vector2(0.0f, -232.0f), Vector2(400.0f, 56.0f));
    return card;
}

// One card for both kinds of product: it holds the amounts, lock, owned mark and both prices
// together, and ProductUI gets a reference to each so that it can show the ones that apply.
engine::Template ProductCell() {
    return engine::Template("ProductCell", [](SceneObject& root) {
        engine::Runtime& runtime = root.GetScene().GetRuntime();
        root.AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(260.0f, 400.0f));
        Picture(root, art::kCard, kCardColor).SetRaycastTarget(false);
        auto* cell = root.AddComponent<game::ProductUI>();
        cell->Icon = &Badge(root, "ProductIcon", Glyph(runtime, "box"), 50, kTeal, Vector2(0.0f, -72.0f), 104.0f,
                            &cell->IconGlyph);
        cell->Name = &TextAt(root, "ProductName", "", 24, kWhite, kTop, Vector2(0.0f, -148.0f), Vector2(240.0f, 34.0f));

        // "PACK 3" and "OWNED 2": each number's object holds its label, so hiding it hides both.
        auto row = [&](const std::string& name, const std::string& label, float y) -> engine::Text& {
            // The number is right-aligned in a box 200 units wide. Its label is a child anchored
            // to the box's left middle and covers 8 to 104, so the two share a line without
            // meeting.
            engine::Text& value = TextAt(root, name, "0", 22, kGold, kTop, Vector2(0.0f, y), Vector2(200.0f, 30.0f));
            value.SetAlignment(engine::TextAnchor::MiddleRight);
            engine::Text& caption = TextAt(value.GetObject(), name + "Label", label, 16, kSoft, Vector2(0.0f, 0.5f),
                                           Vector2(56.0f, 0.0f), Vector2(96.0f, 30.0f));
            caption.SetAlignment(engine::TextAnchor::MiddleLeft);
            return value;
        };
        cell->Ammount = &row("PackAmount", "PACK", -186.0f);
        cell->ConsumablePurchasedCount = &row("OwnedCount", "OWNED", -222.0f);

        SceneObject& locked = Child(root, "LockedMark");
        Place(locked, Vector2(1.0f, 1.0f), kCentre, Vector2(-30.0f, -30.0f), Vector2(40.0f, 40.0f));
        Icon(locked, Glyph(runtime, "lock"), 24, kSoft);
        cell->NonConsumableLockedImage = &locked;
        // Covers 40 to 104 units above the bottom, where the buy buttons also lie (18 to 76 and 84
        // to 142). It therefore starts hidden and needs the buttons out of the way when shown.
        SceneObject& owned = Child(root, "OwnedMark");
        Place(owned, kBottom, kBottom, Vector2(0.0f, 40.0f), Vector2(220.0f, 64.0f));
        Picture(owned, art::kCard, Color(0.12f, 0.45f, 0.20f, 1.0f)).SetRaycastTarget(false);
        TextAt(owned, "OwnedText", "OWNED \xE2\x9C\x93", 26, kWhite, kCentre, Vector2(0.0f, 0.0f), Vector2(200.0f, 60.0f));
        owned.SetActive(false);
        cell->NonConsumablePurchasedImage = &owned;

        // The price is the button's caption, beside the currency's icon.
        auto buy = [&](const std::string& name, const char* icon, const Color& face, const Color& base, float y,
                       engine::Ref<engine::Text>& price) -> engine::Button& {
            // The click action is empty at this point; ProductUI receives the button through its
            // purchase fields.
            engine::Button& button = PushButton(root, name, "", 24, face, base, [] {});
            Place(button.GetObject(), kBottom, kBottom, Vector2(0.0f, y), Vector2(220.0f, 58.0f));
            // Icon and price hang from the button's raised face, looked up by the name "Face". If
            // there is no such child they go on the button itself, so the price is still there to
            // be filled in.
            engine::Transform* faceObject = button.GetObject().GetTransform().Find("Face");
            SceneObject& parent = faceObject ? faceObject->GetObject() : button.GetObject();
            SceneObject& glyph = Child(parent, "Icon");
            Place(glyph, Vector2(0.0f, 0.5f), kCentre, Vector2(40.0f, 0.0f), Vector2(40.0f, 40.0f));
            Icon(glyph, Glyph(runtime, icon), 24, kWhite);
            // Moved 18 units right of the middle to make room for the currency icon at the left.
            engine::Text& text = TextAt(parent, name + "Price", "0", 26, kWhite, kCentre, Vector2(18.0f, 0.0f),
                                        Vector2(150.0f, 44.0f));
            // Handed back through the reference argument, because the return value is already
            // taken by the button.
            price = &text;
            return button;
        };
        // The buttons are 58 units high, so the diamond one ends at 18 + 58 = 76 and the coin one
        // starts 8 units above it.
        cell->CoinPurchaseButton = &buy("CoinPurchaseButton", "coins", kGoldFace, kGoldBase, 84.0f, cell->PriceInCoins);
        cell->DiamondPurchaseButton =
            &buy("DiamondPurchaseButton", "gem", kCyanFace, kCyanBase, 18.0f, cell->PriceInDiamonds);

        engine::Text& stat = TextAt(root, "DebugStat", "", 12, kSoft, kBottom, Vector2(0.0f, 4.0f), Vector2(240.0f, 16.0f));
        // Hidden on its object, so the component can still write to the text without it being
        // seen.
        stat.GetObject().SetActive(false);
        cell->DebugStat = &stat;
        parts::ClickOnEveryButton(root, parts::SharedClickSound(root.GetScene()));
    });
}

// Puts the handler on a scene object of its own, outside the canvas, and a gift button on the
// canvas. The two are not linked here: a click goes through the static AdInitializer call, so the
// button holds no pointer to the handler.
void DailyRewards(engine::Scene& scene, SceneObject& canvas) {
    SceneObject* owner = scene.CreateObject("DailyRewards");
    auto* handler = owner->AddComponent<game::DailyRewardsHandler>();
    // Just the template is stored; no dialogue object exists until one is made from it.
    handler->DailyRewardDialogueTemplate = DailyRewardDialogue();
    engine::Button& open = PushButton(canvas, "DailyRewardButton", "", 30, kGoldFace, kGoldBase,
                                      [] { game::AdInitializer::DailyRewardButtonClick(); });
    ButtonIcon(open, Glyph(scene.GetRuntime(), "gift"));
    // Anchor and pivot are both the top right corner, so the x offset is the gap to the button's
    // right edge: 208 units wide, 204 upright.
    const Vector2 corner(1.0f, 1.0f), wide(-208.0f, -22.0f), tall(-204.0f, -24.0f), size(76.0f, 72.0f);
    engine::RectTransform* rect = Place(open.GetObject(), corner, corner, wide, size);
    if (auto* layout = canvas.GetComponent<game::OrientationLayout>()) {
        layout->Landscape.push_back({rect, corner, corner, wide, size});
        layout->Portrait.push_back({rect, corner, corner, tall, size});
    }
}

// Builds the whole screen hidden under `canvas` and returns it for the caller to show. `screens`
// may be empty, in which case the generator gets no message target.
SceneObject& GiftCardScreen(SceneObject& canvas, engine::Ref<game::GameplayScreensHandler> screens) {
    engine::Runtime& runtime = canvas.GetScene().GetRuntime();
    // Comes before the first Picture, which draws with art::kCard.
    art::EnsureMenuArt(runtime);
    SceneObject& screen = Child(canvas, "RandomCardScreen");
    screen.AddComponent<engine::RectTransform>()->Stretch();
    screen.AddComponent<engine::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.6f));
    SceneObject& card = Child(screen, "GiftCard");
    Place(card, kCentre, kCentre, Vector2(0.0f, 0.0f), Vector2(720.0f, 500.0f));
    Picture(card, art::kCard, kCardColor);
    TextAt(card, "GiftTitle", "BONUS GIFT!", 40, kGold, kTop, Vector2(0.0f, -48.0f), Vector2(600.0f, 56.0f));
    TextAt(card, "GiftHint", "Pick a card", 22, kSoft, kTop, Vector2(0.0f, -92.0f), Vector2(600.0f, 30.0f));

    auto* generator = screen.AddComponent<game::RandomCardGiftGenerator>();
    engine::Ref<game::RandomCardGiftGenerator> gifts = generator;
    const Color faces[3] = {Color(0.85f, 0.30f, 0.24f, 1.0f), Color(0.22f, 0.55f, 0.90f, 1.0f),
                            Color(0.36f, 0.72f, 0.22f, 1.0f)};
    for (int i = 0; i < 3; ++i) {
        // All three cards make the same call and the index is not passed on, so the choice of card
        // does not reach the generator through it. The base is the face at 60 percent brightness,
        // for example red 0.85 becomes 0.51.
        engine::Button& pick = PushButton(card, "GiftCard" + std::to_string(i), "", 30, faces[i],
                                          Color(faces[i].r * 0.6f, faces[i].g * 0.6f, faces[i].b * 0.6f, 1.0f), [gifts] {
                                              if (gifts) gifts->GiveRandomGiftWithSelectedLevel();
                                          });
        if (engine::Transform* face = pick.GetObject().GetTransform().Find("Face")) {
            SceneObject& icon = Child(face->GetObject(), "Icon");
            icon.AddComponent<engine::RectTransform>()->Stretch();
            Icon(icon, Glyph(runtime, "gift"), 72, kWhite);
        }
        // Centres at -190, 0 and 190 with a width of 160 leave gaps of 30 between the cards; the
        // row spans 540 of the panel's 720 units.
        Place(pick.GetObject(), kCentre, kCentre, Vector2(-190.0f + 190.0f * static_cast<float>(i), 0.0f),
              Vector2(160.0f, 200.0f));
        generator->Buttons.push_back(&pick);
    }
    // Lies across the middle of the cards and is empty until a gift is given. It is not handed to
    // the generator as the buttons are, so its name is the one handle on it given here.
    TextAt(card, "RandomCardResult", "", 28, kWhite, kCentre, Vector2(0.0f, 10.0f), Vector2(640.0f, 120.0f));
    engine::Button& done = PushButton(card, "GiftDoneButton", "COLLECT", 30, kGreenFace, kGreenBase, [gifts] {
        if (gifts) gifts->GiftMessage();
    });
    Place(done.GetObject(), kBottom, kBottom, Vector2(0.0f, 36.0f), Vector2(280.0f, 80.0f));

    // Richer gifts for later levels.
    game::RandomCardTier early, middle, late;
    // The lists are choices, not sums: an early gift of coins is 250, 500 or 750. ProductIds holds
    // ids, so {0} stands for product 0. Early sets no TierId and keeps the struct's default, while
    // middle and late are numbered 1 and 2.
    early.Coins = {250, 500, 750};
    early.Diamonds = {1, 2};
    early.ProductIds = {0};
    middle.Coins = {500, 1000, 1500};
    middle.Diamonds = {2, 3, 5};
    middle.ProductIds = {0, 1, 2};
    middle.TierId = 1;
    late.Coins = {1000, 2000, 3000};
    late.Diamonds = {5, 8, 10};
    late.ProductIds = {1, 2, 3};
    late.TierId = 2;
    // Ordered from the first levels to the last, and assigned after all three are filled so that
    // the generator gets the finished lists.
    generator->Tiers = {early, middle, late};
    generator->DoneButton = &done.GetObject();
    if (screens) generator->MessageTarget = &screens->GetObject();
    // The receiver is named by a plain string, so the compiler will not notice if the method of
    // that name is renamed; change both together.
    generator->Message = "GiftDidGivenNonStatic";
    // Done last, so the screen stays out of sight and takes no taps until the caller activates it.
    screen.SetActive(false);
    return screen;
}

}  // namespace content::shop

/*
 * Builds a level's vehicle panel: a card with a row of vehicle entries, an area for the ratings of
 * the picked one, two dialogues and the buttons. The vehicle table is read once while building,
 * and an entry's index in it is the id shared by the lock controller, the info cards and the
 * stored choice. A press on an entry fills the purchase question, asks for that vehicle's card and
 * passes the entry to the content handler. What is owned or chosen is not pushed to the panel; a
 * behaviour reads it back each frame.
 */
#include "content/scenes/VehiclePanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/VehicleTable.h"
#include "content/scenes/MenuArt.h"
#include "content/scenes/MenuBalance.h"
#include "content/scenes/MenuWidgets.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/Garage.h"
#include "game/menus/OrientationLayout.h"
#include "game/menus/SelectionScreens.h"
#include "game/menus/VehicleSelectionGP.h"
#include "game/play/GameplayController.h"

namespace content::gameplay {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using widgets::Caption;
using widgets::Child;
using widgets::Picture;
using widgets::Place;
using widgets::PushButton;

const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kSoft(0.80f, 0.86f, 0.95f, 1.0f);
const Color kGold(1.0f, 0.84f, 0.25f, 1.0f);
const Color kCardColor(0.10f, 0.15f, 0.25f, 0.97f);
const Color kEntry(0.16f, 0.23f, 0.36f, 1.0f);
const Color kGreenFace(0.36f, 0.80f, 0.22f, 1.0f), kGreenBase(0.20f, 0.52f, 0.12f, 1.0f);
const Color kNavyFace(0.22f, 0.36f, 0.58f, 1.0f), kNavyBase(0.13f, 0.22f, 0.38f, 1.0f);
const Color kOrangeFace(1.0f, 0.67f, 0.15f, 1.0f), kOrangeBase(0.80f, 0.40f, 0.06f, 1.0f);
// Upper limit on the entries built, however long the table is. The layout is sized for it: five
// entries 212 apart and 196 wide span 1044 of the list's 1080 units in landscape, so a sixth would
// run past the edge.
constexpr int kCount = 5;

const char* BodyGlyph(VehicleBody body) {
    switch (body) {
        case VehicleBody::Van: return "van-shuttle";
        case VehicleBody::Pickup: return "truck-pickup";
        case VehicleBody::BoxTruck: return "truck-moving";
        case VehicleBody::Bus: return "bus";
        case VehicleBody::TowTruck: return "truck";
    }
    return "truck";
}

// A paint light enough to read on the dark entry (a charcoal tow truck becomes a steel grey).
Color Readable(const Color& paint) {
    // Weighted brightness, with green counting most as it does to the eye. A charcoal of 0.1 in
    // each channel gives 0.1, under the 0.25 limit, and each channel moves halfway to white: 0.1 +
    // 0.9 * 0.5 = 0.55. The lifted colour is made opaque, while a paint that passes keeps its own
    // alpha.
    const float luminance = 0.3f * paint.r + 0.59f * paint.g + 0.11f * paint.b;
    if (luminance >= 0.25f) return paint;
    const float t = 0.5f;
    return Color(paint.r + (1.0f - paint.r) * t, paint.g + (1.0f - paint.g) * t, paint.b + (1.0f - paint.b) * t, 1.0f);
}

// Each frame: the ring round the vehicle of the next start, "OWNED" on the bought ones, and on
// opening, that vehicle's card.
class VehiclePanelMarks : public engine::Behaviour {
  public:
    // Three parallel lists: index i in each belongs to the same entry. Update walks them by the
    // length of Entries, so the three must grow together, with an empty reference where an entry
    // has no mark.
    std::vector<engine::Ref<game::LockControllerGP>> Entries;
    std::vector<engine::Ref<SceneObject>> Rings, OwnedMarks;
    engine::Ref<game::VehicleSelection> Cards;

    // Runs when the panel is switched on, so the card asked for matches the stored choice and not
    // the entry last pressed before closing. The check covers an enable that comes before Cards is
    // assigned, which happens only after the component is added.
    void OnEnable() override {
        if (Cards) Cards->vehicleSelection(Chosen());
    }
    void Update() override {
        const int chosen = Chosen();
        for (size_t i = 0; i < Entries.size(); ++i) {
            if (!Entries[i]) continue;
            if (Rings[i]) Rings[i]->SetActive(Entries[i]->id == chosen);
            if (OwnedMarks[i]) OwnedMarks[i]->SetActive(!Entries[i]->isLock);
        }
    }

  private:
    // With nothing stored yet the answer is 0, the first vehicle of the table.
    int Chosen() const { return GetRuntime().Store().GetInt(game::kSelectedVehicleNumKey, 0); }
};

// Places `o` for a landscape screen and keeps the portrait placement beside it.
void Both(game::OrientationLayout& layout, SceneObject& o, Vector2 anchor, Vector2 pivot, Vector2 position,
          Vector2 size, Vector2 portraitPosition, Vector2 portraitSize) {
    // The landscape values are applied at once; the two records let the layout switch later.
    // Anchor and pivot are the same in both, so only position and size can differ between the
    // orientations.
    engine::Ref<engine::RectTransform> rect = Place(o, anchor, pivot, position, size);
    layout.Landscape.push_back({rect, anchor, pivot, position, size});
    layout.Portrait.push_back({rect, anchor, pivot, portraitPosition, portraitSize});
}

// A dimmed cover over the whole panel with a card in the middle: the panel's own dialogues.
SceneObject& Dialogue(SceneObject& panel, const std::string& name, SceneObject*& card) {
    SceneObject& cover = Child(panel, name);
    cover.AddComponent<engine::RectTransform>()->Stretch();
    cover.AddComponent<engine::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.6f));
    card = &Child(cover, "Card");
    Place(*card, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0.0f, 0.0f), Vector2(560.0f, 300.0f));
    Picture(*card, art::kCard, Color(0.13f, 0.20f, 0.32f, 1.0f));
    cover.SetActive(false);
    return cover;
}

// One vehicle's info card: what it is for and its five rating bars.
// On an upright screen the bars go under the name instead of beside it.
SceneObject& InfoCard(SceneObject& parent, game::OrientationLayout& layout, const VehicleRecord& record, int index) {
    SceneObject& card = Child(parent, "VehicleInfo" + std::to_string(index));
    card.AddComponent<engine::RectTransform>()->Stretch();
    SceneObject& name = Child(card, "InfoName");
    Place(name, Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(24.0f, -14.0f), Vector2(380.0f, 44.0f));
    Caption(name, "Caption", record.Name, 30, kWhite).SetAlignment(engine::TextAnchor::MiddleLeft);
    SceneObject& role = Child(card, "InfoDriveTrain");
    Place(role, Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(24.0f, -58.0f), Vector2(380.0f, 32.0f));
    Caption(role, "Caption", record.DriveTerrain, 20, kSoft, false).SetAlignment(engine::TextAnchor::MiddleLeft);
    // The order here is the order of the rows, and the loop below counts to 5, so a new rating
    // needs both changed and room in the info area.
    const std::pair<const char*, float> bars[] = {{"SPEED", record.Ratings.Speed},
                                                  {"BRAKES", record.Ratings.Brakes},
                                                  {"POWER", record.Ratings.Power},
                                                  {"ACCELERATION", record.Ratings.Acceleration},
                                                  {"NITRO", record.Ratings.Nos}};
    for (int b = 0; b < 5; ++b) {
        // Rows are 26 apart, from -12 down to -116, so the last ends at -140 within the 160 units
        // of the landscape info area. Upright lowers them by 92 to clear the name and role line,
        // and the last row ends at -232 of 250.
        const float y = -12.0f - 26.0f * static_cast<float>(b);
        const float upright = y - 92.0f;
        SceneObject& label = Child(card, std::string("Rating") + bars[b].first);
        Both(layout, label, Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(-330.0f, y), Vector2(170.0f, 24.0f),
             Vector2(-330.0f, upright), Vector2(170.0f, 24.0f));
        Caption(label, "Caption", bars[b].first, 16, kSoft, false).SetAlignment(engine::TextAnchor::MiddleRight);
        SceneObject& track = Child(card, std::string("RatingTrack") + bars[b].first);
        Both(layout, track, Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(-24.0f, y - 5.0f), Vector2(290.0f, 14.0f),
             Vector2(-24.0f, upright - 5.0f), Vector2(290.0f, 14.0f));
        Picture(track, art::kCard, Color(0.04f, 0.07f, 0.14f, 1.0f)).SetRaycastTarget(false);
        SceneObject& fill = Child(track, "Fill");
        // Ratings count on a scale of 5. The fill stretches over the track and its right edge is
        // pulled in by the missing share: a 3 gives 0.6, so 290 * 0.4 = 116 units are cut and 174
        // remain. The 290 has to match the track width above.
        const float share = bars[b].second / 5.0f;
        fill.AddComponent<engine::RectTransform>()->Stretch(Vector2(0.0f, 0.0f), Vector2(-290.0f * (1.0f - share), 0.0f));
        Picture(fill, art::kCard, kGold).SetRaycastTarget(false);
        if (share <= 0.0f) fill.SetActive(false);
    }
    return card;
}

}  // namespace

SceneObject& BuildVehiclePanel(SceneObject& canvas, engine::Ref<game::GameplayController> controller) {
    engine::Scene& scene = canvas.GetScene();
    engine::Runtime& runtime = scene.GetRuntime();
    art::EnsureMenuArt(runtime);
    const std::vector<VehicleRecord> table = LoadVehicleTable(runtime);

    SceneObject& panel = Child(canvas, "VehicleSelectionPanel");
    panel.AddComponent<engine::RectTransform>()->Stretch();
    panel.AddComponent<engine::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.55f));
    auto* vs = panel.AddComponent<game::VehicleSelectionGP>();
    auto* cards = panel.AddComponent<game::VehicleSelection>();
    cards->VehicleSelectionScreen = &panel;
    auto* marks = panel.AddComponent<VehiclePanelMarks>();
    marks->Cards = cards;
    // Collects the two placements of each object that goes through Both. Those placed with Place
    // alone keep one anchor and offset whichever way the screen is turned.
    game::OrientationLayout& layout = *panel.AddComponent<game::OrientationLayout>();

    // Landscape: the vehicles in one row. Upright: in two rows, the card tall and narrow.
    SceneObject& card = Child(panel, "VehiclePanelCard");
    Both(layout, card, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0.0f, 0.0f), Vector2(1120.0f, 620.0f),
         Vector2(0.0f, 0.0f), Vector2(640.0f, 1020.0f));
    Picture(card, art::kCard, kCardColor);
    SceneObject& title = Child(card, "VehiclePanelTitle");
    // In landscape the two balance chips leave 676 units between them, enough for the 600 wide
    // title. The upright card leaves only 196, so the title drops to -86, under the chips that end
    // at -74.
    Both(layout, title, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -18.0f), Vector2(600.0f, 56.0f),
         Vector2(0.0f, -86.0f), Vector2(600.0f, 56.0f));
    Caption(title, "Caption", "CHOOSE YOUR VEHICLE", 36, kGold);
    const widgets::BalanceChips chips = widgets::Balance(card);
    Place(*chips.coins, Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(-22.0f, -18.0f), Vector2(200.0f, 56.0f));
    Place(*chips.diamonds, Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(22.0f, -18.0f), Vector2(200.0f, 56.0f));

    // The vehicles, side by side.
    SceneObject& list = Child(card, "VehicleList");
    Both(layout, list, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -90.0f), Vector2(1080.0f, 230.0f),
         Vector2(0.0f, -150.0f), Vector2(640.0f, 470.0f));
    auto* handler = list.AddComponent<game::VehicleContentHandlerGP>();
    handler->VS = vs;
    handler->GPC = controller;
    engine::Ref<game::VehicleContentHandlerGP> handlerRef = handler;
    engine::Ref<game::VehicleSelection> cardsRef = cards;

    SceneObject& info = Child(card, "VehicleInfo");
    // Sits 116 above the card's bottom edge to clear the buttons, which reach up to 98. Upright,
    // the list ends 400 above that edge and this area at 366, so making either taller eats into
    // the 34 units between them.
    Both(layout, info, Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 116.0f), Vector2(1060.0f, 160.0f),
         Vector2(0.0f, 116.0f), Vector2(600.0f, 250.0f));
    Picture(info, art::kCard, Color(0.05f, 0.09f, 0.17f, 0.9f)).SetRaycastTarget(false);

    SceneObject* buyCard = nullptr;
    SceneObject& buy = Dialogue(panel, "VehiclePurchaseDialogue", buyCard);
    SceneObject& buyText = Child(*buyCard, "VehiclePurchaseText");
    Place(buyText, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -30.0f), Vector2(500.0f, 130.0f));
    engine::Ref<engine::Text> question = &Caption(buyText, "Caption", "", 30, kWhite);
    vs->PurchaseDialogue = &buy;

    SceneObject* poorCard = nullptr;
    SceneObject& poor = Dialogue(panel, "VehicleNotEnoughCoinsDialogue", poorCard);
    SceneObject& poorText = Child(*poorCard, "VehicleNotEnoughCoinsText");
    Place(poorText, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -30.0f), Vector2(500.0f, 130.0f));
    Caption(poorText, "Caption", "Not enough coins!\nFinish levels to earn more.", 30, kWhite);
    vs->NotEnoughCoinsDialogue = &poor;

    // An empty table gives a count of 0 and a panel without entries.
    const int count = std::min(kCount, static_cast<int>(table.size()));
    const float step = 212.0f;
    for (int i = 0; i < count; ++i) {
        const VehicleRecord& record = table[static_cast<size_t>(i)];
        SceneObject& entry = Child(list, "VehicleEntry" + std::to_string(i));
        // Upright: three in the first row, the rest centred under them.
        const int row = i < 3 ? 0 : 1;
        // Centres each row on its own number of entries. With five, the first row lies at -212, 0
        // and 212 and the second holds two, at 212 * (0 - 0.5) = -106 and 106. With three or
        // fewer, row 1 is never reached, so its count - 3 is not used.
        const int inRow = row == 0 ? std::min(count, 3) : count - 3;
        const int col = row == 0 ? i : i - 3;
        const Vector2 upright(step * (static_cast<float>(col) - (static_cast<float>(inRow) - 1.0f) / 2.0f),
                              row == 0 ? 118.0f : -118.0f);
        Both(layout, entry, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f),
             Vector2(step * (static_cast<float>(i) - (static_cast<float>(count) - 1.0f) / 2.0f), 0.0f),
             Vector2(196.0f, 224.0f), upright, Vector2(196.0f, 224.0f));
        // A full gold card reaching 6 units past the entry on each side. It reads as a ring
        // because the face added next covers its middle.
        SceneObject& ring = Child(entry, "VehicleChosen" + std::to_string(i));
        ring.AddComponent<engine::RectTransform>()->Stretch(Vector2(-6.0f, -6.0f), Vector2(6.0f, 6.0f));
        Picture(ring, art::kCard, kGold).SetRaycastTarget(false);
        SceneObject& face = Child(entry, "Face");
        face.AddComponent<engine::RectTransform>()->Stretch();
        auto& faceImage = Picture(face, art::kCard, kEntry);
        auto* button = entry.AddComponent<engine::Button>();
        button->SetTargetGraphic(&faceImage);

        SceneObject& icon = Child(entry, "Icon");
        Place(icon, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -14.0f), Vector2(180.0f, 96.0f));
        widgets::Icon(icon, widgets::Glyph(runtime, BodyGlyph(record.Body)), 76, Readable(record.Paint));
        SceneObject& name = Child(entry, "VehicleName");
        Place(name, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -116.0f), Vector2(190.0f, 40.0f));
        Caption(name, "Caption", record.Name, 24, kWhite);

        auto* lock = entry.AddComponent<game::LockControllerGP>();
        // The id is the table index, the same number the store keeps for the chosen vehicle and
        // the marks compare against.
        lock->id = i;
        lock->price = record.Price;
        SceneObject& padlock = Child(entry, "VehicleLock" + std::to_string(i));
        Place(padlock, Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f), Vector2(18.0f, 20.0f), Vector2(40.0f, 40.0f));
        Picture(padlock, art::kLock, kGold, false).SetRaycastTarget(false);
        SceneObject& price = Child(entry, "VehiclePrice" + std::to_string(i));
        Place(price, Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f), Vector2(64.0f, 20.0f), Vector2(120.0f, 40.0f));
        lock->priceText = &Caption(price, "Caption", "", 24, kGold);
        lock->priceText->SetAlignment(engine::TextAnchor::MiddleLeft);
        lock->lockImage = &padlock;
        // Takes up the same strip at the bottom as the padlock and the price. The marks show it
        // only while the entry is unlocked.
        SceneObject& owned = Child(entry, "VehicleOwned" + std::to_string(i));
        Place(owned, Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 20.0f), Vector2(180.0f, 40.0f));
        Caption(owned, "Caption", "OWNED", 22, Color(0.55f, 0.92f, 0.45f, 1.0f));
        marks->Entries.push_back(lock);
        marks->Rings.push_back(&ring);
        marks->OwnedMarks.push_back(&owned);

        SceneObject& infoCard = InfoCard(info, layout, record, i);
        cards->VehicleInfo.push_back(&infoCard);

        engine::Ref<SceneObject> entryRef = &entry;
        // Built now and copied into the listener, because the record belongs to the local table
        // and is gone by the time of a press. A negative price is worded as 0 coins.
        const std::string ask = "Buy the " + record.Name + " for " + std::to_string(std::max(0, record.Price)) + " coins?";
        button->OnClick().AddListener([handlerRef, cardsRef, entryRef, question, ask, i] {
            if (!handlerRef || !entryRef) return;
            // Set before VehicleSelect, so that if the press opens the purchase dialogue, it
            // already names this vehicle and its price. One dialogue serves the whole list.
            if (question) question->SetText(ask);
            if (cardsRef) cardsRef->vehicleSelection(i);
            handlerRef->VehicleSelect(*entryRef);
        });
    }

    engine::Ref<game::VehicleSelectionGP> vsRef = vs;
    engine::Button& back = PushButton(card, "VehiclePanelBackButton", "BACK", 28, kNavyFace, kNavyBase, [controller] {
        if (controller) controller->BackFromVehicleSelection();
    });
    Place(back.GetObject(), Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f), Vector2(30.0f, 22.0f), Vector2(220.0f, 76.0f));
    engine::Button& drive = PushButton(card, "VehiclePanelDriveButton", "RESTART WITH IT", 26, kGreenFace, kGreenBase,
                                       [cardsRef] {
                                           if (cardsRef) cardsRef->RestartFromVS();
                                       });
    Place(drive.GetObject(), Vector2(1.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(-30.0f, 22.0f), Vector2(300.0f, 76.0f));

    // YES takes no vehicle, so the button relies on the earlier press on an entry to settle which
    // one is bought.
    engine::Button& yes = PushButton(*buyCard, "VehiclePurchaseYesButton", "BUY", 28, kOrangeFace, kOrangeBase, [vsRef] {
        if (vsRef) vsRef->YES();
    });
    Place(yes.GetObject(), Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(-120.0f, 30.0f), Vector2(200.0f, 76.0f));
    engine::Button& no = PushButton(*buyCard, "VehiclePurchaseNoButton", "NO", 28, kNavyFace, kNavyBase, [vsRef] {
        if (vsRef) vsRef->closeDailogue();
    });
    Place(no.GetObject(), Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(120.0f, 30.0f), Vector2(200.0f, 76.0f));
    engine::Button& ok = PushButton(*poorCard, "VehicleNotEnoughCoinsOkButton", "OK", 28, kGreenFace, kGreenBase, [vsRef] {
        if (vsRef) vsRef->closeDailogue();
    });
    Place(ok.GetObject(), Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 30.0f), Vector2(220.0f, 76.0f));

    // Switched off last, when the lists and cards are complete. The next switch-on runs OnEnable
    // on the marks, which needs the info cards in place.
    panel.SetActive(false);
    // A null controller is allowed: the panel is built and returned all the same, and the back
    // button does nothing.
    if (controller) controller->vehicleSelection = &panel;
    return panel;
}

}  // namespace content::gameplay

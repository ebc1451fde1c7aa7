/*
 * Builds the publisher's own screens: the rating, update, privacy and information dialogues, the
 * icon advert and the more-apps panel. A dialogue template lays out a shared card, puts its
 * handler on the root, hands it the texts it needs and adds buttons that call it back. Click
 * sounds come last, once the buttons exist. PublisherServices gives the finished templates to the
 * advert facade and to components on two new scene objects, while MoreAppsPanel builds directly
 * under the parent it is given.
 */
#include "content/scenes/PublisherParts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/ContentOptions.h"
#include "content/scenes/MenuArt.h"
#include "content/scenes/MenuBalance.h"
#include "content/scenes/MenuSound.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/SceneParts.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/ads/services/DialogueWatchers.h"
#include "game/ads/services/IconAdHandler.h"
#include "game/ads/services/IconAdPosition.h"
#include "game/ads/services/PublisherDialogues.h"
#include "game/ads/services/RatingDialogueHandler.h"
#include "game/ads/services/RatingSystem.h"
#include "game/ads/services/ShowMoreApsIcons.h"

namespace content::parts {

namespace {

using engine::Color;
using engine::Vector2;

// Button colours come in pairs: a bright face and a darker shade of it for the base that shows
// below.
const Color kGreenFace(0.36f, 0.80f, 0.22f, 1.0f), kGreenBase(0.20f, 0.52f, 0.12f, 1.0f);
const Color kNavyFace(0.22f, 0.36f, 0.58f, 1.0f), kNavyBase(0.13f, 0.22f, 0.38f, 1.0f);
const Color kOrangeFace(1.0f, 0.67f, 0.15f, 1.0f), kOrangeBase(0.80f, 0.40f, 0.06f, 1.0f);
const Color kGold(1.0f, 0.84f, 0.25f, 1.0f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// The rating system's event triggers: asked after every third level completed, and after every
// tenth level started.
const game::RateEvent kRateEvents[] = {{"GameComplete", 3}, {"GameStart", 10}};

// A dialogue's card: the shared dimmed screen and panel, grown to `size`, named `panelName`, with
// the panel's text moved under the heading. Returns the panel and its text.
struct Card {
    engine::SceneObject& panel;
    engine::Text& body;
};
// `panelName` also names the heading object, as `panelName` + "Heading"; InformationDialogue looks
// it up by that name, so the two must change together.
Card DialogueCard(engine::SceneObject& root, const std::string& panelName, const std::string& bodyName,
                  const std::string& heading, const std::string& body, Vector2 size) {
    art::EnsureMenuArt(root.GetScene().GetRuntime());
    engine::SceneObject& panel = Dialogue(root, body);
    panel.SetName(panelName);
    panel.GetComponent<engine::RectTransform>()->SetSizeDelta(size);
    // Fetched before the heading is added, while the panel's own text is the one to find;
    // afterwards the search could meet the heading's caption. The result is used unchecked, so
    // Dialogue must have put a text under the panel.
    engine::Text& text = *panel.GetComponentInChildren<engine::Text>();
    text.GetObject().SetName(bodyName);
    // Starts 80 below the top and gives up 210 of the height. On a 780 by 380 card the text is 710
    // by 170 and ends 130 above the lower edge, clear of the buttons, whose tops are at 28 + 76 =
    // 104.
    widgets::Place(text.GetObject(), Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -80.0f),
                   Vector2(size.x - 70.0f, size.y - 210.0f));
    text.SetFontSize(26);
    text.SetColor(Color(0.90f, 0.94f, 1.0f, 1.0f));
    engine::SceneObject& title = widgets::Child(panel, panelName + "Heading");
    // Takes the band from 24 to 84 below the top edge, above the body text.
    widgets::Place(title, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -24.0f),
                   Vector2(size.x - 70.0f, 60.0f));
    widgets::Caption(title, "Caption", heading, 36, kGold);
    return {panel, text};
}

// A raised button on a card's lower edge, `x` from its middle.
engine::Button& CardButton(engine::SceneObject& panel, const std::string& name, const std::string& caption,
                           float x, float width, const Color& face, const Color& base, std::function<void()> onClick) {
    engine::Button& button = widgets::PushButton(panel, name, caption, 24, face, base, std::move(onClick));
    // Placed here because PushButton leaves the placing to its caller. The pivot is the button's
    // lower middle, so `x` is the offset between the two centres.
    widgets::Place(button.GetObject(), Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(x, 28.0f),
                   Vector2(width, 76.0f));
    return button;
}

// Binds a handler's method to a click. The reference is resolved at each click, not when the
// listener is made, so a click after the handler is gone does nothing.
template <typename T>
std::function<void()> Call(engine::Ref<T> target, void (T::*operation)()) {
    return [target, operation] {
        if (T* t = target.Get()) (t->*operation)();
    };
}

// Call this last in a template, after the buttons have been added under the root.
void Clicks(engine::SceneObject& root) {
    ClickOnEveryButton(root, SharedClickSound(root.GetScene()));
}

// The more-apps panel's games: our own pictures, painted once per runtime.
constexpr const char* kMoreAppsSprites[] = {"MoreApps/CargoRun", "MoreApps/HarborCrane", "MoreApps/BusDepot"};

// Paints three opaque-or-clear tiles and registers them. The name list, the colour rows and the
// loop's count of 3 must stay in step.
void EnsureMoreAppsArt(engine::Runtime& runtime) {
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(runtime);
    // The first sprite stands for all three, as they are registered together in one pass.
    if (sprites.Find(kMoreAppsSprites[0])) return;
    const Color colours[][2] = {{Color(0.95f, 0.55f, 0.12f, 1.0f), Color(0.25f, 0.18f, 0.45f, 1.0f)},
                                {Color(0.15f, 0.65f, 0.85f, 1.0f), Color(0.95f, 0.85f, 0.20f, 1.0f)},
                                {Color(0.30f, 0.75f, 0.35f, 1.0f), Color(0.90f, 0.25f, 0.25f, 1.0f)}};
    constexpr int kSide = 96;
    for (int k = 0; k < 3; ++k) {
        std::vector<uint8_t> pixels(kSide * kSide * 4);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // A rounded tile with a diagonal band and a round badge: a readable app icon.
                const float fx = (x + 0.5f) / kSide - 0.5f, fy = (y + 0.5f) / kSide - 0.5f;
                // The larger of the two offsets from the centre, so comparing it with 0.5 tests a
                // square.
                const float corner = std::max(std::abs(fx), std::abs(fy));
                // Cuts the corners to a radius of 0.12 of the side: 0.38 + 0.12 reaches the edge,
                // and 0.0144 is 0.12 squared. At offsets 0.48 and 0.48 the sum is 0.01 + 0.01 =
                // 0.02, which is over the limit, so the pixel is clear.
                const bool inside = corner < 0.5f && !(std::abs(fx) > 0.38f && std::abs(fy) > 0.38f &&
                                                       (std::abs(fx) - 0.38f) * (std::abs(fx) - 0.38f) +
                                                               (std::abs(fy) - 0.38f) * (std::abs(fy) - 0.38f) >
                                                           0.0144f);
                // The band shifts by 0.1 with each tile, so the three icons differ in shape as
                // well as colour: it passes through the centre for tile 0 and is centred on fx +
                // fy = -0.2 for tile 2.
                const bool band = std::abs(fx + fy + 0.1f * k) < 0.16f;
                // A disc around (0.18, -0.18) with a radius of about 0.17 of the side, near 17
                // pixels. It is tested before the band, so it lies on top.
                const bool badge = (fx - 0.18f) * (fx - 0.18f) + (fy + 0.18f) * (fy + 0.18f) < 0.03f;
                const Color& c = badge ? kWhite : (band ? colours[k][1] : colours[k][0]);
                uint8_t* p = &pixels[(y * kSide + x) * 4];
                p[0] = static_cast<uint8_t>(c.r * 255.0f);
                p[1] = static_cast<uint8_t>(c.g * 255.0f);
                p[2] = static_cast<uint8_t>(c.b * 255.0f);
                // Alpha is all or nothing here, so the tile's outline is not smoothed.
                p[3] = inside ? 255 : 0;
            }
        }
        sprites.Register(kMoreAppsSprites[k], engine::Texture2D(kMoreAppsSprites[k], kSide, kSide, std::move(pixels)));
    }
}

}  // namespace

// The rating card has three answers, each wired to its own method of the handler on the root. The
// body is fixed text, so the handler is not given it.
engine::Template RatingPrompt() {
    return engine::Template("RatingPrompt", [](engine::SceneObject& root) {
        auto [panel, text] = DialogueCard(root, "RatingPromptPanel", "RatingPromptText", "ENJOYING DEPOT DRIVE?",
                                          "Give us five stars on the store: it keeps new trucks and depots coming!",
                                          Vector2(820.0f, 380.0f));
        engine::Ref<game::RatingDialogueHandler> handler = root.AddComponent<game::RatingDialogueHandler>();
        engine::SceneObject& stars = widgets::Child(panel, "RatingStars");
        widgets::Place(stars, Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 116.0f), Vector2(300.0f, 52.0f));
        const std::string star = widgets::Glyph(root.GetScene().GetRuntime(), "star");
        // Five glyphs in one text rather than five objects, with the spaces setting the gaps.
        widgets::Icon(stars, star + " " + star + " " + star + " " + star + " " + star, 34, kGold);
        // The three buttons are 240 wide and 262 apart, leaving gaps of 22. The outer ones end 382
        // from the middle, inside the card's half width of 410.
        CardButton(panel, "RatingRateButton", "RATE NOW", -262.0f, 240.0f, kGreenFace, kGreenBase,
                   Call(handler, &game::RatingDialogueHandler::RateButtonPressed));
        CardButton(panel, "RatingRemindButton", "LATER", 0.0f, 240.0f, kOrangeFace, kOrangeBase,
                   Call(handler, &game::RatingDialogueHandler::RemindMeLatterButtonPressed));
        CardButton(panel, "RatingNotNowButton", "NO, THANKS", 262.0f, 240.0f, kNavyFace, kNavyBase,
                   Call(handler, &game::RatingDialogueHandler::NotNowButtonPressed));
        (void)text;
        Clicks(root);
    });
}

// The update card starts with an empty body, and its handler holds a pointer to that text. Its two
// 250-wide buttons sit 140 either side of the middle, which leaves a gap of 30.
engine::Template UpdateDialogue() {
    return engine::Template("UpdateDialogue", [](engine::SceneObject& root) {
        auto [panel, text] =
            DialogueCard(root, "UpdateDialoguePanel", "UpdateDialogueText", "UPDATE AVAILABLE", "", Vector2(780.0f, 380.0f));
        auto* handler = root.AddComponent<game::UpdateDialogueHandler>();
        handler->UpdateText = &text;
        engine::Ref<game::UpdateDialogueHandler> ref = handler;
        CardButton(panel, "UpdateNowButton", "UPDATE", -140.0f, 250.0f, kGreenFace, kGreenBase,
                   Call(ref, &game::UpdateDialogueHandler::UpdateButtonPress));
        CardButton(panel, "UpdateNotNowButton", "NOT NOW", 140.0f, 250.0f, kNavyFace, kNavyBase,
                   Call(ref, &game::UpdateDialogueHandler::NotNowButtonPressed));
        Clicks(root);
    });
}

// Built like the update card, but with a single centred button, so the card itself offers no way
// to decline.
engine::Template PrivacyDialogue() {
    return engine::Template("PrivacyDialogue", [](engine::SceneObject& root) {
        auto [panel, text] =
            DialogueCard(root, "PrivacyDialoguePanel", "PrivacyDialogueText", "PRIVACY POLICY", "", Vector2(780.0f, 380.0f));
        auto* handler = root.AddComponent<game::PrivacyPolicyHandler>();
        handler->Text = &text;
        engine::Ref<game::PrivacyPolicyHandler> ref = handler;
        CardButton(panel, "PrivacyPolicyButton", "READ POLICY", 0.0f, 300.0f, kGreenFace, kGreenBase,
                   Call(ref, &game::PrivacyPolicyHandler::PrivacyButtonPress));
        Clicks(root);
    });
}

// Both heading and body start empty, and the handler is given both texts, so one template can
// serve different messages.
engine::Template InformationDialogue() {
    return engine::Template("InformationDialogue", [](engine::SceneObject& root) {
        auto [panel, text] =
            DialogueCard(root, "InformationDialoguePanel", "InformationText", "", "", Vector2(780.0f, 400.0f));
        auto* handler = root.AddComponent<game::InformationDialogueHandler>();
        handler->Text = &text;
        // Finds the heading by the name DialogueCard gave it, and only then renames it. If the
        // names stop matching, the lookup gives null and the handler's Heading is left unset.
        engine::Transform* heading = panel.GetTransform().Find("InformationDialoguePanelHeading");
        if (heading) {
            heading->GetObject().SetName("InformationHeading");
            handler->Heading = heading->GetObject().GetComponentInChildren<engine::Text>();
        }
        engine::Ref<game::InformationDialogueHandler> ref = handler;
        CardButton(panel, "InformationDoneButton", "OK", 0.0f, 240.0f, kGreenFace, kGreenBase,
                   Call(ref, &game::InformationDialogueHandler::DoneInformation));
        Clicks(root);
    });
}

// A small framed picture at the right edge of the screen. The picture is both the image the
// handler holds and the button that calls it.
engine::Template IconAd() {
    return engine::Template("IconAd", [](engine::SceneObject& root) {
        art::EnsureMenuArt(root.GetScene().GetRuntime());
        // A canvas of its own over the screen's, under the dialogues.
        auto* canvas = root.AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(60);
        // This canvas is a root of its own, so it needs its own scaler for the sizes below.
        auto* scaler = root.AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(Vector2(1280.0f, 720.0f));
        scaler->SetScreenMatchMode(engine::ScreenMatchMode::Expand);
        scaler->SetTurnReferenceWithScreen(true);
        root.AddComponent<engine::RectTransform>()->Stretch();
        root.AddComponent<game::IconAdPosition>();

        engine::SceneObject& frame = widgets::Child(root, "IconAdFrame");
        // Hangs 12 units in from the right edge and 40 above the middle. Of its 162 height, the
        // label takes 4 to 32 from the bottom and the picture 36 to 152, so they do not overlap.
        widgets::Place(frame, Vector2(1.0f, 0.5f), Vector2(1.0f, 0.5f), Vector2(-12.0f, 40.0f), Vector2(136.0f, 162.0f));
        // The frame is only a backing, so it takes no taps; the button is on the picture.
        widgets::Picture(frame, art::kCard, Color(0.04f, 0.09f, 0.18f, 0.82f)).SetRaycastTarget(false);
        engine::SceneObject& label = widgets::Child(frame, "IconAdLabel");
        widgets::Place(label, Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 4.0f), Vector2(132.0f, 28.0f));
        widgets::Caption(label, "Caption", "MORE GAMES", 16, kGold);
        engine::SceneObject& well = widgets::Child(frame, "IconAdWell");
        widgets::Place(well, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -10.0f), Vector2(116.0f, 116.0f));
        engine::SceneObject& picture = widgets::Child(well, "IconAdImage");
        widgets::Place(picture, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0.0f, 0.0f), Vector2(116.0f, 116.0f));
        auto* image = picture.AddComponent<engine::Image>();
        auto* handler = root.AddComponent<game::IconAdHandler>();
        // The image is created without a sprite here; the handler gets the pointer to it.
        handler->icon = image;
        engine::Ref<game::IconAdHandler> ref = handler;
        picture.AddComponent<engine::Button>()->OnClick().AddListener(Call(ref, &game::IconAdHandler::IconAdDidPressed));
    });
}

// Builds the panel under `parent` and returns it. It has a rect but no size or position yet, so
// the caller has to place it.
engine::SceneObject& MoreAppsPanel(engine::SceneObject& parent) {
    engine::Runtime& runtime = parent.GetScene().GetRuntime();
    art::EnsureMenuArt(runtime);
    // Must come before the panel is used, because the games below refer to these sprites by name.
    EnsureMoreAppsArt(runtime);
    engine::SceneObject& panel = widgets::Child(parent, "MoreAppsPanel");
    panel.AddComponent<engine::RectTransform>();
    widgets::Picture(panel, art::kCard, Color(0.04f, 0.09f, 0.18f, 0.82f)).SetRaycastTarget(false);
    engine::SceneObject& iconObject = widgets::Child(panel, "MoreAppsIcon");
    widgets::Place(iconObject, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -12.0f), Vector2(96.0f, 96.0f));
    auto* icon = iconObject.AddComponent<engine::Image>();
    icon->SetRaycastTarget(false);
    // The click callback is empty; the button goes to ShowMoreApsIcons below instead.
    engine::Button& button =
        widgets::PushButton(panel, "MoreAppsButton", "PLAY", 20, kGreenFace, kGreenBase, [] {});
    widgets::Place(button.GetObject(), Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 10.0f),
                   Vector2(120.0f, 50.0f));
    auto* games = panel.AddComponent<game::ShowMoreApsIcons>();
    games->IconImage = icon;
    games->MoreGameButon = &button;
    games->timeDuration = 3;
    // Each entry pairs a sprite name with that game's store link. Taking the names from the shared
    // array keeps them equal to the registered ones.
    games->GamesToShow = {{kMoreAppsSprites[0], "market://details?id=com.velmora.cargorun"},
                          {kMoreAppsSprites[1], "market://details?id=com.velmora.harborcrane"},
                          {kMoreAppsSprites[2], "market://details?id=com.velmora.busdepot"}};
    return panel;
}

// Connects the templates to the scene. Each call creates a new rating object and a new dialogue
// object, so a scene needs it once.
void PublisherServices(engine::Scene& scene, game::AdInitializer& facade) {
    facade.IconAdGO = IconAd();

    engine::SceneObject* rating = scene.CreateObject(kRatingSystemName);
    auto* system = rating->AddComponent<game::RatingSystem>();
    system->RatingDialoguePrefab = RatingPrompt();
    // Replaces whatever list the component started with, so these two triggers are the complete
    // set.
    system->RatingEvents.assign(std::begin(kRateEvents), std::end(kRateEvents));

    // The three dialogue components share one object, and each holds its own template.
    engine::SceneObject* watchers = scene.CreateObject(kPublisherDialoguesName);
    watchers->AddComponent<game::UpdateDialogueShowTest>()->UpdateDialogue = UpdateDialogue();
    watchers->AddComponent<game::PrivacyPolicyCheck>()->PrivacyDialogue = PrivacyDialogue();
    watchers->AddComponent<game::InformationDialogueCheck>()->InformationDialogue = InformationDialogue();
}

}  // namespace content::parts

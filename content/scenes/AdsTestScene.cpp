/*
 * Builds a screen with one button per ad, purchase, link and dialogue operation, so each can be
 * triggered by hand. Groups supplies the operations as a table, and BuildAdsTestScene walks it
 * with a running index that sets each button's grid cell in two layouts, landscape and portrait. A
 * status component on the controller object rewrites one text line as the scene runs. To add an
 * operation, add a row to the table; the grid makes room for it.
 */
#include <functional>
#include <string>
#include <vector>

#include "content/scenes/AdFacadePart.h"
#include "content/scenes/MenuArt.h"
#include "content/scenes/MenuSound.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/PublisherParts.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/ads/networks/AppLovinAdHander.h"
#include "game/ads/services/AppLovinManifestEditor.h"
#include "game/ads/services/RatingSystem.h"
#include "game/ads/services/UnityAdsUIHandler.h"
#include "game/ads/settings/AdFacadeState.h"
#include "game/menus/OrientationLayout.h"
#include "game/shell/KIROApplication.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using game::AdInitializer;

// The name must end in "Button", since CaptionOf cuts that many characters off without looking at
// them.
struct Operation {
    const char* name;  // the button's object name; its caption is the operation's name
    std::function<void()> run;
};

// The two colours are shared by all buttons of the group, which is how groups are told apart in a
// grid without gaps between them.
struct Group {
    Color face, base;
    std::vector<Operation> operations;
};

// The status line: whether each network's rewarded video is ready and the AppLovin key's state
// (a secret: only its length is shown).
class AdsTestStatus : public engine::Behaviour {
  public:
    // Set by BuildAdsTestScene once the text exists; until then, or if the text is gone, Update
    // does nothing.
    engine::Ref<engine::Text> Line;
    void Update() override {
        engine::Text* line = Line.Get();
        if (!line) return;
        // Read again on every update, so the line follows a key that changes while the scene is
        // open. The key itself must never reach the text.
        const std::string key = game::AppLovinManifestEditor::GetSelectedBrandAppLovinID(GetRuntime());
        auto yes = [](bool b) { return b ? "yes" : "no"; };
        line->SetText(std::string("Rewarded ready: Unity ") + yes(AdInitializer::CanShowUnityAdIncentivized()) +
                      ", AppLovin " + yes(AdInitializer::CanShowAppLovinAdIncentivized()) + ", Vungle " +
                      yes(AdInitializer::CanShowVungleAdIncentivized()) + "   |   AppLovin SDK key: " +
                      (key.empty() ? std::string("not set") : std::to_string(key.size()) + " characters"));
    }
};

// Builds the button table. The actions run much later, on a press, so they hold nothing that could
// have gone by then: the handler is kept as a checked reference and the runtime is looked up at
// that moment.
std::vector<Group> Groups(engine::Ref<game::UnityAdsUIHandler> unity) {
    auto rt = [] { return engine::Runtime::Current(); };
    // Turns a member function of the handler into a button action. The arrow-star call applies the
    // stored member pointer to whichever handler the reference still holds; with none, the press
    // does nothing.
    auto unityCall = [unity](void (game::UnityAdsUIHandler::*op)()) {
        return [unity, op] {
            if (unity) (unity.Get()->*op)();
        };
    };
    // Makes an action that sets one flag in the process-wide ad state. It only ever sets it to
    // true and shows nothing itself, so clearing the flag is left to the code that reads it.
    auto raise = [rt](bool game::AdFacadeState::*flag) {
        return [rt, flag] {
            if (engine::Runtime* r = rt()) r->Process<game::AdFacadeState>().*flag = true;
        };
    };
    // Order matters: buttons fill the grid in the order listed here, across group borders. The 52
    // operations make 8 landscape rows, the last with only 3 buttons, and exactly 13 portrait
    // rows. The panel placed at the bottom right relies on that short last row.
    return {
        {Color(0.22f, 0.36f, 0.58f, 1.0f), Color(0.13f, 0.22f, 0.38f, 1.0f),
         {{"StartButtonPressButton", AdInitializer::ShowStartButtonPressAdd},
          {"GamePlayStartButton", AdInitializer::ShowGamePlayStartAdd},
          {"GamePausedButton", AdInitializer::ShowGamePausedAdd},
          {"GameCompleteButton", AdInitializer::ShowGameCompleteScreenAdd},
          {"GameFailButton", AdInitializer::ShowGameFaillScreenAdd},
          {"BackToMainMenuButton", AdInitializer::ShowBackToMainMenuScreenAdd},
          {"SelectionScreenButton", AdInitializer::ShowSelectionScreenEntredAd},
          {"GameStartedButton", AdInitializer::ShowGameStartedAdd},
          {"MainMenuExitButton", AdInitializer::ShowMainMenuExitDialogueAdd},
          {"GameplayExitButton", AdInitializer::ShowGameplayExitDialogueAdd},
          {"StoreSceneButton", AdInitializer::StoreSceneEntred},
          {"StartGamePlayButton", AdInitializer::StartGamePlay}}},
        {Color(0.10f, 0.70f, 0.66f, 1.0f), Color(0.05f, 0.45f, 0.44f, 1.0f),
         {{"ShowBannerButton", AdInitializer::ShowBannerView},
          {"HideBannerButton", AdInitializer::HideBannerView},
          {"ShowIconAdButton", AdInitializer::ShowIconAd},
          {"UnityRewardedButton", AdInitializer::ShowUnityAdIncentivizedGetCoins},
          {"AppLovinRewardedButton", AdInitializer::ShowAppLovinAdIncentivizedGetCoins},
          {"VungleRewardedButton", AdInitializer::ShowVungleAdIncentivizedGetCoins},
          {"RewardCoinsButton", AdInitializer::AdRewardGetCoins},
          {"InitUnityLoadedIdButton", unityCall(&game::UnityAdsUIHandler::InitUnityAdsWithLoadedAdID)},
          {"InitUnityButton", unityCall(&game::UnityAdsUIHandler::InitUnityAds)},
          {"LoadUnityButton", unityCall(&game::UnityAdsUIHandler::LoadUnityAds)},
          {"ShowUnityButton", unityCall(&game::UnityAdsUIHandler::ShowUnityAds)},
          {"AppLovinDebuggerButton", [rt] {
               // Needs the runtime to find its instance, so unlike the static operations around
               // it, it is wrapped in a check.
               if (engine::Runtime* r = rt()) game::AppLovinAdHander::Instance(*r).ShowApplovinDubuger();
           }}}},
        {Color(1.0f, 0.67f, 0.15f, 1.0f), Color(0.80f, 0.40f, 0.06f, 1.0f),
         {{"CoinsOneButton", AdInitializer::PurchaseCoinsOne},
          {"CoinsTwoButton", AdInitializer::PurchaseCoinsTwo},
          {"CoinsThreeButton", AdInitializer::PurchaseCoinsThree},
          {"CoinsFourButton", AdInitializer::PurchaseCoinsFour},
          {"CoinsFiveButton", AdInitializer::PurchaseCoinsFive},
          {"DiamondsOneButton", AdInitializer::PurchaseDiamondsOne},
          {"DiamondsTwoButton", AdInitializer::PurchaseDiamondsTwo},
          {"DiamondsThreeButton", AdInitializer::PurchaseDiamondsThree},
          {"DiamondsFourButton", AdInitializer::PurchaseDiamondsFour},
          {"DiamondsFiveButton", AdInitializer::PurchaseDiamondsFive},
          {"UnlockLevelsButton", AdInitializer::UnlockAllLevels},
          {"UnlockItemsButton", AdInitializer::UnlockAllItems},
          {"DisableAdsButton", AdInitializer::DisableAllAds}}},
        {Color(0.36f, 0.80f, 0.22f, 1.0f), Color(0.20f, 0.52f, 0.12f, 1.0f),
         {{"MoreAppsLinkButton", AdInitializer::MoreAppsButtonPress},
          {"FacebookButton", AdInitializer::FBButtonClick},
          {"TwitterButton", AdInitializer::TwitterButtonClick},
          {"GPlusButton", AdInitializer::GPlusButtonClick},
          {"YoutubeButton", AdInitializer::YoutubeButtonClick},
          {"InstagramButton", AdInitializer::InstagramButtonClick},
          {"PrivacyLinkButton", AdInitializer::PrivacyPolicyButtonPress},
          {"RateUsButton", AdInitializer::RateUsButtonPress},
          {"ChartboostMoreAppsButton", AdInitializer::ShowCBMoreApps},
          {"DailyRewardButton", AdInitializer::DailyRewardButtonClick}}},
        {Color(0.85f, 0.30f, 0.24f, 1.0f), Color(0.55f, 0.16f, 0.12f, 1.0f),
         {{"RatingPromptButton", [rt] {
               // Two checks, because the rating system can be absent even when a runtime exists.
               if (engine::Runtime* r = rt())
                   if (game::RatingSystem* system = game::RatingSystem::Instance(*r)) system->ShowRatingUnconditionaly();
           }},
          {"UpdateDialogueButton", raise(&game::AdFacadeState::WillShowUpdateDialogueOnMainMenu)},
          {"PrivacyDialogueButton", raise(&game::AdFacadeState::WillShowPrivacyDialogue)},
          {"InformationDialogueButton", raise(&game::AdFacadeState::WillShowInformationDialogue)},
          {"BackToMenuButton", [] { game::KIROApplication::LoadLevel(kMainMenuSceneName); }}}},
    };
}

// A button's caption: its object name without "Button", words split before capitals.
std::string CaptionOf(const std::string& name) {
    std::string base = name.substr(0, name.size() - std::string("Button").size());
    std::string out;
    for (size_t i = 0; i < base.size(); ++i) {
        const char c = base[i];
        // A capital right after another capital gets no space, so short forms stay whole:
        // "ShowIconAdButton" becomes "Show Icon Ad", while "GPlusButton" becomes "GPlus".
        if (i > 0 && c >= 'A' && c <= 'Z' && !(base[i - 1] >= 'A' && base[i - 1] <= 'Z')) out += ' ';
        out += c;
    }
    return out;
}

}  // namespace

void BuildAdsTestScene(engine::Scene& scene) {
    engine::Runtime& runtime = scene.GetRuntime();
    parts::AdFacade(scene, game::BannerDisplay::Show);
    // Comes before the first picture, since the backdrop and the status card are drawn with this
    // art.
    art::EnsureMenuArt(runtime);
    engine::SceneObject& canvas = parts::Canvas(scene);
    engine::SceneObject& backdrop = widgets::Child(canvas, "Backdrop");
    backdrop.AddComponent<engine::RectTransform>()->Stretch();
    widgets::Picture(backdrop, art::kBackdrop, Color(1.0f, 1.0f, 1.0f, 1.0f), false).SetRaycastTarget(false);
    // Holds a list of placements for each orientation. The lists are filled below as the widgets
    // are made, so a new widget needs its entries added beside its creation.
    auto* layout = canvas.AddComponent<game::OrientationLayout>();

    engine::SceneObject* controller = scene.CreateObject("AdsTestController");
    auto* unity = controller->AddComponent<game::UnityAdsUIHandler>();
    unity->GameID = "4000001";

    engine::SceneObject& title = widgets::Child(canvas, "SceneLabel");
    const Vector2 top(0.5f, 1.0f);
    // Places the title for landscape and records the same values, so the layout can return to them
    // after a turn to portrait, where the title sits 30 units lower.
    layout->Landscape.push_back({widgets::Place(title, top, top, Vector2(0.0f, -10.0f), Vector2(700.0f, 56.0f)), top,
                                 top, Vector2(0.0f, -10.0f), Vector2(700.0f, 56.0f)});
    layout->Portrait.push_back({title.GetComponent<engine::RectTransform>(), top, top, Vector2(0.0f, -40.0f),
                                Vector2(700.0f, 56.0f)});
    widgets::Caption(title, "Caption", "ADS TEST", 40, Color(1.0f, 0.84f, 0.25f, 1.0f));

    // Seven columns on a landscape screen, four on an upright one; the groups follow each other.
    const Vector2 cell(172.0f, 50.0f);
    const float stepX = 178.0f, stepY = 57.0f;
    int index = 0;
    // The table is a temporary kept alive until the loop ends, so the references to groups and
    // operations hold for the whole walk.
    for (const Group& group : Groups(unity)) {
        for (const Operation& op : group.operations) {
            engine::Button& button =
                widgets::PushButton(canvas, op.name, CaptionOf(op.name), 15, group.face, group.base, op.run);
            // Works out the cell for the current index, which it captures by reference, so both
            // calls must come before the increment. Index 9 in 7 columns is row 1, column 2,
            // giving x = -178 and y = -133; in 4 columns it is row 2, column 1, giving x = -89 and
            // y = -234. Subtracting half of columns - 1 centres the row on the screen.
            auto place = [&](int columns, float top) {
                const int row = index / columns, column = index % columns;
                const float x = (column - (columns - 1) / 2.0f) * stepX;
                return game::OrientationLayout::Placement{button.GetObject().GetComponent<engine::RectTransform>(),
                                                          Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f),
                                                          Vector2(x, -top - row * stepY), cell};
            };
            // The button starts in its landscape cell, and the same placement is recorded so the
            // two cannot drift apart.
            const auto wide = place(7, 76.0f);
            widgets::Place(button.GetObject(), wide.Anchor, wide.Pivot, wide.Position, wide.Size);
            layout->Landscape.push_back(wide);
            layout->Portrait.push_back(place(4, 120.0f));
            ++index;
        }
    }

    engine::SceneObject& status = widgets::Child(canvas, "AdsTestStatus");
    const Vector2 bottom(0.5f, 0.0f);
    widgets::Place(status, bottom, bottom, Vector2(0.0f, 14.0f), Vector2(1200.0f, 40.0f));
    // The portrait box is narrower but more than twice as tall, which leaves room for the long
    // status line to wrap.
    layout->Portrait.push_back({status.GetComponent<engine::RectTransform>(), bottom, bottom, Vector2(0.0f, 30.0f),
                                Vector2(700.0f, 90.0f)});
    widgets::Picture(status, art::kCard, Color(0.02f, 0.06f, 0.14f, 0.6f)).SetRaycastTarget(false);
    engine::SceneObject& statusText = widgets::Child(status, "AdsTestStatusText");
    // The text fills the card with a margin of 12 units at the sides and 2 above and below.
    statusText.AddComponent<engine::RectTransform>()->Stretch(Vector2(12.0f, 2.0f), Vector2(-12.0f, -2.0f));
    auto* line = statusText.AddComponent<engine::Text>();
    line->SetFontSize(18);
    line->SetAlignment(engine::TextAnchor::MiddleCenter);
    line->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    line->SetRaycastTarget(false);
    // Added after the text, because the component needs it to have something to write to.
    controller->AddComponent<AdsTestStatus>()->Line = line;

    // The more-apps panel, and the marker that puts the icon ad beside it.
    engine::SceneObject& more = parts::MoreAppsPanel(canvas);
    const Vector2 left(0.0f, 0.0f), right(1.0f, 0.0f);
    // Bottom right, beside the short last row of buttons.
    widgets::Place(more, right, right, Vector2(-190.0f, 64.0f), Vector2(132.0f, 176.0f));
    // In portrait the panel moves to the left corner, while the icon marker below stays on the
    // right. Both start 140 units up, clear of the status box, which reaches 120.
    layout->Portrait.push_back({more.GetComponent<engine::RectTransform>(), left, left, Vector2(40.0f, 140.0f),
                                Vector2(132.0f, 176.0f)});
    engine::SceneObject& marker = widgets::Child(canvas, "IconAdPosition");
    // In landscape the marker's left edge is 156 units from the screen's right side and the panel
    // ends at 190, so 34 units separate them. Both start at 64, above the status box's top at 54.
    widgets::Place(marker, right, right, Vector2(-20.0f, 64.0f), Vector2(136.0f, 162.0f));
    layout->Portrait.push_back({marker.GetComponent<engine::RectTransform>(), right, right, Vector2(-40.0f, 140.0f),
                                Vector2(136.0f, 162.0f)});

    parts::MenuAudio(scene);
    // Runs last, when all the buttons are already on the canvas, so that each of them gets the
    // click sound.
    parts::ClickOnEveryButton(canvas, parts::SharedClickSound(scene));
}

}  // namespace content

/*
 * Builds the driving tutorial as a stack of cards, one per entry of kSteps, together with the
 * TutorialManager that is given them. If the stored done flag is set, nothing is created at all.
 * Otherwise the cards go under a hidden parent and the manager onto an inactive object, which the
 * start button's click switches on. Each card's button reports its step number to the manager, so
 * the order of kSteps, the numbers in the buttons and the order of the manager's list must agree;
 * one loop produces all three.
 */
#include <iterator>
#include <string>

#include "content/scenes/GamePlayParts.h"
#include "content/scenes/MenuWidgets.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/play/TutorialManager.h"

namespace content::gameplay {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

const Color kTutorialCard{0.08f, 0.12f, 0.2f, 0.95f};
const Color kTutorialGold{1.0f, 0.8f, 0.15f, 1.0f};
const Color kTutorialOrange{0.96f, 0.56f, 0.12f, 1.0f};

// One card's text and place. The anchor serves as pivot too, so a position is measured from a
// canvas corner or edge to the same corner or edge of the card: anchor {1, 0} with {-20, 270} puts
// the card's lower right corner 20 left of the canvas's right side and 270 above its bottom.
struct StepLayout {
    const char* title;
    const char* body;
    Vector2 anchor;  // the card's anchor and pivot on the canvas
    Vector2 position;
    const char* arrow;  // points at what the step teaches
    // A fraction of the card, where the arrow's centre sits: {0, 0.25} is on the left edge, 43 up
    // on a card 172 high.
    Vector2 arrowAnchor;
    float delay;
};

// Beside, not over, what they point at: the controls stay in reach while a card shows.
const StepLayout kSteps[] = {
    {"START",
     "Tap START to run the engine: the driving controls come up.",
     {0.5f, 0},
     {0, 175},
     "\u25BC",
     {0.5f, 0},
     1.0f},
    {"STEER",
     "Use the controls at the bottom left to turn your truck.",
     {0, 0},
     {330, 170},
     "\u25C0",
     {0, 0.25f},
     0.5f},
    {"DRIVE",
     "Hold GAS to go and BRAKE to slow down or back up.",
     {1, 0},
     {-20, 270},
     "\u25BC",
     {0.82f, 0},
     0.5f},
    {"PARK",
     "Stop inside the blue bay ahead and hold still for five seconds.",
     {1, 1},
     {-20, -112},
     "\u25C0",
     {0, 0.5f},
     0.5f},
};

// The height is shared out from both ends: the title takes 10 to 44 below the top, the text 44 to
// 104, and the button starts 14 above the bottom and is 40 + kDepth high. That leaves 14 less
// kDepth between text and button, so a longer text needs a taller card.
constexpr Vector2 kCardSize{340, 172};

}  // namespace

void BuildTutorial(SceneObject& canvas, engine::Button& start) {
    engine::Runtime& runtime = canvas.GetRuntime();
    if (runtime.Store().GetInt(kTutorialDoneKey, 0) != 0) return;
    SceneObject& ui = widgets::Child(canvas, "TutorialUI");
    ui.AddComponent<engine::RectTransform>()->Stretch();
    ui.SetActive(false);
    // The steps count their delays from the moment the player has read the objective and set off.
    SceneObject* tutorial = canvas.GetScene().CreateObject("Tutorial");
    // Switched off before the manager is added, so the manager does not start while its list of
    // steps is still being filled.
    tutorial->SetActive(false);
    engine::Ref<SceneObject> tutorialRef = tutorial;
    start.OnClick().AddListener([tutorialRef] {
        if (tutorialRef) tutorialRef->SetActive(true);
    });
    auto* manager = tutorial->AddComponent<game::TutorialManager>();
    manager->TutorialUIParent = &ui;
    manager->DoneKey = kTutorialDoneKey;
    engine::Ref<game::TutorialManager> ref = manager;
    for (int i = 0; i < static_cast<int>(std::size(kSteps)); ++i) {
        const StepLayout& s = kSteps[i];
        SceneObject& card = widgets::Child(ui, "TutorialStep" + std::to_string(i));
        widgets::Place(card, s.anchor, s.anchor, s.position, kCardSize);
        widgets::Card(card, kTutorialCard);
        widgets::PopIn(card);
        SceneObject& title = widgets::Child(card, "TutorialTitle");
        widgets::Place(title, {0.5f, 1}, {0.5f, 1}, {0, -10}, {300, 34});
        widgets::Caption(title, "Caption", s.title, 26, kTutorialGold);
        SceneObject& body = widgets::Child(card, "TutorialText");
        widgets::Place(body, {0.5f, 1}, {0.5f, 1}, {0, -44}, {310, 60});
        engine::Text& text = widgets::StyledText(body, s.body, widgets::record::kLabel);
        text.SetFontSize(18);
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        text.SetRaycastTarget(false);
        SceneObject& arrow = widgets::Child(card, "TutorialArrow");
        widgets::Place(arrow, s.arrowAnchor, {0.5f, 0.5f}, {0, 0}, {48, 48});
        widgets::Caption(arrow, "Caption", s.arrow, 40, kTutorialOrange);
        // The same orange at 62 percent for the button's base: red 0.96 becomes about 0.6. Alpha
        // is not scaled, so the base stays opaque.
        const Color base(kTutorialOrange.r * 0.62f, kTutorialOrange.g * 0.62f, kTutorialOrange.b * 0.62f,
                         1.0f);
        // The step number is copied into the callback, so each button keeps its own number after
        // the loop has moved on.
        engine::Button& ok = widgets::PushButton(card, "TutorialOkButton" + std::to_string(i), "GOT IT", 20,
                                                 kTutorialOrange, base, [ref, i] {
                                                     if (ref) ref->TutorialHelpDidCompleted(i);
                                                 });
        widgets::Place(ok.GetObject(), {0.5f, 0}, {0.5f, 0}, {0, 14}, {150, 40 + widgets::kDepth});
        game::TutorialHelp step;
        step.HelpGO = &card;
        step.Delay = s.delay;
        // Pushed once per pass, so this step lands at index i, the number its button reports.
        manager->Tutorial.push_back(step);
    }
}

}  // namespace content::gameplay

#include "content/scenes/AdFacadePart.h"
#include "content/scenes/MenuSound.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ExitButtonMainMenuHandler.h"
#include "game/shell/FirstTimeSceneLoad.h"
#include "game/shell/MainMenuBackHandler.h"
#include "game/shell/SceneLoader.h"

namespace content {

namespace {

engine::Template QuitDialogue() {
    return engine::Template("QuitDialogue", [](engine::SceneObject& root) {
        root.AddComponent<engine::CanvasGroup>();
        engine::SceneObject& panel = parts::Dialogue(root, "Do you want to quit Depot Drive?");
        engine::Ref<game::ExitButtonMainMenuHandler> handler =
            root.AddComponent<game::ExitButtonMainMenuHandler>();
        parts::DialogueButton(panel, "YesButton", "Yes", 0, [handler] {
            if (handler) handler->ExitGameplayYesPressed();
        });
        parts::DialogueButton(panel, "NoButton", "No", 1, [handler] {
            if (handler) handler->ExitGameplayNoPressed();
        });
        parts::ClickOnEveryButton(root, parts::SharedClickSound(root.GetScene()));
    });
}

}  // namespace

void BuildMainMenuScene(engine::Scene& scene) {
    parts::AdFacade(scene, game::BannerDisplay::Show);
    engine::SceneObject& canvas = parts::Canvas(scene);
    parts::Label(canvas, "SceneLabel", "Main Menu", 40);

    engine::SceneObject* controller = scene.CreateObject("MainMenuController");
    auto* back = controller->AddComponent<game::MainMenuBackHandler>();
    back->ExitDialogue = QuitDialogue();
    engine::Ref<game::MainMenuBackHandler> backRef = back;
    engine::Ref<game::SceneLoader> loader = controller->AddComponent<game::SceneLoader>();

    auto open = [loader](const char* sceneName) {
        return [loader, sceneName] {
            if (loader) loader->LoadScene(sceneName);
        };
    };
    parts::Button(canvas, "StartButton", "Start", open(kLevelSelectionSceneName));
    parts::Button(canvas, "StoreButton", "Store", open(kStoreSceneName));
    parts::Button(canvas, "ProductsButton", "Products", open(kProductPurchaseSceneName));
    engine::Button& volumeButton = parts::Button(canvas, "VolumeButton", "Sound", nullptr);
    parts::Button(canvas, "ExitButton", "Exit", [backRef] {
        if (backRef) backRef->GameExitButtonPressed();
    });

    // Hidden until the first-visit marker decides, so a returning player never sees it flash.
    engine::SceneObject* welcome = scene.CreateObject("WelcomePanel", &canvas.GetTransform());
    auto* band = welcome->AddComponent<engine::RectTransform>();  // the lower part of the screen
    band->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    band->SetAnchorMax(engine::Vector2(1.0f, 0.3f));
    parts::Label(*welcome, "WelcomeText", "Welcome to Depot Drive! Pick a truck and start your company.");
    welcome->SetActive(false);
    scene.CreateObject("FirstVisitMarker")->AddComponent<game::FirstTimeSceneLoad>()->OnLoad = welcome;

    // Last, so the volume panel draws over everything else.
    engine::Ref<engine::SceneObject> volumePanel = &parts::VolumePanel(canvas);
    volumeButton.OnClick().AddListener([volumePanel] {
        if (volumePanel) volumePanel->SetActive(true);
    });
    parts::MenuAudio(scene);
    parts::ClickOnEveryButton(canvas, parts::SharedClickSound(scene));
}

}  // namespace content

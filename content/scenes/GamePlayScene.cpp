/*
 * Puts the whole level scene together in one pass. The two tables are read first, then the yard,
 * the vehicles, the camera and the controller objects are created, then the HUD, then the levels
 * with their hazards, and at the end the controller and the screens handler receive references to
 * what was built. The order carries dependencies: BuildHud takes the controller, the screens
 * handler and the player, while BuildLevel and BuildHazards take parts of the HUD. Levels and
 * vehicles are stored in table order, so a stored selection index stands for the same entry in the
 * tables and in the controller's lists.
 */
#include <string>
#include <vector>

#include "content/LevelTable.h"
#include "content/VehicleTable.h"
#include "content/scenes/AdFacadePart.h"
#include "content/scenes/GamePlayHazards.h"
#include "content/scenes/GamePlayParts.h"
#include "content/scenes/MenuSound.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/ShopParts.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "game/play/DamageManager.h"
#include "game/play/GameplayController.h"
#include "game/play/GameplayScreensHandler.h"
#include "game/play/Timer.h"
#include "game/shell/ExitButtonGameplayHandler.h"
#include "game/shell/GamePlaySceneBackHandler.h"
#include "game/shell/PersistanceStoragePath.h"
#include "game/shell/_GameSaveLoad.h"
#include "packages/vehicle/CarCameraRig.h"

// The level scene: every level of Levels.json in one depot yard and every vehicle of Vehicles.json,
// of which GameplayController shows the chosen ones; the chase camera, the HUD and the screens.

namespace content {

namespace {

// Returns a recipe, not a dialogue: the lambda builds the objects under the root it is handed.
// Both button callbacks hold a Ref to the handler and test it first, so a press after the handler
// is gone does nothing.
engine::Template LevelExitDialogue() {
    return engine::Template("LevelExitDialogue", [](engine::SceneObject& root) {
        root.AddComponent<engine::CanvasGroup>();
        engine::SceneObject& panel = parts::Dialogue(root, "Leave this level and go back to the main menu?");
        engine::Ref<game::ExitButtonGameplayHandler> handler =
            root.AddComponent<game::ExitButtonGameplayHandler>();
        parts::DialogueButton(panel, "YesButton", "Yes", 0, [handler] {
            if (handler) handler->ExitGameplayYesPressed();
        });
        parts::DialogueButton(panel, "NoButton", "No", 1, [handler] {
            if (handler) handler->ExitGameplayNoPressed();
        });
        // Comes after both buttons, so that they exist when the click sound is attached.
        parts::ClickOnEveryButton(root, parts::SharedClickSound(root.GetScene()));
    });
}

// The index the controller will choose for a stored value: itself when in range, else 0.
int Chosen(engine::Runtime& runtime, const char* key, size_t count) {
    // With 5 entries a stored 4 stays 4, while 5 or -1 gives 0. The sign is tested before the
    // cast, because a negative int would turn into a huge size_t. An empty table also gives 0,
    // which is then no valid index, so callers must check for emptiness before they use it.
    int stored = runtime.Store().GetInt(key, 0);
    return stored >= 0 && static_cast<size_t>(stored) < count ? stored : 0;
}

}  // namespace

void BuildGamePlayScene(engine::Scene& scene) {
    engine::Runtime& runtime = scene.GetRuntime();
    parts::AdFacade(scene, game::BannerDisplay::Hiden);
    const LevelTable table = LoadLevelTable(runtime);
    const std::vector<VehicleRecord> vehicles = LoadVehicleTable(runtime);
    const int levelIndex = Chosen(runtime, "SelectedLevel", table.Levels.size());
    const int vehicleIndex = Chosen(runtime, "SelectedVehicleNum", vehicles.size());
    // Null for an empty table, where index 0 would read past the end. The pointer looks into
    // `table`, so the table must stay alive and unchanged as long as the pointer is used.
    const LevelRecord* level = table.Levels.empty() ? nullptr : &table.Levels[static_cast<size_t>(levelIndex)];

    gameplay::BuildYard(scene);

    // Every vehicle; the chosen one answers to "PlayerCar".
    std::vector<engine::Ref<engine::SceneObject>> vehicleObjects;
    // Stays null when the vehicle table is empty; the camera rig, the HUD and the hazards are then
    // handed null.
    engine::SceneObject* player = nullptr;
    for (size_t i = 0; i < vehicles.size(); ++i) {
        engine::SceneObject* v = gameplay::BuildVehicle(scene, vehicles[i], static_cast<int>(i));
        if (static_cast<int>(i) == vehicleIndex) {
            v->SetName("PlayerCar");
            player = v;
        }
        // Pushed for each record, chosen or not, so vehicleObjects[i] belongs to vehicles[i] and
        // the controller can use the table's index.
        vehicleObjects.push_back(v);
    }

    engine::SceneObject* camera = scene.CreateObject("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->SetFarClipPlane(600.0f);
    cam->SetFieldOfView(55.0f);
    engine::SceneObject* rigObject = scene.CreateObject("CameraRig");
    auto* rig = rigObject->AddComponent<vehicle::CarCameraRig>();
    rig->SetTarget(player);
    rig->SetCameraObject(camera);
    rig->Setup().chaseDistance = 8.5f;
    rig->Setup().chaseHeight = 3.6f;
    rig->Setup().chaseLookHeight = 1.2f;
    // BuildVehicle hangs the eyes directly under the vehicle's root, so their local position is
    // already an offset from the vehicle. Without a player or such a child the rig keeps the
    // interior offset it came with.
    if (engine::Transform* eyes = player ? player->GetTransform().Find(gameplay::kDriverEyesName) : nullptr)
        rig->Setup().interiorOffset = eyes->LocalPosition();

    engine::SceneObject* controllerObject = scene.CreateObject("GameplayController");
    controllerObject->SetTag("GameController");
    auto* controller = controllerObject->AddComponent<game::GameplayController>();
    controllerObject->AddComponent<game::GamePlaySceneBackHandler>()->ExitDialogue = LevelExitDialogue();
    auto* screens = controllerObject->AddComponent<game::GameplayScreensHandler>();
    engine::SceneObject* damage = scene.CreateObject("DamageManager");
    damage->SetTag(game::DamageManager::kTag);
    damage->AddComponent<game::DamageManager>();

    // The index counts from 0 and the number handed over from 1: the first level is passed as 1.
    // `level` may be null here.
    gameplay::Hud hud = gameplay::BuildHud(scene, level, levelIndex + 1, controller, screens, player);
    screens->GiveCardOnLevelComplete = level && level->GiftCard;
    // The card screen is made only for a level that gives a card. It is built on the HUD's canvas,
    // so it has to come after BuildHud and before the click sound is given to the canvas's
    // buttons.
    if (screens->GiveCardOnLevelComplete) screens->RandomCardScreen = &shop::GiftCardScreen(*hud.canvas, screens);
    // The menus' click on the level's buttons (the pedals and steering are hold controls: silent).
    parts::ClickOnEveryButton(*hud.canvas, parts::SharedClickSound(scene));

    auto* timer = scene.CreateObject("LevelTimer")->AddComponent<game::Timer>();
    timer->TimerText = hud.timerText;
    timer->HurryText = hud.hurryText;
    // The timer points at the controller's object, and further down the controller gets the timer,
    // so each can reach the other.
    timer->g_Controller = controllerObject;

    // All levels are built, not just the chosen one. One LevelInfo is pushed per record, without
    // skipping, which keeps controller->Levels[i] in step with table.Levels[i].
    for (size_t i = 0; i < table.Levels.size(); ++i) {
        const LevelRecord& record = table.Levels[i];
        // BuildLevel fills this through its reference parameter.
        engine::SceneObject* start = nullptr;
        engine::SceneObject* root = gameplay::BuildLevel(scene, record, static_cast<int>(i), start, hud);
        game::LevelInfo info;
        info.PlayerPosition = start;
        info.LevelItem = root;
        info.CashReward = record.CashReward;
        info.NoOfChances = record.NoOfChances;
        info.Time = record.Time;
        info.TrafficOBJ = gameplay::BuildLevelMotion(*root, static_cast<int>(i));
        controller->Levels.push_back(info);
    }
    // Needs the finished Levels list and all the vehicles, so it follows both loops. The vehicles
    // are passed separately because the controller does not have its own list yet.
    gameplay::BuildHazards(scene, *hud.canvas, controller->Levels, vehicleObjects, player);

    // The controller was added long before these fields are filled, because the HUD needed it.
    // Code that runs while the component is being added, or inside BuildHud, cannot count on them.
    controller->Vehicles = vehicleObjects;
    controller->LevelCompleteStars = hud.stars;
    controller->EngineStartButton = hud.engineStartButton;
    controller->Parking = hud.parkingFill;
    controller->MainCam = camera;
    controller->missionSelection = hud.objectivePanel;
    controller->timer = timer;
    controller->CashReward = hud.cashReward;
    controller->ChancesText = hud.chancesText;
    controller->AngryEmoji = hud.angryEmoji;
    controller->SmilingEmoji = hud.smilingEmoji;
    controller->coins1 = table.Bonus1;
    controller->coins2 = table.Bonus2;
    controller->coins3 = table.Bonus3;
    controller->coinsTextOnLevelComplete = hud.bonusText;
    controller->damageText = hud.damageText;
    controller->gpScreensHandler = screens;
    controller->ForceFieldBtn_ON = hud.forceFieldOn;
    controller->ForceFieldBtn_OFF = hud.forceFieldOff;
    // The developers' save and load panel keeps a marker of its own: the vehicles belong to physics.
    engine::SceneObject* marker = scene.CreateObject("SaveMarker");
    marker->GetTransform().SetPosition(engine::Vector3(0.0f, 0.5f, 0.0f));
    engine::SceneObject* tools = scene.CreateObject("DeveloperTools");
    tools->AddComponent<game::_GameSaveLoad>()->_Player = marker;
    tools->AddComponent<game::PersistanceStoragePath>();

    screens->PauseScreen = hud.pauseScreen;
    screens->GCScreen = hud.completeScreen;
    screens->GFScreen = hud.failScreen;
}

}  // namespace content

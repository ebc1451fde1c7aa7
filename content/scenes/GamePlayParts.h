#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/LevelTable.h"
#include "content/VehicleTable.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Primitives.h"

namespace engine {
class Button;
class Material;
class Text;
class Scene;
}  // namespace engine

namespace game {
class FuelConsumption;
class GameplayController;
class GameplayScreensHandler;
class Timer;
}  // namespace game

namespace content::models {
struct DriverSeat;
}

// The pieces of the level scene's builder: the yard, the props of the level table, the vehicles of
// the vehicle table, and the HUD with the level's screens.
namespace content::gameplay {

// A lit material of one colour (shared by the builder's calls with the same colour).
std::shared_ptr<engine::Material> Paint(engine::Scene& scene, const engine::Color& color, float gloss = 0.2f);
engine::Quaternion Heading(float degrees);

// A visible primitive under `parent` (local pose), no collider.
engine::SceneObject* Piece(engine::SceneObject& parent, engine::PrimitiveType type, const std::string& name,
                           const engine::Vector3& position, const engine::Vector3& scale,
                           const std::shared_ptr<engine::Material>& material,
                           const engine::Quaternion& rotation = engine::Quaternion::Identity());

// Sun, sky, the asphalt yard with its fence, the depot's sheds and containers around it.
void BuildYard(engine::Scene& scene);


// A vehicle's visible body (cabin, windows, lights, bumpers; with `wheels`, wheel models too) under
// `parent`, whose origin is the chassis centre.
void BuildBodyModel(engine::SceneObject& parent, VehicleBody body, const vehicle::ChassisSpec& chassis,
                    const engine::Color& paint, const engine::Color& trim, bool wheels);

// One vehicle of the table, named "PlayerCar" and tagged "Player" when it is the active one; every
// vehicle is built, the controller activates one.
engine::SceneObject* BuildVehicle(engine::Scene& scene, const VehicleRecord& record, int index);
// The child of a built vehicle where its interior camera view belongs.
inline constexpr const char* kDriverEyesName = "DriverEyes";
// Skid marks and tyre smoke on the wheels, the exhaust, crash and engine sounds, blinking, and the
// driver with their hands on a turning steering wheel, on a vehicle built by the physics package.
void AddVehicleEffects(engine::SceneObject& root, const vehicle::ChassisSpec& chassis,
                       const models::DriverSeat& driver);

struct Hud {
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* controls = nullptr;
    // Filled in by BuildHud for the controller and the screens handler.
    engine::SceneObject* engineStartButton = nullptr;
    engine::SceneObject* parkingFill = nullptr;
    engine::SceneObject* objectivePanel = nullptr;
    engine::SceneObject* angryEmoji = nullptr;
    engine::SceneObject* smilingEmoji = nullptr;
    engine::SceneObject* pauseScreen = nullptr;
    engine::SceneObject* completeScreen = nullptr;
    engine::SceneObject* failScreen = nullptr;
    // The paid gate's panel, shared by every gate.
    engine::SceneObject* lockPanel = nullptr;
    engine::SceneObject* lockedPart = nullptr;
    engine::Ref<engine::Text> lockName;
    engine::Ref<engine::Text> lockPrice;
    engine::Ref<engine::Button> unlockButton;
    std::vector<engine::Ref<engine::SceneObject>> stars;
    engine::Ref<engine::Text> chancesText;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> cashReward;
    engine::Ref<engine::Text> bonusText;
    engine::Ref<engine::Text> damageText;
    engine::SceneObject* hurryText = nullptr;
    engine::Ref<game::FuelConsumption> fuel;
    // The shield switch: one of the two shows at a time.
    engine::SceneObject* forceFieldOn = nullptr;
    engine::SceneObject* forceFieldOff = nullptr;
};

// The first level's tutorial on the HUD's canvas: the engine button, steering, the pedals and the bay, one step after
// another, from the moment `start` (the objective's button) is pressed; once finished (the store's
// kTutorialDoneKey) it is not built again.
inline constexpr const char* kTutorialDoneKey = "TutorialShown";
void BuildTutorial(engine::SceneObject& canvas, engine::Button& start);

// One level's root (inactive unless played): start point, bay with its lines and PerfectParking,
// and its props (one function per kind; an unknown kind is a warning naming the level and index).
// Returns the root; `start` gets the start point.
engine::SceneObject* BuildLevel(engine::Scene& scene, const LevelRecord& level, int index,
                                engine::SceneObject*& start, const Hud& hud);

// What moves in the level under `levelRoot`, from the "Motion" list of its record in Levels.json:
// the navigation area with its traffic vans, moving obstacles and breakable flaps. Returns the parent
// of the level's traffic (its TrafficOBJ), or nullptr when it has none.
engine::SceneObject* BuildLevelMotion(engine::SceneObject& levelRoot, int levelIndex);

// The level's canvas: HUD, on-screen driving controls for `car`, objective panel and the pause,
// complete and fail screens, wired to the controller and the screens handler.
Hud BuildHud(engine::Scene& scene, const LevelRecord* level, int levelNumber,
             engine::Ref<game::GameplayController> controller, engine::Ref<game::GameplayScreensHandler> screens,
             engine::SceneObject* car);

}  // namespace content::gameplay

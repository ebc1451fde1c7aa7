#include <cmath>
#include <string>
#include <tuple>

#include "content/models/ModelBuilder.h"
#include "content/models/Palette.h"
#include "content/models/VehicleModels.h"
#include "content/scenes/GamePlayParts.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/vehicles/BusSoundController.h"
#include "game/vehicles/EngineSound.h"
#include "game/vehicles/SteeringWheelRotation.h"
#include "game/vehicles/hands.h"
#include "game/vehicles/TyreSmoke.h"
#include "game/vehicles/VehicleEffect.h"
#include "game/vehicles/collisionSound.h"
#include "game/vehicles/skidMarks.h"

namespace content::gameplay {

namespace {

using engine::Color;
using engine::ParticleSettings;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kMixer = "Sounds/AudioMixer/Music";
constexpr const char* kClips = "Sounds/Effects/Vehicles/";
// Our wheels report the sideways slip as an angle in radians: about 10 degrees is a tyre sliding
// rather than gripping, which a hard turn at speed reaches and an ordinary turn does not.
constexpr float kSkidSlip = 0.18f;

// Rubber marks: dark, half see-through, with faint tread lines along the strip.
std::shared_ptr<engine::Material> SkidMaterial(engine::Runtime& runtime) {
    struct Shared {
        std::shared_ptr<engine::Material> material;
    };
    Shared& shared = runtime.Process<Shared>();
    if (shared.material) return shared.material;
    engine::ParticleSystem::DefaultMaterial(runtime);  // registers the shader the marks share
    constexpr int kW = 16, kH = 4;
    std::vector<uint8_t> px(kW * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint8_t* p = &px[(y * kW + x) * 4];
            p[0] = p[1] = p[2] = 255;
            const bool groove = x % 4 == 0;
            const bool edge = x == 0 || x == kW - 1;
            p[3] = edge ? 90 : (groove ? 150 : 235);
        }
    auto texture = std::make_shared<engine::ImageTexture>(engine::Texture2D("SkidTread", kW, kH, std::move(px)));
    shared.material = std::make_shared<engine::Material>(engine::ParticleSystem::kShaderName);
    shared.material->SetMainTexture(texture);
    shared.material->SetColor("_TintColor", Color(0.06f, 0.06f, 0.07f, 0.75f));
    return shared.material;
}

ParticleSettings TyreSmokeSettings() {
    ParticleSettings s;
    s.rateOverTime = 0.0f;  // TyreSmoke emits while the tyre slides
    s.startLifetime = {0.9f, 1.6f};
    s.startSpeed = {0.3f, 1.0f};
    s.startSize = {0.35f, 0.6f};
    s.coneAngle = 60.0f;
    s.startColor = Color(0.86f, 0.86f, 0.88f, 0.55f);
    s.sizeOverLifetimeEnd = 3.2f;
    s.colorOverLifetimeEnd = Color(1, 1, 1, 0);
    s.gravityModifier = -0.03f;
    s.drag = 0.8f;
    s.maxParticles = 160;
    s.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    return s;
}

ParticleSettings ExhaustSettings() {
    ParticleSettings s;
    s.rateOverTime = 14.0f;
    s.startLifetime = {0.8f, 1.3f};
    s.startSpeed = {0.8f, 1.4f};
    s.startSize = {0.12f, 0.18f};
    s.coneAngle = 12.0f;
    s.startColor = Color(0.45f, 0.46f, 0.5f, 0.4f);
    s.sizeOverLifetimeEnd = 4.0f;
    s.colorOverLifetimeEnd = Color(1, 1, 1, 0);
    s.gravityModifier = -0.04f;
    s.drag = 0.6f;
    s.maxParticles = 60;
    s.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    return s;
}

// One arm from the shoulder, hanging straight down at rest: the upper arm, the forearm and the hand,
// each a bone object with its visible piece beneath it.
struct Arm {
    SceneObject* upper;
    SceneObject* lower;
    SceneObject* hand;
};
Arm BuildArm(SceneObject& driver, const std::string& side, const Vector3& shoulder,
             const std::shared_ptr<engine::Material>& sleeve, const std::shared_ptr<engine::Material>& skin) {
    engine::Scene& scene = driver.GetScene();
    constexpr float kUpper = 0.25f, kFore = 0.24f;
    Arm arm{};
    arm.upper = scene.CreateObject(side + "UpperArm", &driver.GetTransform());
    arm.upper->GetTransform().SetLocalPosition(shoulder);
    Piece(*arm.upper, engine::PrimitiveType::Capsule, side + "UpperArmMesh", {0, -kUpper * 0.5f, 0},
          {0.09f, kUpper * 0.5f + 0.04f, 0.09f}, sleeve);
    arm.lower = scene.CreateObject(side + "Forearm", &arm.upper->GetTransform());
    arm.lower->GetTransform().SetLocalPosition({0, -kUpper, 0});
    Piece(*arm.lower, engine::PrimitiveType::Capsule, side + "ForearmMesh", {0, -kFore * 0.5f, 0},
          {0.08f, kFore * 0.5f + 0.03f, 0.08f}, sleeve);
    arm.hand = scene.CreateObject(side + "Hand", &arm.lower->GetTransform());
    arm.hand->GetTransform().SetLocalPosition({0, -kFore, 0});
    Piece(*arm.hand, engine::PrimitiveType::Sphere, side + "HandMesh", {0, -0.02f, 0}, {0.09f, 0.1f, 0.08f}, skin);
    return arm;
}

// Live arms and a turning steering wheel for the driver the vehicle's model seats in the cab (the model
// leaves its own out): the grip poses are children of the wheel, so they turn with it, and the hands
// follow them by IK.
void AddDriver(SceneObject& root, const models::DriverSeat& seat) {
    engine::Scene& scene = root.GetScene();
    engine::Runtime& runtime = scene.GetRuntime();
    auto shirt = models::Lit(runtime, {0.16f, 0.3f, 0.55f, 1.0f}, 0.1f);
    auto skin = models::Lit(runtime, {0.93f, 0.72f, 0.56f, 1.0f}, 0.2f);
    auto rubber = models::Lit(runtime, {0.1f, 0.1f, 0.11f, 1.0f}, 0.3f);

    // The column points up and back at the driver; the rim lies across it, 12 o'clock up its +z.
    const float rim = seat.wheelRadius;
    SceneObject* column = scene.CreateObject("SteeringColumn", &root.GetTransform());
    column->GetTransform().SetLocalPosition(seat.wheelCentre);
    column->GetTransform().SetLocalRotation(seat.wheelRotation);
    SceneObject* wheel = scene.CreateObject("DashSteeringWheel", &column->GetTransform());
    {
        models::ModelBuilder m;
        engine::MeshBuilder& p = m.With(rubber);
        // The lathe turns about its x: lay that along the column.
        p.SetPose(Vector3::Zero(), engine::Quaternion::FromToRotation(Vector3::Right(), Vector3::Up()));
        const engine::Vector2 ring[] = {{-0.02f, rim - 0.03f}, {-0.02f, rim + 0.01f}, {0.02f, rim + 0.01f}, {0.02f, rim - 0.03f}};
        p.Lathe(ring, 16, true, 50.0f);
        p.Box({0, 0, 0}, {0.03f, 0.04f, rim * 2.0f - 0.04f});
        p.Box({0, 0, -rim * 0.5f}, {0.03f, 0.04f, 0.03f});
        m.Emit(*wheel, "WheelRim");
    }
    // A grip on the rim at `clock` degrees from 12 o'clock toward 3 o'clock, lifted off it by `lift`.
    auto grip = [&](const char* name, float clock, float lift = 0.0f) {
        SceneObject* o = scene.CreateObject(name, &wheel->GetTransform());
        const float a = clock * engine::Mathf::Deg2Rad;
        o->GetTransform().SetLocalPosition({rim * std::sin(a), lift, rim * std::cos(a)});
        // Palms toward the rim: the hand's length lies across the wheel's face.
        o->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        return o;
    };

    SceneObject* driver = scene.CreateObject("Driver", &root.GetTransform());
    const Arm right = BuildArm(*driver, "Right", seat.rightShoulder, shirt, skin);
    const Arm left = BuildArm(*driver, "Left", seat.leftShoulder, shirt, skin);

    auto controller = std::make_shared<engine::AnimatorController>("Driver");
    controller->AddParameter("rightOpen", engine::AnimatorParameterType::Bool)
        .AddParameter("leftOpen", engine::AnimatorParameterType::Bool);
    controller->AddState("Driving", nullptr);
    auto* animator = driver->AddComponent<engine::Animator>();
    animator->SetController(controller);
    animator->SetIKLimb(engine::AvatarIKGoal::RightHand, &right.upper->GetTransform(), &right.lower->GetTransform(),
                        &right.hand->GetTransform());
    animator->SetIKLimb(engine::AvatarIKGoal::LeftHand, &left.upper->GetTransform(), &left.lower->GetTransform(),
                        &left.hand->GetTransform());

    auto* h = driver->AddComponent<game::hands>();
    h->anim = animator;
    // Hands at ten to two. Turning right, the right hand lets go past 60 degrees and takes the rim
    // again further back (grips 2 and 3); turning left it crosses over the top (grips 4 and 5). The left
    // hand mirrors it.
    h->rightIkTarget = grip("RightHandGoal", 60.0f);
    h->rightIkTarget2 = grip("RightGrip2", 0.0f, 0.06f);
    h->rightIkTarget3 = grip("RightGrip3", -60.0f);
    h->rightIkTarget4 = grip("RightGrip4", 150.0f, 0.08f);
    h->rightIkTarget5 = grip("RightGrip5", 240.0f);
    h->leftIkTarget = grip("LeftHandGoal", -60.0f);
    h->leftIkTarget2 = grip("LeftGrip2", 0.0f, 0.06f);
    h->leftIkTarget3 = grip("LeftGrip3", 60.0f);
    h->leftIkTarget4 = grip("LeftGrip4", -150.0f, 0.08f);
    h->leftIkTarget5 = grip("LeftGrip5", -240.0f);
    // Elbows out to the sides and down.
    for (auto [ref, shoulder, side] : {std::tuple{&h->hintRight, seat.rightShoulder, 1.0f},
                                       std::tuple{&h->hintLeft, seat.leftShoulder, -1.0f}}) {
        SceneObject* hint = scene.CreateObject(side > 0 ? "RightElbowHint" : "LeftElbowHint", &driver->GetTransform());
        hint->GetTransform().SetLocalPosition(shoulder + Vector3(side * 0.3f, -0.25f, 0.1f));
        *ref = hint;
    }

    auto* turn = root.AddComponent<game::SteeringWheelRotation>();
    turn->RB = root.GetComponent<engine::Rigidbody>();
    turn->steerWheel = wheel;
}

}  // namespace

void AddVehicleEffects(SceneObject& root, const vehicle::ChassisSpec& chassis, const models::DriverSeat& driver) {
    engine::Scene& scene = root.GetScene();
    engine::Runtime& runtime = scene.GetRuntime();
    auto mixer = engine::AudioMixer::Load(runtime, kMixer);
    auto clip = [&](const char* name) { return engine::AudioClip::Load(runtime, std::string(kClips) + name); };

    for (const char* name : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}) {
        engine::Transform* wheel = root.GetTransform().Find(name);
        if (!wheel) continue;
        auto* marks = wheel->GetObject().AddComponent<game::skidMarks>();
        marks->rear = name[5] == 'R';
        marks->skidAt = kSkidSlip;
        marks->markWidth = 0.13f;
        marks->skidMaterial = SkidMaterial(runtime);
        // One mesh for every mark of the level: an object per wheel and frame costs far more to update
        // and draw.
        marks->pooled = true;
        SceneObject* smoke = scene.CreateObject("TyreSmoke", wheel);
        auto* system = smoke->AddComponent<engine::ParticleSystem>();
        system->SetSettings(TyreSmokeSettings());
        smoke->GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});  // puffs rise from the road
        wheel->GetObject().AddComponent<game::TyreSmoke>()->smoke = system;
    }

    // The exhaust under the tail, off to the left, blowing back.
    SceneObject* exhaust = scene.CreateObject("Exhaust", &root.GetTransform());
    exhaust->GetTransform().SetLocalPosition(
        {-chassis.bodySize.x * 0.3f, -chassis.wheelDrop + 0.05f, -chassis.bodySize.z * 0.5f - 0.05f});
    exhaust->GetTransform().SetLocalEulerAngles({-8.0f, 180.0f, 0.0f});
    auto* exhaustSmoke = exhaust->AddComponent<engine::ParticleSystem>();
    exhaustSmoke->SetSettings(ExhaustSettings());

    auto* crash = root.AddComponent<game::collisionSound>();
    crash->masterMixer = mixer;
    crash->middleSound = {clip("CrashMiddle1"), clip("CrashMiddle2")};
    crash->greatSound = {clip("CrashHeavy1")};

    root.AddComponent<game::BusSoundController>()->BgSourceClip = clip("EngineLoop");
    auto* engineSound = root.AddComponent<game::EngineSound>();
    if (mixer) engineSound->group = mixer->FindGroup("Effects");
    engineSound->exhaust = exhaustSmoke;

    AddDriver(root, driver);

    // The body blinks on "StartBlinking" until "StopBlinking".
    auto* blink = root.AddComponent<game::VehicleEffect>();
    if (engine::Transform* model = root.GetTransform().Find("Model")) blink->Meshes.emplace_back(&model->GetObject());
}

}  // namespace content::gameplay

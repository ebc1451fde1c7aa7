#include <string>

#include "content/scenes/GamePlayParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/vehicles/BusSoundController.h"
#include "game/vehicles/EngineSound.h"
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

}  // namespace

void AddVehicleEffects(SceneObject& root, const vehicle::ChassisSpec& chassis) {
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
    exhaust->AddComponent<engine::ParticleSystem>()->SetSettings(ExhaustSettings());

    auto* crash = root.AddComponent<game::collisionSound>();
    crash->masterMixer = mixer;
    crash->middleSound = {clip("CrashMiddle1"), clip("CrashMiddle2")};
    crash->greatSound = {clip("CrashHeavy1")};

    root.AddComponent<game::BusSoundController>()->BgSourceClip = clip("EngineLoop");
    auto* engineSound = root.AddComponent<game::EngineSound>();
    if (mixer) engineSound->group = mixer->FindGroup("Effects");

    // The body blinks on a "StartBlinking" message (and shows again on "StopBlinking").
    auto* blink = root.AddComponent<game::VehicleEffect>();
    if (engine::Transform* model = root.GetTransform().Find("Model")) blink->Meshes.emplace_back(&model->GetObject());
}

}  // namespace content::gameplay

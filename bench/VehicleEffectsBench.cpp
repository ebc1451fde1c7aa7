/*
 * Level's constructor loads the level, starts the van and lets it settle into its circle, setting
 * ready_ only at the very end. Each benchmark checks Ready() before touching the scene, adds its
 * effect, runs one untimed frame and then times Level::Frame. The effect is built once and has to
 * last for the whole run, so the particles are refilled and the marks have their lifetimes raised.
 * A count of 0 skips the effect but leaves the rest the same, which makes that row the baseline.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/Content.h"
#include "content/ContentOptions.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/store/KeyValueStore.h"
#include "game/play/GameplayController.h"
#include "game/play/Timer.h"
#include "game/vehicles/EngineStart.h"
#include "game/vehicles/SkidMarkPool.h"
#include "game/vehicles/skidMarks.h"
#include "game/world/destroyAfter.h"
#include "packages/vehicle/VehicleInput.h"

// A frame of the level scene (level 1, the van circling under power) with extra effects beside the
// same frame without them: BM_LevelFrameParticles/0 and /1000 add that many live particles (one
// system, kept full), BM_LevelFrameSkidMarks/0 and /1200 that many tyre-mark objects (four wheels
// sliding for five seconds), as objects or (pooled:1) as quads of one mesh. The second argument 1 draws each frame into a hidden 640x360 window
// (through the display-less driver, skipped without GL), so the quads' building and drawing count;
// 0 runs headless. Compare each row with its /0 neighbour.

namespace {

using namespace engine;

class Level {
  public:
    explicit Level(bool rendered) {
        // Has to come before the window is made, as SDL picks its video driver when video starts.
        if (rendered) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        RuntimeOptions options;
        options.inMemoryStore = true;
        options.contentDir = DD_CONTENT_DIR;
        options.persistentDataDir = std::filesystem::temp_directory_path() / "dd-effects-bench";
        runtime_ = std::make_unique<Runtime>(options);
        if (rendered) {
            // Leaving the constructor here, or when no window can be attached, keeps ready_ false.
            // The runtime then exists without the level loaded, and Ready() is how a caller finds
            // out.
            if (!GraphicsDevice::OffscreenAvailable()) return;
            WindowOptions window;
            window.width = 640;
            window.height = 360;
            window.hidden = true;
            window.vSyncCount = 0;
            if (!Renderer::Of(*runtime_).AttachWindow(window)) return;
        }
        content::RegisterContent(*runtime_);
        runtime_->Process<content::ContentOptions>().publisherServices = false;
        runtime_->Store().SetInt("SelectedLevel", 0);
        runtime_->Scenes().LoadScene("GamePlay");
        for (int i = 0; i < 70; ++i) runtime_->Frame(0.02f);
        Scene& scene = runtime_->ActiveScene();
        if (auto* controller = scene.FindObjectOfType<game::GameplayController>(true)) controller->Ok_Objective();
        if (auto* start = scene.FindObjectOfType<game::EngineStart>(true)) start->ButtonClick();
        timer_ = scene.FindObjectOfType<game::Timer>(true);
        if (timer_) fullClock_ = timer_->CurrentTime;
        Input& input = runtime_->Process<Input>();
        // Set once and left alone. Full steering at quarter throttle keeps the van going round in
        // a small area, so late frames of a long run resemble early ones.
        input.SetAxisValue(vehicle::kThrottleAxis, 0.25f);
        input.SetAxisValue(vehicle::kSteerAxis, 1.0f);
        // Two more seconds of game time, so that the van is already circling when timing starts.
        for (int i = 0; i < 100; ++i) runtime_->Frame(0.02f);
        ready_ = true;
    }

    bool Ready() const { return ready_; }
    Scene& ActiveScene() { return runtime_->ActiveScene(); }
    void Frame() {
        runtime_->Frame(0.02f);
        // Waits for the GPU so that drawing is charged to the frame that caused it. Headless runs
        // attach no window and skip the wait when there is no device.
        if (GraphicsDevice* device = Renderer::Of(*runtime_).Device()) device->Finish();
        // On each 64th frame the clock returns to its value from before the drive, so the level's
        // time doesn't run down during a long run. Without a timer the short circuit leaves
        // frames_ uncounted.
        if (timer_ && ++frames_ % 64 == 0) timer_->CurrentTime = fullClock_;
    }

  private:
    std::unique_ptr<Runtime> runtime_;
    // Points into the scene that runtime_ owns, so it is valid only while that scene stays loaded.
    game::Timer* timer_ = nullptr;
    float fullClock_ = 0.0f;
    long frames_ = 0;
    bool ready_ = false;
};

void BM_LevelFrameParticles(benchmark::State& state) {
    Level level(state.range(1) != 0);
    if (!level.Ready()) {
        state.SkipWithError("no GL context here");
        return;
    }
    ParticleSystem* system = nullptr;
    const int count = static_cast<int>(state.range(0));
    if (count > 0) {
        SceneObject* o = level.ActiveScene().CreateObject("BenchSmoke");
        o->GetTransform().SetPosition({0, 1, 10});
        system = o->AddComponent<ParticleSystem>();
        ParticleSettings s;
        // The cap decides the load: 1,000 particles a second living 2 s each would otherwise build
        // up to 2,000.
        s.maxParticles = count;
        s.startLifetime = {2.0f, 2.0f};
        s.rateOverTime = static_cast<float>(count);  // refills as fast as they die
        s.startSpeed = {0.5f, 2.0f};
        s.gravityModifier = -0.05f;
        s.sizeOverLifetimeEnd = 3.0f;
        s.colorOverLifetimeEnd = Color(1, 1, 1, 0);
        s.simulationSpace = ParticleSystemSimulationSpace::World;
        // Applied before Emit, so that the burst already has this cap and lifetime.
        system->SetSettings(s);
        // Fills the system at once; at 1,000 a second the rate alone would take a full second of
        // game time.
        system->Emit(count);
    }
    level.Frame();
    for (auto _ : state) level.Frame();
    // Read from the system after the run, so the row shows how many particles were really alive,
    // not how many were asked for.
    state.counters["particles"] = system ? system->ParticleCount() : 0;
}
BENCHMARK(BM_LevelFrameParticles)
    ->ArgsProduct({{0, 1000}, {0, 1}})
    ->ArgNames({"particles", "drawn"})
    ->Unit(benchmark::kMicrosecond);

// The third argument is read only when marks are made, so with 0 marks the pooled:0 and pooled:1
// rows measure the same scene.
void BM_LevelFrameSkidMarks(benchmark::State& state) {
    Level level(state.range(1) != 0);
    if (!level.Ready()) {
        state.SkipWithError("no GL context here");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    if (count > 0) {
        SceneObject* wheel = level.ActiveScene().CreateObject("BenchWheel");
        auto* marks = wheel->AddComponent<game::skidMarks>();
        // Chosen before the first Step, so that all the marks are made the same way.
        marks->pooled = state.range(2) != 0;
        // A hand-made hit with strong sideways slip stands in for a skidding wheel, so the marks
        // can be laid in one go without driving.
        WheelHit hit;
        hit.sidewaysSlip = 10.0f;
        for (int i = 0; i < count; ++i) {
            // 1,200 points make 40 columns 0.3 apart, from x = -6 to 5.7, and 30 rows 0.5 apart.
            // Point 45 is column 5, row 1, so x = -4.5 and z = 0.5.
            hit.point = Vector3(static_cast<float>(i % 40) * 0.3f - 6.0f, 0.0f, static_cast<float>(i / 40) * 0.5f);
            marks->Step(true, hit, 500.0f, 0.0f);
        }
        // Kept for the whole run rather than their five seconds.
        for (SceneObject* o : level.ActiveScene().Roots()) {
            // Raised before the next frame runs, so no mark has begun to age. Separate marks each
            // have a destroyAfter while pooled ones share the pool's lifetime; testing for both
            // covers either form.
            if (auto* life = o->GetComponent<game::destroyAfter>()) life->destroyTime = 1e9f;
            if (auto* pool = o->GetComponent<game::SkidMarkPool>()) pool->lifetime = 1e9f;
        }
    }
    level.Frame();
    for (auto _ : state) level.Frame();
    // The number asked for, not a count taken from the scene.
    state.counters["marks"] = count;
}
// The product gives eight rows, so compare only those with the same drawn and pooled values.
BENCHMARK(BM_LevelFrameSkidMarks)
    ->ArgsProduct({{0, 1200}, {0, 1}, {0, 1}})
    ->ArgNames({"marks", "drawn", "pooled"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Level's constructor does the untimed work: it loads the scene, brings the traffic to the
 * requested size and runs it until the vans are under way. The benchmark then times Level::Frame
 * alone, apart from a short pause for upkeep on each 64th frame, when the clock is put back and
 * the moving agents are counted. That count also guards the result, since a run whose vans stand
 * still would make traffic look cheaper than it is.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/Content.h"
#include "content/ContentOptions.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/KeyValueStore.h"
#include "game/play/GameplayController.h"
#include "game/play/Timer.h"
#include "game/vehicles/traffic/NavmeshPathFinding.h"

// One frame of level 1 (headless, the player's van standing at the start, the level's behaviours
// running) with its yard traffic switched off, and with 20 vans driving on the navigation mesh (the
// level's own three plus seventeen more wandering between its traffic points). BM_LevelTrafficFrame/0
// against /20 is what the traffic costs a frame; "agents" reports how many were moving.

namespace {

using namespace engine;

class Level {
  public:
    explicit Level(int agents) {
        RuntimeOptions options;
        options.inMemoryStore = true;
        options.contentDir = DD_CONTENT_DIR;
        options.persistentDataDir = std::filesystem::temp_directory_path() / "dd-traffic-bench";
        runtime_ = std::make_unique<Runtime>(options);
        content::RegisterContent(*runtime_);
        runtime_->Process<content::ContentOptions>().publisherServices = false;
        // Stored before LoadScene so that the choice is in place when the scene is built. The
        // index counts from zero, so 0 is level 1.
        runtime_->Store().SetInt("SelectedLevel", 0);
        runtime_->Scenes().LoadScene("GamePlay");
        runtime_->Frame(0.02f);
        Scene& scene = runtime_->ActiveScene();
        if (auto* controller = scene.FindObjectOfType<game::GameplayController>(true)) controller->Ok_Objective();
        timer_ = scene.FindObjectOfType<game::Timer>(true);
        SceneObject* traffic = scene.Find("Level1/Traffic");
        SceneObject* points = scene.Find("Level1/TrafficPoints");
        if (!traffic || !points) return;
        if (agents == 0) {
            traffic->SetActive(false);
        } else {
            const Transform& pointList = points->GetTransform();
            // Counting starts at the vans the level already has, so agents is a total: with 3
            // present and 20 asked for, i runs from 3 to 19 and 17 are made. Asking for fewer than
            // are present removes none.
            for (int i = traffic->GetTransform().ChildCount(); i < agents; ++i) {
                SceneObject* van = scene.CreateObject("BenchVan" + std::to_string(i), &traffic->GetTransform());
                // The modulo wraps round when vans outnumber points, and it needs at least one
                // point. Vans 10 to 19 stand 3 units further along z than their point.
                Transform* start = pointList.GetChild(i % pointList.ChildCount());
                van->GetTransform().SetPosition(start->Position() + Vector3(0.0f, 0.0f, static_cast<float>(i / 10) * 3.0f));
                auto* box = van->AddComponent<BoxCollider>();
                box->SetSize({2.0f, 2.3f, 5.0f});
                // Half the height of 2.3, which puts the bottom of the box at the van's origin.
                box->SetCenter({0.0f, 1.15f, 0.0f});
                // Kinematic, so forces and collisions don't push the van off the path its agent
                // takes.
                van->AddComponent<Rigidbody>()->SetIsKinematic(true);
                auto* agent = van->AddComponent<NavMeshAgent>();
                agent->SetSpeed(5.0f);
                agent->SetAcceleration(4.0f);
                agent->SetRadius(1.3f);
                agent->SetHeight(2.4f);
                auto* wander = van->AddComponent<game::NavmeshPathFinding>();
                for (int k = 0; k < pointList.ChildCount(); ++k) wander->RandomPositions.push_back(&pointList.GetChild(k)->GetObject());
            }
        }
        // Two seconds of game time. At acceleration 4 a van needs 5 / 4 = 1.25 s to reach its
        // speed of 5, so timing starts with traffic at pace.
        for (int i = 0; i < 100; ++i) runtime_->Frame(0.02f);
        if (timer_) fullClock_ = timer_->CurrentTime;
    }

    // Kept out of line so that a profiler shows the frame as a call of its own.
    [[gnu::noinline]] void Frame() { runtime_->Frame(0.02f); }
    // Puts the level's clock back to its value after the warm-up, so that a run of many iterations
    // keeps measuring a level with time left. Does nothing when the scene has no timer.
    void KeepClockFull() {
        if (timer_) timer_->CurrentTime = fullClock_;
    }
    int MovingAgents() const {
        int moving = 0;
        for (NavMeshAgent* agent : runtime_->ActiveScene().FindObjectsOfType<NavMeshAgent>())
            if (agent->Velocity().Magnitude() > 0.5f) ++moving;
        return moving;
    }

  private:
    std::unique_ptr<Runtime> runtime_;
    game::Timer* timer_ = nullptr;
    float fullClock_ = 0.0f;
};

void BM_LevelTrafficFrame(benchmark::State& state) {
    const int agents = static_cast<int>(state.range(0));
    Level level(agents);
    long frames = 0;
    int moving = 0;
    for (auto _ : state) {
        level.Frame();
        // True on each 64th frame, or 1.28 s of game time. The work below is inside the timed
        // loop, so doing it rarely keeps its share of the average small. The highest count is kept
        // because a single sample may catch vans slowing or turning.
        if ((++frames & 63) == 0) {
            level.KeepClockFull();
            moving = std::max(moving, level.MovingAgents());
        }
    }
    // Gives runs shorter than 64 frames a sample too.
    moving = std::max(moving, level.MovingAgents());
    // With 20 agents, some sample must have found at least 10 moving at once.
    if (agents > 0 && moving < agents / 2) state.SkipWithError("most of the traffic is standing still");
    state.counters["agents"] = moving;
}
BENCHMARK(BM_LevelTrafficFrame)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

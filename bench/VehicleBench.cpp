#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "content/Content.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/CarController.h"

// The vehicles' share of a frame: one fixed step of the test ground with 1, 8 and 20 package cars
// (the keyboard car is always there too), beside a bare Bullet world stepping the same bodies.
// BM_VehicleStepVsBullet runs both in turn in one loop, so a busy machine slows both alike, and
// reports engine / Bullet as "ratio"; the goal is at most 1.3.
//
// Instruction counts, for a shared machine where wall time is noisy:
//   valgrind --tool=callgrind build/bin/bench_vehicle --benchmark_filter=VsBullet/20/
//   callgrind_annotate --tree=caller callgrind.out.* | grep -E '=> .*(TestGround|BareWorld)::Step'
// gives each Step's inclusive instructions and its number of calls.

namespace {

using namespace engine;

// The test ground with `vehicles` package cars, settled on their springs.
class TestGround {
  public:
    explicit TestGround(int vehicles) {
        RuntimeOptions options;
        options.inMemoryStore = true;
        options.contentDir = DD_CONTENT_DIR;
        options.persistentDataDir = std::filesystem::temp_directory_path() / "dd-vehicle-bench";
        runtime_ = std::make_unique<Runtime>(options);
        content::RegisterContent(*runtime_);
        std::string name = "TestGroundBench" + std::to_string(vehicles);
        runtime_->Scenes().Register(
            name, [vehicles](Scene& scene) { content::BuildTestGroundWithVehicles(scene, vehicles); });
        runtime_->Scenes().LoadScene(name);
        for (int i = 0; i < 60; ++i) runtime_->Frame(0.02f);
        for (SceneObject* root : runtime_->ActiveScene().Roots())
            if (auto* body = root->GetComponent<Rigidbody>()) bodies_.push_back(body);
    }

    size_t Bodies() const { return bodies_.size(); }

    // One frame holding exactly one fixed step; the cars are kept awake so every step does the work.
    [[gnu::noinline]] void Step() {
        for (Rigidbody* body : bodies_) body->WakeUp();
        runtime_->Frame(0.02f);
    }

  private:
    std::unique_ptr<Runtime> runtime_;
    std::vector<Rigidbody*> bodies_;
};

// The same car bodies (the package cars and the keyboard car) resting on the same static boxes in
// a bare Bullet world, with the four suspension rays per car the wheels cast: what Bullet alone
// costs for that step.
class BareWorld {
  public:
    explicit BareWorld(int vehicles)
        : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        auto at = [](float x, float y, float z) {
            return btTransform(btQuaternion::getIdentity(), btVector3(x, y, z));
        };
        // The arena: ground tiles, walls, ramp and slope.
        for (int k = 0; k < 6; ++k) Add({100, 0.5f, 100}, at(0, -0.5f, 200.0f * k), 0);
        Add({100, 1, 0.5f}, at(0, 1, -15.5f), 0);
        Add({0.5f, 1, 600}, at(-100.5f, 1, 500), 0);
        Add({0.5f, 1, 600}, at(100.5f, 1, 500), 0);
        Add({100, 1, 0.5f}, at(0, 1, 1100.5f), 0);
        Add({3, 1, 0.5f}, at(4, 1, 120.5f), 0);
        Add({3, 0.2f, 6}, btTransform(btQuaternion(btVector3(1, 0, 0), -0.21f), btVector3(-24, 1.05f, 40)), 0);
        Add({6, 0.5f, 30}, btTransform(btQuaternion(btVector3(1, 0, 0), -0.087f), btVector3(30, 2.1f, 60)), 0);

        int cars = vehicles + 1;
        for (int k = 0; k < cars; ++k)
            cars_.push_back(Add({0.9f, 0.3f, 2.0f}, at(12.0f + 5.0f * (k % 10), 0.3f, 8.0f * (k / 10)), 1200.0f));
        for (int i = 0; i < 60; ++i) world_.stepSimulation(0.02f, 0);
    }

    ~BareWorld() {
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }

    size_t Bodies() const { return cars_.size(); }

    [[gnu::noinline]] void Step() {
        static const btVector3 mounts[4] = {
            {-0.8f, -0.3f, 1.4f}, {0.8f, -0.3f, 1.4f}, {-0.8f, -0.3f, -1.4f}, {0.8f, -0.3f, -1.4f}};
        for (btRigidBody* body : cars_) {
            body->activate(true);
            const btTransform& pose = body->getWorldTransform();
            for (const btVector3& mount : mounts) {
                btVector3 from = pose * mount;
                btVector3 to = from - pose.getBasis().getColumn(1) * 0.65f;
                btCollisionWorld::ClosestRayResultCallback hit(from, to);
                world_.rayTest(from, to, hit);
                benchmark::DoNotOptimize(hit.m_closestHitFraction);
            }
        }
        world_.stepSimulation(0.02f, 0);
    }

  private:
    btRigidBody* Add(const btVector3& halfExtents, const btTransform& pose, float mass) {
        shapes_.push_back(std::make_unique<btBoxShape>(halfExtents));
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shapes_.back()->calculateLocalInertia(mass, inertia);
        states_.push_back(std::make_unique<btDefaultMotionState>(pose));
        btRigidBody::btRigidBodyConstructionInfo info(mass, states_.back().get(), shapes_.back().get(), inertia);
        bodies_.push_back(std::make_unique<btRigidBody>(info));
        world_.addRigidBody(bodies_.back().get());
        return bodies_.back().get();
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btDefaultMotionState>> states_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<btRigidBody*> cars_;
};

void BM_TestGroundStep(benchmark::State& state) {
    TestGround ground(static_cast<int>(state.range(0)));
    for (auto _ : state) ground.Step();
    state.counters["bodies"] = static_cast<double>(ground.Bodies());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ground.Bodies()));
}
BENCHMARK(BM_TestGroundStep)->Arg(1)->Arg(8)->Arg(20);

void BM_BareBulletSameBodiesStep(benchmark::State& state) {
    BareWorld world(static_cast<int>(state.range(0)));
    for (auto _ : state) world.Step();
    state.counters["bodies"] = static_cast<double>(world.Bodies());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(world.Bodies()));
}
BENCHMARK(BM_BareBulletSameBodiesStep)->Arg(1)->Arg(8)->Arg(20);

// Both worlds stepped in turn; the reported time is the engine's, "ratio" is engine / Bullet.
void BM_VehicleStepVsBullet(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    TestGround ground(static_cast<int>(state.range(0)));
    BareWorld bare(static_cast<int>(state.range(0)));
    double engineSeconds = 0.0, bulletSeconds = 0.0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        ground.Step();
        auto t1 = Clock::now();
        bare.Step();
        auto t2 = Clock::now();
        double engine = std::chrono::duration<double>(t1 - t0).count();
        engineSeconds += engine;
        bulletSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(engine);
    }
    double n = static_cast<double>(state.iterations());
    state.counters["engine_us"] = engineSeconds / n * 1e6;
    state.counters["bullet_us"] = bulletSeconds / n * 1e6;
    state.counters["ratio"] = bulletSeconds > 0.0 ? engineSeconds / bulletSeconds : 0.0;
}
BENCHMARK(BM_VehicleStepVsBullet)->Arg(1)->Arg(8)->Arg(20)->UseManualTime();

}  // namespace

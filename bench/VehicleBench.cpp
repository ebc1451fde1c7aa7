#include <benchmark/benchmark.h>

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

// The vehicles' share of a frame: one fixed step of the test ground with 1 and with 20 package
// cars (the keyboard car is always there too), beside a bare Bullet world stepping the same bodies.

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
    void Step() {
        for (Rigidbody* body : bodies_) body->WakeUp();
        runtime_->Frame(0.02f);
    }

  private:
    std::unique_ptr<Runtime> runtime_;
    std::vector<Rigidbody*> bodies_;
};

void BM_TestGroundStep(benchmark::State& state) {
    TestGround ground(static_cast<int>(state.range(0)));
    for (auto _ : state) ground.Step();
    state.counters["bodies"] = static_cast<double>(ground.Bodies());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ground.Bodies()));
}
BENCHMARK(BM_TestGroundStep)->Arg(1)->Arg(20);

// The same car bodies (the package cars and the keyboard car) resting on the same static boxes in
// a bare Bullet world, with the four suspension rays per car the wheels cast: what Bullet alone
// costs for that step.
void BM_BareBulletSameBodiesStep(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));

    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btDefaultMotionState>> states;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    auto add = [&](const btVector3& halfExtents, const btTransform& pose, float mass) {
        shapes.push_back(std::make_unique<btBoxShape>(halfExtents));
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shapes.back()->calculateLocalInertia(mass, inertia);
        states.push_back(std::make_unique<btDefaultMotionState>(pose));
        btRigidBody::btRigidBodyConstructionInfo info(mass, states.back().get(), shapes.back().get(),
                                                      inertia);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
        return bodies.back().get();
    };
    auto at = [](float x, float y, float z) {
        return btTransform(btQuaternion::getIdentity(), btVector3(x, y, z));
    };

    // The arena: ground tiles, walls, ramp and slope.
    for (int k = 0; k < 6; ++k) add({100, 0.5f, 100}, at(0, -0.5f, 200.0f * k), 0);
    add({100, 1, 0.5f}, at(0, 1, -15.5f), 0);
    add({0.5f, 1, 600}, at(-100.5f, 1, 500), 0);
    add({0.5f, 1, 600}, at(100.5f, 1, 500), 0);
    add({100, 1, 0.5f}, at(0, 1, 1100.5f), 0);
    add({3, 1, 0.5f}, at(4, 1, 120.5f), 0);
    add({3, 0.2f, 6}, btTransform(btQuaternion(btVector3(1, 0, 0), -0.21f), btVector3(-24, 1.05f, 40)), 0);
    add({6, 0.5f, 30}, btTransform(btQuaternion(btVector3(1, 0, 0), -0.087f), btVector3(30, 2.1f, 60)), 0);

    int cars = static_cast<int>(state.range(0)) + 1;
    std::vector<btRigidBody*> carBodies;
    for (int k = 0; k < cars; ++k)
        carBodies.push_back(
            add({0.9f, 0.3f, 2.0f}, at(12.0f + 5.0f * (k % 10), 0.3f, 8.0f * (k / 10)), 1200.0f));
    for (int i = 0; i < 60; ++i) world.stepSimulation(0.02f, 0);

    const btVector3 mounts[4] = {
        {-0.8f, -0.3f, 1.4f}, {0.8f, -0.3f, 1.4f}, {-0.8f, -0.3f, -1.4f}, {0.8f, -0.3f, -1.4f}};
    for (auto _ : state) {
        for (btRigidBody* body : carBodies) {
            body->activate(true);
            const btTransform& pose = body->getWorldTransform();
            for (const btVector3& mount : mounts) {
                btVector3 from = pose * mount;
                btVector3 to = from - pose.getBasis().getColumn(1) * 0.65f;
                btCollisionWorld::ClosestRayResultCallback hit(from, to);
                world.rayTest(from, to, hit);
                benchmark::DoNotOptimize(hit.m_closestHitFraction);
            }
        }
        world.stepSimulation(0.02f, 0);
    }
    for (auto& body : bodies) world.removeRigidBody(body.get());
    state.counters["bodies"] = static_cast<double>(cars);
    state.SetItemsProcessed(state.iterations() * cars);
}
BENCHMARK(BM_BareBulletSameBodiesStep)->Arg(1)->Arg(20);

}  // namespace

/*
 * Times a 0.02 s physics step in two settings, each with 1 and 20 bodies. One runs whole engine
 * frames over braked four-wheel rigs, the other steps plain boxes directly in Bullet. Ground, box
 * size, mass and spacing match, so the difference shows what wheels and the engine around the
 * solver add. Both settle for 50 steps first and keep their bodies from falling asleep.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace {

using namespace engine;

// A runtime with a 400 m ground and `count` four-wheel rigs parked side by side.
class RigScene {
  public:
    explicit RigScene(int count) {
        RuntimeOptions options;
        options.inMemoryStore = true;
        options.persistentDataDir = std::filesystem::temp_directory_path() / "dd-physics-bench";
        runtime_ = std::make_unique<Runtime>(options);
        Scene& scene = runtime_->ActiveScene();
        Lifecycle& lifecycle = runtime_->GetLifecycle();
        // Objects and components are created and configured between BeginBuild and EndBuild, and
        // no frame runs until the build has been closed.
        lifecycle.BeginBuild();
        SceneObject* ground = scene.CreateObject("Ground");
        // The ground box is 1 m thick and centred at -0.5, which puts its top face at height 0.
        ground->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<BoxCollider>()->SetSize({400.0f, 1.0f, 400.0f});
        for (int i = 0; i < count; ++i) {
            SceneObject* car = scene.CreateObject("Car");
            // Rows of five, 4 m apart along X and 7 m along Z. Rig 7 stands at x = 8, z = 7; the
            // integer division i / 5 picks the row.
            car->GetTransform().SetPosition({(i % 5) * 4.0f, 0.8f, (i / 5) * 7.0f});
            car->AddComponent<BoxCollider>()->SetSize({1.8f, 0.6f, 4.0f});
            auto* body = car->AddComponent<Rigidbody>();
            body->SetMass(1200.0f);
            bodies_.push_back(body);
            for (int w = 0; w < 4; ++w) {
                SceneObject* wheel = scene.CreateObject("Wheel", &car->GetTransform());
                // Odd wheels sit at positive X and the first two at positive Z, so w = 0 to 3
                // gives (-0.8, 1.4), (0.8, 1.4), (-0.8, -1.4) and (0.8, -1.4).
                wheel->GetTransform().SetLocalPosition({w % 2 ? 0.8f : -0.8f, -0.3f, w < 2 ? 1.4f : -1.4f});
                auto* collider = wheel->AddComponent<WheelCollider>();
                collider->SetRadius(0.35f);
                collider->SetSuspensionDistance(0.3f);
                collider->SetBrakeTorque(500.0f);
            }
        }
        lifecycle.EndBuild();
        for (int i = 0; i < 50; ++i) runtime_->Frame(0.02f);  // settled on their springs
    }

    // One frame holding exactly one fixed step; the rigs are kept awake so every step does the work.
    void Step() {
        for (Rigidbody* body : bodies_) body->WakeUp();
        runtime_->Frame(0.02f);
    }

  private:
    std::unique_ptr<Runtime> runtime_;
    std::vector<Rigidbody*> bodies_;
};

void BM_EngineRigStep(benchmark::State& state) {
    RigScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.Step();
    // One item is one rig stepped once, so the item rate can be compared between 1 and 20 rigs.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineRigStep)->Arg(1)->Arg(20);

// The same number of boxes resting on a ground in a bare Bullet world: what the solver alone costs.
void BM_BareBulletBoxStep(benchmark::State& state) {
    // The world keeps pointers to these four objects, so they are declared before it and destroyed
    // after it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));

    // Bullet takes half extents: 200, 0.5 and 200 make the same 400 by 1 by 400 ground as above.
    btBoxShape groundShape(btVector3(200, 0.5f, 200));
    // A mass of 0 makes the body static in Bullet, so it carries the boxes without falling.
    btRigidBody ground(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &groundShape));
    ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    world.addRigidBody(&ground);

    int count = static_cast<int>(state.range(0));
    btBoxShape boxShape(btVector3(0.9f, 0.3f, 2.0f));
    btVector3 inertia;
    boxShape.calculateLocalInertia(1200, inertia);
    std::vector<std::unique_ptr<btRigidBody>> boxes;
    for (int i = 0; i < count; ++i) {
        auto box = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(1200, nullptr, &boxShape, inertia));
        // The centre height of 0.3 equals the half height of the box, so each one starts touching
        // the ground.
        box->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3((i % 5) * 4.0f, 0.3f, (i / 5) * 7.0f)));
        // Without this Bullet would put the resting boxes to sleep and the timed steps would have
        // almost nothing to solve.
        box->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(box.get());
        boxes.push_back(std::move(box));
    }
    // With 0 as the maximum number of substeps Bullet advances by exactly the time passed in, one
    // step per call, with no interpolation.
    for (int i = 0; i < 50; ++i) world.stepSimulation(0.02f, 0, 0.02f);
    for (auto _ : state) world.stepSimulation(0.02f, 0, 0.02f);
    state.SetItemsProcessed(state.iterations() * count);
    // Bodies are declared after the world and so destroyed before it; they must leave it first, or
    // its destructor would walk over dead pointers.
    for (auto& box : boxes) world.removeRigidBody(box.get());
    world.removeRigidBody(&ground);
}
BENCHMARK(BM_BareBulletBoxStep)->Arg(1)->Arg(20);

}  // namespace

#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsReceiver.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/Chassis.h"
#include "packages/vehicle/VehiclePackageTypes.h"
#include "tests/runtime/RuntimeFixture.h"

namespace vehicle_test {

// Counts the contact callbacks an object hears, per other collider's object name.
class ContactCounter : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    std::vector<std::string> events;

    void OnTriggerEnter(engine::Collider& o) override { Note("TriggerEnter", o.GetObject().Name()); }
    void OnTriggerStay(engine::Collider& o) override { Note("TriggerStay", o.GetObject().Name()); }
    void OnTriggerExit(engine::Collider& o) override { Note("TriggerExit", o.GetObject().Name()); }
    void OnCollisionEnter(const engine::Collision& c) override { Note("CollisionEnter", Of(c)); }
    void OnCollisionStay(const engine::Collision& c) override { Note("CollisionStay", Of(c)); }
    void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", Of(c)); }

    int Count(const std::string& event, const std::string& other) const {
        int n = 0;
        for (const std::string& e : events)
            if (e == event + " " + other) ++n;
        return n;
    }

  private:
    static std::string Of(const engine::Collision& c) { return c.object ? c.object->Name() : "?"; }
    void Note(const std::string& event, const std::string& other) { events.push_back(event + " " + other); }
};

// A fresh runtime with the package's types, a ground to drive on and cars built like the game's,
// stepped one fixed step (0.02 s) per frame.
class VehicleFixture : public testing_support::RuntimeFixture {
  protected:
    static constexpr float kDt = 0.02f;

    VehicleFixture() { vehicle::RegisterVehiclePackageTypes(Rt().Types()); }

    engine::Input& In() { return Rt().Process<engine::Input>(); }

    void Step(int steps = 1) {
        for (int k = 0; k < steps; ++k) Rt().Frame(kDt);
    }
    void Drive(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }

    // A static box; objects made between BeginBuild and EndBuild wake together.
    engine::SceneObject* StaticBox(const std::string& name, const engine::Vector3& position,
                                   const engine::Vector3& size,
                                   const engine::Quaternion& rotation = engine::Quaternion::Identity(),
                                   bool trigger = false) {
        auto& lifecycle = Rt().GetLifecycle();
        lifecycle.BeginBuild();
        engine::SceneObject* o = ActiveScene().CreateObject(name);
        o->GetTransform().SetPositionAndRotation(position, rotation);
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        lifecycle.EndBuild();
        return o;
    }

    // 200 m wide, top at y = 0, from 100 m behind the origin to 1500 m ahead of it. Laid in 200 m
    // tiles: wheel rays lose precision far from the middle of one huge box.
    engine::SceneObject* Ground() {
        engine::SceneObject* first = nullptr;
        for (int k = 0; k < 8; ++k) {
            engine::SceneObject* tile =
                StaticBox("Ground", {0.0f, -0.5f, 200.0f * static_cast<float>(k)}, {200.0f, 1.0f, 200.0f});
            if (!first) first = tile;
        }
        return first;
    }

    // A slope falling toward +z by `degrees`, its surface through the origin.
    engine::Quaternion Slope(float degrees) {
        engine::Quaternion tilt = engine::Quaternion::AngleAxis(degrees, engine::Vector3::Right());
        StaticBox("Slope", tilt * engine::Vector3(0.0f, -0.5f, 0.0f), {60.0f, 1.0f, 120.0f}, tilt);
        return tilt;
    }

    // A package car resting on its wheels at ground level `at`, facing `rotation`'s forward.
    vehicle::CarController& Car(const engine::Vector3& at = {0.0f, 0.0f, 0.0f},
                                const engine::Quaternion& rotation = engine::Quaternion::Identity(),
                                const std::string& name = "Car") {
        auto& lifecycle = Rt().GetLifecycle();
        lifecycle.BeginBuild();
        engine::SceneObject* root = ActiveScene().CreateObject(name);
        root->GetTransform().SetPositionAndRotation(at + rotation * engine::Vector3(0.0f, 0.85f, 0.0f),
                                                    rotation);
        vehicle::ChassisSpec spec;
        spec.models = false;
        vehicle::CarController& car = vehicle::BuildCar(*root, spec);
        lifecycle.EndBuild();
        return car;
    }

    static engine::Rigidbody& Body(const engine::Component& c) {
        return *c.GetComponent<engine::Rigidbody>();
    }
    static engine::Vector3 Position(const engine::Component& c) { return c.GetTransform().Position(); }
    // Degrees the object has turned to the right from +z.
    static float Heading(const engine::Component& c) {
        return engine::Vector3::SignedAngle(engine::Vector3::Forward(), c.GetTransform().Forward(),
                                            engine::Vector3::Up());
    }
    // Runs until `done` or `seconds` pass; false on timeout.
    template <class Pred>
    bool RunUntil(Pred done, float seconds) {
        for (int k = 0; k < static_cast<int>(seconds / kDt); ++k) {
            if (done()) return true;
            Step();
        }
        return done();
    }
};

}  // namespace vehicle_test

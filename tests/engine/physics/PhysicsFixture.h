/*
 * Shared base for the physics tests: it builds small scenes from boxes, balls and a ground plate,
 * advances them in fixed time steps and records what the physics callbacks report. Callbacks
 * arrive in a ContactLog, which turns each into a line in one journal owned by the fixture, so
 * events from several listeners stay in the order they were heard. A test builds its objects,
 * attaches listeners with Listen, calls Step, then reads transforms, Count or the journal.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsReceiver.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/runtime/RuntimeFixture.h"

namespace physics_test {

// Writes "label Event other" for each physics callback it hears; `react` lets a test act inside one.
class ContactLog : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    // Not owned; Listen points it at the fixture's journal. Note tolerates null, but Count reads
    // through it and needs it set.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    std::function<void(const std::string& event, const std::string& other)> react;
    // Overwritten by enter, stay and exit alike, so after a step it holds the latest of them.
    engine::Collision lastCollision;
    float lastBreakForce = 0.0f;

    void OnTriggerEnter(engine::Collider& o) override { Note("TriggerEnter", o.GetObject().Name()); }
    void OnTriggerStay(engine::Collider& o) override { Note("TriggerStay", o.GetObject().Name()); }
    void OnTriggerExit(engine::Collider& o) override { Note("TriggerExit", o.GetObject().Name()); }
    void OnCollisionEnter(const engine::Collision& c) override { Hit("CollisionEnter", c); }
    void OnCollisionStay(const engine::Collision& c) override { Hit("CollisionStay", c); }
    void OnCollisionExit(const engine::Collision& c) override { Hit("CollisionExit", c); }
    void OnJointBreak(float force) override {
        lastBreakForce = force;
        Note("JointBreak", "");
    }

    int Count(const std::string& event) const {
        int n = 0;
        // The match starts at the first character and includes the space after the label and after
        // the event, so label "Car" does not pick up lines written for "Carrier".
        for (auto& line : *journal)
            if (line.rfind(label + " " + event + " ", 0) == 0) ++n;
        return n;
    }

  private:
    void Hit(const char* event, const engine::Collision& c) {
        // Stored before Note runs, so a react callback can already read it.
        lastCollision = c;
        Note(event, c.object ? c.object->Name() : "?");
    }
    void Note(const std::string& event, const std::string& other) {
        // The line is written before react runs, so a react that calls Count includes the current
        // event.
        if (journal) journal->push_back(label + " " + event + " " + other);
        if (react) react(event, other);
    }
};

// A fresh runtime with helpers that build small physics scenes and step them 0.02 s at a time.
class PhysicsFixture : public testing_support::RuntimeFixture {
  protected:
    static constexpr float kDt = 0.02f;

    engine::Physics& Phys() { return Rt().Process<engine::Physics>(); }

    // One fixed step per frame.
    void Step(int steps = 1) {
        // The clock's time scale still applies: at scale 1 each frame is one fixed step, at a
        // smaller scale several frames add up to one.
        for (int i = 0; i < steps; ++i) Rt().Frame(kDt);
    }

    // A box; mass 0 makes it static.
    engine::SceneObject* Box(const std::string& name, const engine::Vector3& position,
                             const engine::Vector3& size, float mass = 0.0f, bool trigger = false,
                             const engine::Quaternion& rotation = engine::Quaternion::Identity()) {
        auto& lifecycle = Rt().GetLifecycle();
        lifecycle.BeginBuild();
        engine::SceneObject* o = ActiveScene().CreateObject(name);
        o->GetTransform().SetPositionAndRotation(position, rotation);
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        // With mass 0 no Rigidbody is added, so Body must not be called on such a box.
        if (mass > 0.0f) o->AddComponent<engine::Rigidbody>()->SetMass(mass);
        lifecycle.EndBuild();
        return o;
    }

    engine::SceneObject* Ball(const std::string& name, const engine::Vector3& position, float radius,
                              float mass) {
        auto& lifecycle = Rt().GetLifecycle();
        lifecycle.BeginBuild();
        engine::SceneObject* o = ActiveScene().CreateObject(name);
        o->GetTransform().SetPosition(position);
        o->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        o->AddComponent<engine::Rigidbody>()->SetMass(mass);
        lifecycle.EndBuild();
        return o;
    }

    // A 40 x 1 x 40 static ground whose top is at y = 0.
    engine::SceneObject* Ground() { return Box("Ground", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}); }

    ContactLog* Listen(engine::SceneObject& o, const std::string& label) {
        auto* log = o.AddComponent<ContactLog>();
        log->journal = &journal;
        log->label = label;
        return log;
    }

    static engine::Rigidbody& Body(engine::SceneObject* o) { return *o->GetComponent<engine::Rigidbody>(); }

    std::vector<std::string> journal;
};

}  // namespace physics_test

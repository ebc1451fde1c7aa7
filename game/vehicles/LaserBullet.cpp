/*
 * Moves a bullet towards the point handed over through GetPoint and removes it on expiry, on a
 * zero target or on a collision. All three ways end in Vanish, which does nothing for an object
 * already destroyed.
 */
#include "game/vehicles/LaserBullet.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {
constexpr float kLifetime = 5.0f;
}

void LaserBullet::Awake() {
    rb = GetComponent<engine::Rigidbody>();
    Invoke(
        "Expire", [this] { Vanish(); }, kLifetime);
}

void LaserBullet::Vanish() {
    if (!GetObject().IsDestroyed()) GetRuntime().Destroy(&GetObject());
}

void LaserBullet::GetPoint(engine::Vector3 point) {
    if (point == engine::Vector3::Zero()) {
        Vanish();
        return;
    }
    targetPos = point;
}

void LaserBullet::Update() {
    engine::Transform& t = GetTransform();
    // MoveTowards does not overshoot, so a bullet that reaches its point without a contact waits
    // there until it expires.
    t.SetPosition(engine::Vector3::MoveTowards(t.Position(), targetPos, _speed * Clock().FixedDeltaTime()));
}

void LaserBullet::OnCollisionEnter(const engine::Collision& collision) {
    if (GetObject().IsDestroyed()) return;
    engine::SceneObject* hit = collision.object.Get();
    if (hit && hit->CompareTag(_wallTags)) {
        GetLog().Info("Wall Hit");
        // The particle becomes a child of the object hit, so it moves along with it.
        if (_hitParticle)
            GetScene().Instantiate(_hitParticle, GetTransform().Position(), engine::Quaternion::Identity(),
                                   &hit->GetTransform());
    }
    Vanish();
}

}  // namespace game

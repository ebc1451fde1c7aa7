/*
 * Passes collision points to the shield's material and counts the hit effect down. Start takes the
 * material from the shield's renderer, OnCollisionEnter writes the position and restarts hitTime,
 * and Update lowers it and copies it to the material.
 */
#include "game/play/ShieldCollision.h"

#include <algorithm>

#include "engine/core/GameClock.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

engine::SceneObject& ShieldCollision::Shield() const {
    return shield ? *shield : GetObject();
}

void ShieldCollision::Start() {
    if (auto* renderer = Shield().GetComponent<engine::MeshRenderer>()) mat = renderer->SharedMaterial();
}

void ShieldCollision::OnCollisionEnter(const engine::Collision& collision) {
    // Each pass writes the same contacts, so more tags change nothing, and the last contact's
    // position stays.
    for (size_t tag = 0; tag < _collisionTag.size(); ++tag)
        for (const engine::ContactPoint& contact : collision.contacts) {
            const engine::Vector3 local = Shield().GetTransform().InverseTransformPoint(contact.point);
            hitTime = kHitStart;
            if (!mat) continue;
            mat->SetVector("_HitPosition", engine::Vector4(local.x, local.y, local.z, 0.0f));
            mat->SetFloat("_HitTime", hitTime);
        }
}

void ShieldCollision::Update() {
    if (hitTime <= 0.0f) return;
    // With a fixed step of 0.02 this takes off 20 per frame, so 500 lasts 25 frames.
    hitTime = std::max(0.0f, hitTime - kFadePerFixedStep * Clock().FixedDeltaTime());
    if (mat) mat->SetFloat("_HitTime", hitTime);
}

}  // namespace game

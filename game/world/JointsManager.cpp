/*
 * Watches the joints on its own object and reports the loss of each one once as damage. Start
 * records which joints exist; each physics step FixedUpdate compares those records with the live
 * references and hands a loss to Score. The flags are what tells a broken joint from one that was
 * never there.
 */
#include "game/world/JointsManager.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "game/play/DamageManager.h"

namespace game {

namespace {

template <class J>
bool Gone(const engine::Ref<J>& joint) {
    // A reference that has gone empty and one whose joint is marked destroyed both count as gone.
    return !joint || joint->IsDestroyed();
}

}  // namespace

void JointsManager::Start() {
    if (engine::SceneObject* holder = GetScene().FindWithTag(DamageManager::kTag))
        damageManager = holder->GetComponent<DamageManager>();
    if (!damageManager)
        GetLog().Warning("JointsManager " + GetObject().Name() + ": no DamageManager on an object tagged \"" +
                         DamageManager::kTag + "\"; broken joints will not count as damage");
    hingeJoint = GetObject().GetComponent<engine::HingeJoint>();
    fixedJoint = GetObject().GetComponent<engine::FixedJoint>();
    hasHingeJoint = static_cast<bool>(hingeJoint);
    hasFixedJoint = static_cast<bool>(fixedJoint);
    if (!hasHingeJoint && !hasFixedJoint)
        GetLog().Warning("JointsManager " + GetObject().Name() + " has no hinge or fixed joint to watch");
}

void JointsManager::FixedUpdate() {
    // At most one joint is scored per step. If both go in the same step, the hinge is scored now
    // and the fixed joint in the next step, because its flag is still set.
    if (hasHingeJoint && Gone(hingeJoint)) {
        // Clearing the flag is what keeps the same break from being scored again in the next step.
        hasHingeJoint = false;
        hingeJoint = nullptr;
        Score(hingeJointScore, "hinge");
    } else if (hasFixedJoint && Gone(fixedJoint)) {
        hasFixedJoint = false;
        fixedJoint = nullptr;
        Score(fixedJointScore, "fixed");
    }
}

void JointsManager::Score(float amount, const char* joint) {
    if (!damageManager) {
        // The caller has already cleared the flag, so this break is logged once and is not scored
        // later.
        GetLog().Warning("JointsManager " + GetObject().Name() + ": a " + joint + " joint broke with no DamageManager to score it");
        return;
    }
    damageManager->increaseDamageScore(amount);
}

}  // namespace game

/*
 * Poses two hand goals from the steering wheel's angle and feeds them to the animator's inverse
 * kinematics. Start() finds the wheel and animator, checks the targets and saves the resting local
 * poses that the later steps build on. Update() then rebuilds both goals from those poses each
 * frame, RightHand() and LeftHand() being near mirror images with the sign of the angle swapped.
 * OnAnimatorIK() runs from a hook on the animator and only reads the goals, so the goals can move
 * even when there is no animator.
 */
#include "game/vehicles/hands.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "game/vehicles/SteeringWheelRotation.h"

namespace game {

using engine::Mathf;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

namespace {

// Has no null check; its users run only once ready_ has confirmed that the targets were set.
engine::Transform& T(const engine::Ref<SceneObject>& o) { return o->GetTransform(); }

// The goal's world pose goes from (fromPos, fromRot) toward `to`'s by t, clamped to 0..1.
void LerpGoal(SceneObject& goal, const Vector3& fromPos, const Quaternion& fromRot, const SceneObject& to, float t) {
    t = Mathf::Clamp01(t);
    goal.GetTransform().SetPosition(Vector3::Lerp(fromPos, to.GetTransform().Position(), t));
    goal.GetTransform().SetRotation(Quaternion::Slerp(fromRot, to.GetTransform().Rotation(), t));
}

void LerpFromItself(const engine::Ref<SceneObject>& goal, const engine::Ref<SceneObject>& to, float t) {
    LerpGoal(*goal, T(goal).Position(), T(goal).Rotation(), *to, t);
}

void LerpFrom(const engine::Ref<SceneObject>& goal, const engine::Ref<SceneObject>& from,
              const engine::Ref<SceneObject>& to, float t) {
    LerpGoal(*goal, T(from).Position(), T(from).Rotation(), *to, t);
}

// The type must match too: a parameter of the same name that is not a bool does not count.
bool HasBool(const engine::Animator& a, const char* name) {
    if (!a.Controller()) return false;
    for (const auto& p : a.Controller()->Parameters())
        if (p.name == name && p.type == engine::AnimatorParameterType::Bool) return true;
    return false;
}

}  // namespace

void hands::Start() {
    if (!anim) anim = GetComponent<engine::Animator>();
    wheel_ = GetObject().GetComponentInParent<SteeringWheelRotation>();
    const std::string who = "hands on '" + GetObject().Name() + "'";
    if (!wheel_) GetLog().Warning(who + " finds no SteeringWheelRotation; the hands stay where they are");

    std::string missing;
    const std::pair<const char*, engine::Ref<SceneObject>*> targets[] = {
        {"leftIkTarget", &leftIkTarget},   {"leftIkTarget2", &leftIkTarget2},   {"leftIkTarget3", &leftIkTarget3},
        {"leftIkTarget4", &leftIkTarget4}, {"leftIkTarget5", &leftIkTarget5},   {"rightIkTarget", &rightIkTarget},
        {"rightIkTarget2", &rightIkTarget2}, {"rightIkTarget3", &rightIkTarget3}, {"rightIkTarget4", &rightIkTarget4},
        {"rightIkTarget5", &rightIkTarget5}, {"hintLeft", &hintLeft},          {"hintRight", &hintRight}};
    for (const auto& [name, ref] : targets)
        if (!*ref) missing += std::string(missing.empty() ? "" : ", ") + name;
    if (!missing.empty()) GetLog().Warning(who + " is missing " + missing + "; the hands stay where they are");
    // All or nothing: a single missing target stops both hands, since the code below uses the
    // targets unchecked.
    ready_ = wheel_ && missing.empty();
    if (ready_) {
        // Saved once because RightHand() and LeftHand() overwrite these local poses; offsets
        // applied to the current pose would pile up frame after frame. Targets 2 and 4 are only
        // read, so they need no copy.
        rightHandDefaulRot = T(rightIkTarget).LocalRotation();
        rightHandDefaultPos = T(rightIkTarget).LocalPosition();
        leftHandDefaulRot = T(leftIkTarget).LocalRotation();
        leftHandDefaultPos = T(leftIkTarget).LocalPosition();
        rightHandDefaulRot3 = T(rightIkTarget3).LocalRotation();
        rightHandDefaultPos3 = T(rightIkTarget3).LocalPosition();
        leftHandDefaulRot3 = T(leftIkTarget3).LocalRotation();
        leftHandDefaultPos3 = T(leftIkTarget3).LocalPosition();
        rightHandDefaulRot5 = T(rightIkTarget5).LocalRotation();
        rightHandDefaultPos5 = T(rightIkTarget5).LocalPosition();
        leftHandDefaulRot5 = T(leftIkTarget5).LocalRotation();
        leftHandDefaultPos5 = T(leftIkTarget5).LocalPosition();
    }

    if (!anim) {
        GetLog().Warning(who + " has no Animator; the arms do not reach for the wheel");
        return;
    }
    hasRightFlag_ = HasBool(*anim, "rightOpen");
    hasLeftFlag_ = HasBool(*anim, "leftOpen");
    if (!hasRightFlag_ || !hasLeftFlag_)
        GetLog().Warning(who + ": the animator lacks the bool \"rightOpen\" or \"leftOpen\"; that flag is not set");
    // The hook holds a Ref and tests it on each call, since the animator may outlive this
    // component.
    engine::Ref<hands> self(this);
    anim->SetIKHook([self](engine::Animator&, int layer) {
        if (self) self->OnAnimatorIK(layer);
    });
}

void hands::Flag(const char* name, bool value) {
    if (!anim) return;
    // Only the first letter chooses the side: a name that does not start with 'r' is treated as
    // the left flag.
    const bool right = name[0] == 'r';
    if (right ? hasRightFlag_ : hasLeftFlag_) anim->SetBool(name, value);
}

void hands::Update() {
    if (!ready_ || !wheel_) return;
    // The limit fits the formulas below: at -340 the right hand's angle just reaches its maximum,
    // -280 + 340 = 60.
    const float s = Mathf::Clamp(wheel_->steerWheelAngle, -340.0f, 340.0f);
    steerangle = s;
    RightHand(s);
    LeftHand(s);
}

void hands::RightHand(float s) {
    // The hand's own turn, 0 to 60 degrees, on one of two stretches: s = -60 gives 20 on the first
    // grip, and s = -300 gives 20 on the second, after the hand has moved to target 5.
    float a = Mathf::Clamp((s < -190.0f ? -280.0f : -40.0f) - s, 0.0f, 60.0f);
    rightHandAngle = a;
    // Starting again from the resting pose makes the result depend on the current angle, not on
    // the previous frame. The steps below run in order, and later ones build on or replace earlier
    // ones.
    T(rightIkTarget).SetLocalRotation(rightHandDefaulRot * Quaternion::Euler(-a, 0.0f, 0.5f * a));
    T(rightIkTarget).SetLocalPosition(rightHandDefaultPos + Vector3(-0.0013f * a, 0.0f, 0.0f));
    // Moves to target 2 between 60 and 90 degrees: at 75, t = 0.5.
    if (s > 60.0f) LerpFromItself(rightIkTarget, rightIkTarget2, s / 30.0f - 2.0f);
    // The flag may be written twice in one pass, and the last write counts. The hand ends up open
    // above 60 up to 110, and from below -110 down to -190.
    Flag("rightOpen", s > 60.0f);
    // Goes on from target 2 to target 3: at 105, t = 0.5. The next step takes over above 110.
    if (s > 90.0f) LerpFrom(rightIkTarget, rightIkTarget2, rightIkTarget3, s / 30.0f - 3.0f);
    if (s > 110.0f) {
        Flag("rightOpen", false);
        T(rightIkTarget).SetLocalRotation(T(rightIkTarget3).LocalRotation() * Quaternion::Euler(-60.0f, 0.0f, 30.0f));
        T(rightIkTarget).SetLocalPosition(T(rightIkTarget3).LocalPosition() + Vector3(0.0f, 0.0f, 0.078f));
    }
    if (s < -110.0f) {
        Flag("rightOpen", true);
        // Reaches target 4 at -150 (t = 3 - 2 = 1). Beyond that t stays clamped at 1, which hides
        // the jump in the hand's angle at -190.
        LerpFromItself(rightIkTarget, rightIkTarget4, s / -50.0f - 2.0f);
    }
    // Starts from target 4, where the step above has just put the goal, and reaches target 5 at
    // -200.
    if (s < -150.0f) LerpFromItself(rightIkTarget, rightIkTarget5, s / -50.0f - 3.0f);
    if (s < -190.0f) {
        Flag("rightOpen", false);
        // Turns the grip pose itself, from its saved rest. The goal was blended before this, so it
        // picks up the change on the next frame.
        T(rightIkTarget5).SetLocalRotation(rightHandDefaulRot5 * Quaternion::Euler(-a, 0.0f, 0.5f * a));
        T(rightIkTarget5).SetLocalPosition(rightHandDefaultPos5 + Vector3(0.0f, 0.0f, -0.0016f * a));
    }
    if (s > 200.0f) {
        // Unwinds the fixed offset used above 110. At 200, a = -60 gives the same -60 and 30
        // degrees and 0.0013 * 60 = 0.078 shift, so there is no jump; at 260 the offset is gone.
        a = Mathf::Clamp(s - 260.0f, -60.0f, 0.0f);
        rightHandAngle = a;
        T(rightIkTarget).SetLocalRotation(rightHandDefaulRot3 * Quaternion::Euler(a, 0.0f, -0.5f * a));
        T(rightIkTarget).SetLocalPosition(rightHandDefaultPos3 + Vector3(0.0f, 0.0f, -0.0013f * a));
    }
}

void hands::LeftHand(float s) {
    // Mirror of the right hand: s = 60 gives 20 on the first grip, and s = 300 gives 20 on the
    // second.
    float b = Mathf::Clamp(s + (s > 190.0f ? -280.0f : -40.0f), 0.0f, 60.0f);
    leftHandAngle = b;
    T(leftIkTarget).SetLocalRotation(leftHandDefaulRot * Quaternion::Euler(-b, 0.0f, -0.5f * b));
    T(leftIkTarget).SetLocalPosition(leftHandDefaultPos + Vector3(0.0013f * b, 0.0f, 0.0f));
    if (s < -60.0f) LerpFromItself(leftIkTarget, leftIkTarget2, s / -30.0f - 2.0f);
    // Together with the writes below, the hand is open below -60 down to -110, and above 110 up to
    // 190.
    Flag("leftOpen", s < -60.0f);
    if (s < -90.0f) LerpFrom(leftIkTarget, leftIkTarget2, leftIkTarget3, s / -30.0f - 3.0f);
    if (s < -110.0f) {
        Flag("leftOpen", false);
        T(leftIkTarget).SetLocalRotation(T(leftIkTarget3).LocalRotation() * Quaternion::Euler(-60.0f, 0.0f, -30.0f));
        T(leftIkTarget).SetLocalPosition(T(leftIkTarget3).LocalPosition() + Vector3(0.0f, 0.0f, 0.078f));
    }
    if (s > 110.0f) {
        Flag("leftOpen", true);
        LerpFromItself(leftIkTarget, leftIkTarget4, s / 50.0f - 2.0f);
    }
    if (s > 150.0f) LerpFromItself(leftIkTarget, leftIkTarget5, s / 50.0f - 3.0f);
    if (s > 190.0f) {
        Flag("leftOpen", false);
        T(leftIkTarget5).SetLocalRotation(leftHandDefaulRot5 * Quaternion::Euler(-b, 0.0f, -0.5f * b));
        T(leftIkTarget5).SetLocalPosition(leftHandDefaultPos5 + Vector3(0.0f, 0.0f, -0.0016f * b));
    }
    if (s < -200.0f) {
        // Here the angle stays positive, unlike the right hand's: 60 at -200, matching the fixed
        // offset above, 30 at -230 and 0 at -260.
        b = Mathf::Clamp(s + 260.0f, 0.0f, 60.0f);
        leftHandAngle = b;
        T(leftIkTarget).SetLocalRotation(leftHandDefaulRot3 * Quaternion::Euler(-b, 0.0f, -0.5f * b));
        T(leftIkTarget).SetLocalPosition(leftHandDefaultPos3 + Vector3(0.0f, 0.0f, 0.0013f * b));
    }
}

void hands::OnAnimatorIK(int) {
    if (!anim || !ready_) return;
    engine::Animator& a = *anim;
    using engine::AvatarIKGoal;
    using engine::AvatarIKHint;
    // Each elbow hint shares its hand's weight, so lowering one weight releases the whole arm.
    a.SetIKHintPositionWeight(AvatarIKHint::LeftElbow, ikWeightLeft1);
    a.SetIKHintPositionWeight(AvatarIKHint::RightElbow, ikWeightRight1);
    a.SetIKHintPosition(AvatarIKHint::LeftElbow, T(hintLeft).Position());
    a.SetIKHintPosition(AvatarIKHint::RightElbow, T(hintRight).Position());
    a.SetIKPositionWeight(AvatarIKGoal::LeftHand, ikWeightLeft1);
    a.SetIKRotationWeight(AvatarIKGoal::LeftHand, ikWeightLeft1);
    a.SetIKPositionWeight(AvatarIKGoal::RightHand, ikWeightRight1);
    a.SetIKRotationWeight(AvatarIKGoal::RightHand, ikWeightRight1);
    // World poses, so the goals' parent does not matter here.
    a.SetIKPosition(AvatarIKGoal::LeftHand, T(leftIkTarget).Position());
    a.SetIKRotation(AvatarIKGoal::LeftHand, T(leftIkTarget).Rotation());
    a.SetIKPosition(AvatarIKGoal::RightHand, T(rightIkTarget).Position());
    a.SetIKRotation(AvatarIKGoal::RightHand, T(rightIkTarget).Rotation());
}

}  // namespace game

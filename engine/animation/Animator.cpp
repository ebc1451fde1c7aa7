/*
 * Drives a state machine over a shared, read-only controller and poses the object from the current
 * state's clip. Step is the path everything takes: choose at most one transition, clear the
 * triggers it used, rest the bound limbs, advance and sample the clip, call the hook, then solve
 * the limbs. Parameters of all four types share one map of floats, which SetController fills, so
 * that call has to come before values are set.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameClock.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine {

// Starts over even when given the same controller: parameter values return to their defaults and
// the first state begins at time 0. With no controller or no states, state_ stays -1, which Step
// takes as nothing to play. Limb bindings and goals are left as they were.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    state_ = -1;
    stateTime_ = 0.0f;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->Parameters()) values_[p.name] = p.defaultValue;
    if (!controller_->States().empty()) Enter(0);
}

void Animator::Set(std::string_view name, AnimatorParameterType type, float value) {
    if (controller_)
        for (const AnimatorParameter& p : controller_->Parameters())
            if (p.name == name) {
                // A mismatched type is only warned about; the value is stored all the same.
                if (p.type != type)
                    GetLog().Warning("Animator on '" + GetObject().Name() + "': parameter '" + std::string(name) +
                                     "' is of another type");
                values_[p.name] = value;
                return;
            }
    GetLog().Warning("Animator on '" + GetObject().Name() + "': no parameter '" + std::string(name) + "'");
}

// An undeclared name reads as 0, so an If condition on it fails and an IfNot condition holds.
float Animator::Get(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? 0.0f : it->second;
}

void Animator::SetBool(std::string_view name, bool value) { Set(name, AnimatorParameterType::Bool, value ? 1.0f : 0.0f); }
bool Animator::GetBool(std::string_view name) const { return Get(name) > 0.5f; }
void Animator::SetFloat(std::string_view name, float value) { Set(name, AnimatorParameterType::Float, value); }
float Animator::GetFloat(std::string_view name) const { return Get(name); }
void Animator::SetInteger(std::string_view name, int value) {
    Set(name, AnimatorParameterType::Int, static_cast<float>(value));
}
// Rounds to nearest instead of cutting off, so a stored 2.6 reads as 3. A float holds whole
// numbers exactly only up to 16777216; 16777217 would come back as 16777216.
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(std::lround(Get(name))); }
void Animator::SetTrigger(std::string_view name) { Set(name, AnimatorParameterType::Trigger, 1.0f); }

void Animator::ResetTrigger(std::string_view name) {
    // Quietly: controls reset every trigger they know, whether the controller uses it or not.
    auto it = values_.find(name);
    if (it != values_.end()) it->second = 0.0f;
}

std::string Animator::CurrentStateName() const {
    if (!controller_ || state_ < 0 || state_ >= static_cast<int>(controller_->States().size())) return {};
    return controller_->States()[state_].name;
}

// Needs a valid state_, which Step checks first. A transition with neither exit time nor
// conditions holds at once.
bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.hasExitTime) {
        const AnimatorState& s = controller_->States()[state_];
        float length = s.clip ? s.clip->Length() : 0.0f;
        // For a 2 s clip and an exit time of 0.75, a state time of 1.4 gives 0.7 and fails, while
        // 1.5 gives 0.75 and passes. State time is not wrapped for looping clips, so an exit time
        // of 2.5 means two and a half loops. A missing or zero-length clip counts as played once.
        float normalized = length > 0.0f ? stateTime_ / length : 1.0f;
        if (normalized < t.exitTime) return false;
    }
    for (const AnimatorCondition& c : t.conditions) {
        const float v = Get(c.parameter);
        bool ok = false;
        switch (c.mode) {
            case AnimatorCondition::Mode::If: ok = v > 0.5f; break;
            case AnimatorCondition::Mode::IfNot: ok = v <= 0.5f; break;
            case AnimatorCondition::Mode::Greater: ok = v > c.threshold; break;
            case AnimatorCondition::Mode::Less: ok = v < c.threshold; break;
            case AnimatorCondition::Mode::Equals: ok = std::fabs(v - c.threshold) < 1e-6f; break;
            case AnimatorCondition::Mode::NotEqual: ok = std::fabs(v - c.threshold) >= 1e-6f; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Enter(int state) {
    state_ = state;
    stateTime_ = 0.0f;
}

void Animator::Step(float seconds) {
    if (!controller_ || state_ < 0) return;
    const auto& transitions = controller_->Transitions();
    const AnimatorTransition* taken = nullptr;
    for (int pass = 0; pass < 2 && !taken; ++pass)
        for (const AnimatorTransition& t : transitions) {
            const bool any = t.from == AnimatorTransition::kAnyState;
            // Pass 0 looks at any-state transitions, pass 1 at those leaving the current state. In
            // state 2, a transition from -1 is tried in pass 0, one from 2 in pass 1, and one from
            // 1 in neither. Within a pass the order of adding decides.
            if ((pass == 0) != any || (!any && t.from != state_)) continue;
            // Without this skip, a bool that stays true would re-enter the state on every step and
            // hold its clip near the start.
            if (any && !t.canTransitionToSelf && t.to == state_) continue;
            // Keeps state_ a valid index for the States() lookup further down.
            if (t.to < 0 || t.to >= static_cast<int>(controller_->States().size())) continue;
            if (Holds(t)) {
                taken = &t;
                break;
            }
        }
    if (taken) {
        // Only the taken transition's triggers are cleared; others stay set for a later step,
        // until used or reset.
        for (const AnimatorCondition& c : taken->conditions)
            for (const AnimatorParameter& p : controller_->Parameters())
                if (p.name == c.parameter && p.type == AnimatorParameterType::Trigger) values_[p.name] = 0.0f;
        Enter(taken->to);
    }
    // Solving turns the bones from the rotation they have, so last step's result must be undone
    // before sampling. Otherwise the turns would pile up on upper and lower bones the clip does
    // not animate.
    RestLimbs();
    const AnimatorState& s = controller_->States()[state_];
    stateTime_ += seconds * s.speed;
    if (s.clip) {
        float t = stateTime_;
        const float length = s.clip->Length();
        // Only the sampling time wraps: at state time 5 in a 2 s loop the clip is read at 1. Past
        // its end, a clip that does not loop holds its last values.
        if (s.clip->Loop() && length > 0.0f) t = std::fmod(t, length);
        s.clip->Sample(GetObject(), t);
    }
    // Runs between sampling and solving, so it sees this step's pose and the goals it sets take
    // effect in the same step.
    if (ikHook_) ikHook_(*this, 0);
    SolveLimbs();
}

// The upper and lower local rotations at this moment become the pose RestLimbs returns to, so bind
// while the limb stands in its neutral pose. Unbinding leaves the goal and its weights in place.
void Animator::SetIKLimb(AvatarIKGoal goal, Transform* upper, Transform* lower, Transform* end) {
    Limb& limb = limbs_[static_cast<int>(goal) & 3];
    if (!upper || !lower || !end) {
        limb.upper = limb.lower = limb.end = nullptr;
        return;
    }
    limb.upper = &upper->GetObject();
    limb.lower = &lower->GetObject();
    limb.end = &end->GetObject();
    limb.upperRest = upper->LocalRotation();
    limb.lowerRest = lower->LocalRotation();
}

bool Animator::HasIKLimb(AvatarIKGoal goal) const {
    const Limb& limb = limbs_[static_cast<int>(goal) & 3];
    return limb.upper && limb.lower && limb.end;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    Goal(goal).positionWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    Goal(goal).rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKHintPositionWeight(AvatarIKHint hint, float weight) {
    Hint(hint).hintWeight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::RestLimbs() {
    for (Limb& limb : limbs_)
        if (limb.upper && limb.lower && limb.end) {
            limb.upper->GetTransform().SetLocalRotation(limb.upperRest);
            limb.lower->GetTransform().SetLocalRotation(limb.lowerRest);
        }
}

void Animator::SolveLimbs() {
    for (Limb& limb : limbs_) {
        if (!limb.upper || !limb.lower || !limb.end) continue;
        // A hint weight alone does not cause a solve.
        if (limb.goal.positionWeight <= 0.0f && limb.goal.rotationWeight <= 0.0f) continue;
        SolveTwoBoneIK(limb.upper->GetTransform(), limb.lower->GetTransform(), limb.end->GetTransform(), limb.goal);
    }
}

// A step of zero seconds adds no time but is otherwise complete: a transition can be taken, and
// the hook and the limb solve run.
void Animator::OnEnable() {
    // A re-enabled animator shows its current state at once, as it stood.
    if (controller_ && state_ >= 0) Step(0.0f);
}

// Update and FixedUpdate split the modes between them, so an animator is not advanced by both.
void Animator::Update() {
    if (updateMode_ == AnimatorUpdateMode::AnimatePhysics) return;
    Step(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Clock().UnscaledDeltaTime() : Clock().DeltaTime());
}

void Animator::FixedUpdate() {
    if (updateMode_ == AnimatorUpdateMode::AnimatePhysics) Step(Clock().FixedDeltaTime());
}

}  // namespace engine

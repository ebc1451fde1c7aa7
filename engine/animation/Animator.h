#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/TwoBoneIK.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/AnimationTriggers.h"

namespace engine {

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };
// The ends of the four limbs inverse kinematics can place, and the joints that bend them (each hint
// belongs to the goal of the same number).
enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class AvatarIKHint { LeftKnee = 0, RightKnee = 1, LeftElbow = 2, RightElbow = 3 };

class SceneObject;

// Plays its controller's states on its object: each frame (each fixed step with AnimatePhysics) it
// takes the first transition whose conditions hold (any-state transitions first), consumes the
// triggers it used, advances the state's clip, samples it, then calls the inverse-kinematics hook.
// Without a controller, or disabled, it does nothing.
// Inverse kinematics: limbs bound with SetIKLimb go back to the pose they were bound in before each
// step's sampling; after the hook has set goals, every limb whose goal has a weight is solved with
// SolveTwoBoneIK. Goals and weights stay as set until changed. Parameters start at the controller's defaults
// when one is set; setting an unknown parameter is a warning.
class Animator : public Behaviour, public IAnimationTriggerReceiver {
  public:
    using IKHook = std::function<void(Animator&, int layerIndex)>;

    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // A skeleton description for inverse kinematics; kept for the hook, not read here.
    const std::string& Avatar() const { return avatar_; }
    void SetAvatar(std::string avatar) { avatar_ = std::move(avatar); }
    bool ApplyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool apply) { applyRootMotion_ = apply; }
    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    AnimatorCullingMode CullingMode() const { return cullingMode_; }
    void SetCullingMode(AnimatorCullingMode mode) { cullingMode_ = mode; }
    // Called after every sampling step, for poses that depend on where things are this frame.
    void SetIKHook(IKHook hook) { ikHook_ = std::move(hook); }

    // The bones of a limb: `end` below `lower` below `upper`. Any null unbinds the limb.
    void SetIKLimb(AvatarIKGoal goal, Transform* upper, Transform* lower, Transform* end);
    bool HasIKLimb(AvatarIKGoal goal) const;
    // World-space goals for the next solve; weights are clamped to 0..1.
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position) { Goal(goal).position = position; }
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) { Goal(goal).rotation = rotation; }
    Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }
    void SetIKHintPosition(AvatarIKHint hint, const Vector3& position) { Hint(hint).hint = position; }
    Vector3 GetIKHintPosition(AvatarIKHint hint) const { return Hint(hint).hint; }
    void SetIKHintPositionWeight(AvatarIKHint hint, float weight);
    float GetIKHintPositionWeight(AvatarIKHint hint) const { return Hint(hint).hintWeight; }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name) override;
    void ResetTrigger(std::string_view name) override;

    // "" without a controller or states.
    std::string CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // Seconds into the current state (times its speed).
    float StateTime() const { return stateTime_; }

    // Moves the animator on by `seconds`; Update and FixedUpdate call it.
    void Step(float seconds);

    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    struct Limb {
        Ref<SceneObject> upper, lower, end;
        Quaternion upperRest, lowerRest;
        TwoBoneGoal goal;
    };
    TwoBoneGoal& Goal(AvatarIKGoal g) { return limbs_[static_cast<int>(g) & 3].goal; }
    const TwoBoneGoal& Goal(AvatarIKGoal g) const { return limbs_[static_cast<int>(g) & 3].goal; }
    TwoBoneGoal& Hint(AvatarIKHint h) { return limbs_[static_cast<int>(h) & 3].goal; }
    const TwoBoneGoal& Hint(AvatarIKHint h) const { return limbs_[static_cast<int>(h) & 3].goal; }
    void RestLimbs();
    void SolveLimbs();
    bool Holds(const AnimatorTransition& t) const;
    void Enter(int state);
    void Set(std::string_view name, AnimatorParameterType type, float value);
    float Get(std::string_view name) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::string avatar_;
    bool applyRootMotion_ = false;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    AnimatorCullingMode cullingMode_ = AnimatorCullingMode::AlwaysAnimate;
    IKHook ikHook_;
    std::array<Limb, 4> limbs_;
    std::map<std::string, float, std::less<>> values_;
    int state_ = -1;
    float stateTime_ = 0.0f;
};

}  // namespace engine

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/AnimationTriggers.h"

namespace engine {

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

// Plays its controller's states on its object: each frame (each fixed step with AnimatePhysics) it
// takes the first transition whose conditions hold (any-state transitions first), consumes the
// triggers it used, advances the state's clip, samples it, then calls the inverse-kinematics hook.
// Without a controller, or disabled, it does nothing. Parameters start at the controller's defaults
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
    std::map<std::string, float, std::less<>> values_;
    int state_ = -1;
    float stateTime_ = 0.0f;
};

}  // namespace engine

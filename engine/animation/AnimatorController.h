#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

class Runtime;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.0f;  // bools and triggers: 1 for set
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0.0f;
};

// A change of state when every condition holds (and, with an exit time, once the state has played
// that fraction of its clip). Changes are instant: the new state's clip starts at its beginning.
struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // From any state: whether it may also restart the state it leads to.
    bool canTransitionToSelf = true;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: the state animates nothing
    float speed = 1.0f;
};

// States, parameters and transitions, built in code and shared by every animator that uses them.
// The first state added is the default one.
class AnimatorController {
  public:
    explicit AnimatorController(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    // Returns the state's index.
    int AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
    AnimatorTransition& AddTransition(int from, int to);
    AnimatorTransition& AddAnyStateTransition(int to) { return AddTransition(AnimatorTransition::kAnyState, to); }
    // A transition from any state into `state` when the trigger is set: the usual shape of a
    // control's Animation transition.
    AnimatorController& AddTriggeredState(std::string trigger, std::shared_ptr<const AnimationClip> clip);

    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorState>& States() const { return states_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    int FindState(std::string_view name) const;

  private:
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
};

// Controllers by name for one runtime, so that settings assets can name the one a control uses.
// Registering a name again replaces the earlier controller.
class AnimatorControllerLibrary {
  public:
    static AnimatorControllerLibrary& Of(Runtime& runtime);
    void Register(std::shared_ptr<const AnimatorController> controller);
    // nullptr when none has that name.
    std::shared_ptr<const AnimatorController> Find(std::string_view name) const;

  private:
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
};

}  // namespace engine

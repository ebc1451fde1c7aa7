/*
 * Builds the tables an animator plays from and keeps finished controllers by name. Transitions
 * refer to states by the index AddState returns, and their order matters because the animator
 * takes the first that holds.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Runtime.h"

namespace engine {

// Declaring a name again overwrites its type and default in place, so names stay unique.
AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                                     float defaultValue) {
    for (AnimatorParameter& p : parameters_)
        if (p.name == name) {
            p.type = type;
            p.defaultValue = defaultValue;
            return *this;
        }
    parameters_.push_back(AnimatorParameter{std::move(name), type, defaultValue});
    return *this;
}

int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    states_.push_back(AnimatorState{std::move(name), std::move(clip), speed});
    return static_cast<int>(states_.size()) - 1;
}

// The reference is for filling in conditions straight away; adding another transition may
// reallocate the vector and leave it dangling.
AnimatorTransition& AnimatorController::AddTransition(int from, int to) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    transitions_.push_back(std::move(t));
    return transitions_.back();
}

AnimatorController& AnimatorController::AddTriggeredState(std::string trigger,
                                                          std::shared_ptr<const AnimationClip> clip) {
    // The trigger's text names both parameter and state, so it is copied here and moved only at
    // its last use.
    AddParameter(trigger, AnimatorParameterType::Trigger);
    int state = AddState(trigger, std::move(clip));
    AnimatorTransition& t = AddAnyStateTransition(state);
    t.conditions.push_back(AnimatorCondition{std::move(trigger), AnimatorCondition::Mode::If, 0.0f});
    t.canTransitionToSelf = false;
    return *this;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    // With duplicate names the lowest index wins; -1 means none.
    return -1;
}

AnimatorControllerLibrary& AnimatorControllerLibrary::Of(Runtime& runtime) {
    return runtime.Process<AnimatorControllerLibrary>();
}

void AnimatorControllerLibrary::Register(std::shared_ptr<const AnimatorController> controller) {
    if (!controller) return;
    // std::move is only a cast here; the pointer is emptied by the assignment, after Name() has
    // supplied the key.
    controllers_[controller->Name()] = std::move(controller);
}

std::shared_ptr<const AnimatorController> AnimatorControllerLibrary::Find(std::string_view name) const {
    auto it = controllers_.find(name);
    return it == controllers_.end() ? nullptr : it->second;
}

}  // namespace engine

/*
 * Builds one animator controller in code, with a short scale clip for each button state, and puts
 * it in the runtime's library.
 */
#include "game/ui/style/KIROUIAnimatorControllers.h"

#include <memory>

#include "engine/animation/AnimatorController.h"

namespace game {

namespace {

std::shared_ptr<engine::AnimationClip> ScaleTo(const char* name, float from, float to, float seconds,
                                               float alpha = 1.0f) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    for (auto axis : {engine::AnimatedProperty::LocalScaleX, engine::AnimatedProperty::LocalScaleY})
        clip->Add("", axis, {{0.0f, from}, {seconds, to}});
    // Alpha is keyed in every clip, even at the default of 1, so that entering Normal after
    // Disabled sets the opacity back from 0.5.
    clip->Add("", engine::AnimatedProperty::ColorA, {{0.0f, alpha}, {seconds, alpha}});
    return clip;
}

}  // namespace

void RegisterStyleAnimatorControllers(engine::Runtime& runtime) {
    auto states = std::make_shared<engine::AnimatorController>("KIRO Button States");
    // Each clip starts from a fixed scale, not the current one: Normal always runs from 0.94 to 1
    // in 0.12 s. The state names are matched as strings, so the spelling "Highlited" must stay the
    // same wherever it is used.
    states->AddTriggeredState("Normal", ScaleTo("Normal", 0.94f, 1.0f, 0.12f))
        .AddTriggeredState("Highlited", ScaleTo("Highlited", 1.0f, 1.05f, 0.1f))
        .AddTriggeredState("Pressed", ScaleTo("Pressed", 1.0f, 0.92f, 0.06f))
        .AddTriggeredState("Disabled", ScaleTo("Disabled", 1.0f, 1.0f, 0.01f, 0.5f));
    engine::AnimatorControllerLibrary::Of(runtime).Register(std::move(states));
}

}  // namespace game

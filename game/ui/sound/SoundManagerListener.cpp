/*
 * Switches the audio listener on this object on and off so that it yields to one in the active
 * scene. Awake makes the first check and hooks scene unloading, the hook turns the listener off
 * early during a scene change, and LateUpdate then settles the state each frame.
 */
#include "game/ui/sound/SoundManagerListener.h"

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace game {

namespace {

// The runtime shares ownership of this hook, so it can outlast the behaviour; the handle is
// therefore tested before use.
struct StandAsideOnUnload : engine::RuntimeAttachment {
    engine::Ref<SoundManagerListener> listener;
    void SceneUnloading(engine::Runtime&, engine::Scene& scene) override {
        // The unloading of the listener's own scene is ignored; only another scene's departure
        // announces a change to prepare for.
        if (listener && &scene != &listener->GetObject().GetScene()) listener->StandAside();
    }
};

}  // namespace

void SoundManagerListener::Awake() {
    auto attachment = std::make_shared<StandAsideOnUnload>();
    attachment->listener = this;
    GetRuntime().AddAttachment(attachment);
    if (SceneHasItsOwn()) StandAside();
}

void SoundManagerListener::LateUpdate() {
    auto* listener = GetComponent<engine::AudioListener>();
    if (!listener) return;
    const bool wanted = !SceneHasItsOwn();
    // Written only on a change, so a steady state causes no SetEnabled call per frame.
    if (listener->Enabled() != wanted) listener->SetEnabled(wanted);
}

void SoundManagerListener::StandAside() {
    if (auto* listener = GetComponent<engine::AudioListener>()) listener->SetEnabled(false);
}

bool SoundManagerListener::SceneHasItsOwn() const {
    // The audio system knows the enabled listeners; walking the scene for them every frame cost
    // more than anything else the level does per frame.
    engine::Scene& active = GetRuntime().ActiveScene();
    for (const engine::Ref<engine::AudioListener>& ref : GetRuntime().Process<engine::AudioSystem>().Listeners()) {
        const engine::AudioListener* l = ref.Get();
        // The scene comparison also leaves out this object's own listener while it lives outside
        // the active scene. Otherwise, once enabled, it would count as the scene's own and be
        // switched off again the next frame.
        if (l && l->IsActiveAndEnabled() && &l->GetObject().GetScene() == &active) return true;
    }
    return false;
}

}  // namespace game

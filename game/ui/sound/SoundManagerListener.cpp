#include "game/ui/sound/SoundManagerListener.h"

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace game {

namespace {

struct StandAsideOnUnload : engine::RuntimeAttachment {
    engine::Ref<SoundManagerListener> listener;
    void SceneUnloading(engine::Runtime&, engine::Scene& scene) override {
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
    if (listener->Enabled() != wanted) listener->SetEnabled(wanted);
}

void SoundManagerListener::StandAside() {
    if (auto* listener = GetComponent<engine::AudioListener>()) listener->SetEnabled(false);
}

bool SoundManagerListener::SceneHasItsOwn() const {
    for (engine::AudioListener* l :
         GetRuntime().ActiveScene().FindObjectsOfType<engine::AudioListener>(false))
        if (l->IsActiveAndEnabled()) return true;
    return false;
}

}  // namespace game

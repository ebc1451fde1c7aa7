/*
 * Gives the ads-service tests a runtime with the mediation and services types registered and a
 * fixed clock. The constructor and Restart both run through Prepare, so a test sees the same setup
 * before and after a restart. A test adds a configured rating system, lets the game code open its
 * prompt, then reads the outcome through the prompt helpers and the stored counters.
 */
#pragma once

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/PlatformServices.h"
#include "game/ads/mediation/AdsMediationTypes.h"
#include "game/ads/services/AdsServicesTypes.h"
#include "game/ads/services/RatingDialogueHandler.h"
#include "game/ads/services/RatingSystem.h"
#include "game/ads/settings/AdFacadeState.h"
#include "tests/runtime/RuntimeFixture.h"

namespace services_tests {

// A runtime with the ads behaviours registered and the device clock held at kNow.
class ServicesFixture : public testing_support::RuntimeFixture {
  public:
    static constexpr engine::DateTime kNow{2026, 3, 1, 12, 0, 0};

  protected:
    explicit ServicesFixture(Store store = Store::InMemory) : RuntimeFixture(store) { Prepare(); }

    // Registration and the clock override are applied again once the base class has restarted,
    // because they are set on the runtime that Rt() returns.
    void Restart() {
        RuntimeFixture::Restart();
        Prepare();
    }
    void Prepare() {
        game::RegisterAdsMediationTypes(Rt().Types());
        game::RegisterAdsServicesTypes(Rt().Types());
        Rt().Platform().SetNowOverride(kNow);
    }

    game::AdFacadeState& Facade() { return Rt().Process<game::AdFacadeState>(); }

    // The prompt: a root with its handler, as a scene's template would make it.
    static engine::Template Prompt() {
        return engine::Template("Prompt", [](engine::SceneObject& root) {
            root.AddComponent<game::RatingDialogueHandler>();
        });
    }

    // A rating system configured as a scene builder would, before it wakes.
    game::RatingSystem& AddRatingSystem(const std::string& name = "RatingSystem") {
        engine::SceneObject* object = ActiveScene().CreateObject(name);
        // The object stays inactive while the prefab and events are filled in; switching it on
        // last lets the component wake with them already set.
        object->SetActive(false);
        auto* system = object->AddComponent<game::RatingSystem>();
        system->RatingDialoguePrefab = Prompt();
        system->RatingEvents = {{"GameComplete", 3}, {"GameFail", 0}};
        object->SetActive(true);
        return *system;
    }

    game::RatingSystem* System() { return game::RatingSystem::Instance(Rt()); }
    // Gives null when there is no system, no open prompt, or a prompt without a handler, so a test
    // can check for "no prompt" directly.
    game::RatingDialogueHandler* OpenPrompt() {
        game::RatingSystem* system = System();
        engine::SceneObject* prompt = system ? system->RatingDialogueInstance.Get() : nullptr;
        return prompt ? prompt->GetComponent<game::RatingDialogueHandler>() : nullptr;
    }
    // The search includes inactive objects, and a prompt already marked destroyed is not counted
    // even if the scene still returns it.
    int PromptsInScene() {
        int n = 0;
        for (auto* h : ActiveScene().FindObjectsOfType<game::RatingDialogueHandler>(true)) n += h->GetObject().IsDestroyed() ? 0 : 1;
        return n;
    }
    // The default of -1 tells a key that was never stored from one stored as 0.
    int Stored(const char* key) { return Rt().Store().GetInt(key, -1); }
};

}  // namespace services_tests

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace game {

class AdFacadeState;

// The watchers of the publisher's dialogues: each frame, when the facade's flag is raised, the
// watcher clears it and makes the dialogue from its template in its scene. A flag is consumed by
// the first watcher that sees it, so a dialogue is made at most once per raising. A watcher without
// a template leaves the flag for one that has.
class DialogueWatcher : public engine::Behaviour {
  public:
    void Update() override;

  protected:
    virtual bool& Flag(AdFacadeState& facade) const = 0;
    virtual engine::Template& DialogueTemplate() = 0;
    virtual engine::Ref<engine::SceneObject>& Instance() = 0;
};

// The update dialogue, raised for the main menu.
class UpdateDialogueShowTest : public DialogueWatcher {
  public:
    engine::Template UpdateDialogue;
    engine::Ref<engine::SceneObject> UpdateDialogueInstance;

  protected:
    bool& Flag(AdFacadeState& facade) const override;
    engine::Template& DialogueTemplate() override { return UpdateDialogue; }
    engine::Ref<engine::SceneObject>& Instance() override { return UpdateDialogueInstance; }
};

class PrivacyPolicyCheck : public DialogueWatcher {
  public:
    engine::Template PrivacyDialogue;
    engine::Ref<engine::SceneObject> PrivacyDialogueInstance;

  protected:
    bool& Flag(AdFacadeState& facade) const override;
    engine::Template& DialogueTemplate() override { return PrivacyDialogue; }
    engine::Ref<engine::SceneObject>& Instance() override { return PrivacyDialogueInstance; }
};

class InformationDialogueCheck : public DialogueWatcher {
  public:
    engine::Template InformationDialogue;
    engine::Ref<engine::SceneObject> InformationDialogueInstance;

  protected:
    bool& Flag(AdFacadeState& facade) const override;
    engine::Template& DialogueTemplate() override { return InformationDialogue; }
    engine::Ref<engine::SceneObject>& Instance() override { return InformationDialogueInstance; }
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ads/services/TimeScaleHold.h"

namespace engine {
class Text;
}

namespace game {

// What the publisher's dialogues share: they take their texts from the facade when they start and
// close on a button, giving back the time scale they found (unless something else set it since).
// Closing twice does nothing.
class PublisherDialogue : public engine::Behaviour {
  public:
    void Awake() override;
    void OnDestroy() override;

  protected:
    void Close();
    bool Closed() const { return closed_; }

  private:
    TimeScaleHold hold_;
    bool closed_ = false;
};

// The update dialogue: a newer version is live in the store.
class UpdateDialogueHandler : public PublisherDialogue {
  public:
    engine::Ref<engine::Text> UpdateText;

    void Start() override;
    // Opens the application's store page, then closes.
    void UpdateButtonPress();
    void NotNowButtonPressed();
    void Done();
};

// The privacy-policy dialogue, shown once per installation.
class PrivacyPolicyHandler : public PublisherDialogue {
  public:
    engine::Ref<engine::Text> Text;

    void Start() override;
    // Opens the policy's address from the ad settings file, then closes.
    void PrivacyButtonPress();
    void Done();
};

// The information dialogue, shown once per information version.
class InformationDialogueHandler : public PublisherDialogue {
  public:
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Text> Heading;

    void Start() override;
    void DoneInformation();
};

}  // namespace game

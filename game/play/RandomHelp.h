#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class HDK_UIFade;

// Tips on its own text, changing every DelayPerText seconds (fading out through its own HDK_UIFade
// and in again a second later with the next tip): each tip once per round in random order, never
// the same one twice in a row. With fewer than two tips there is nothing to change to: a single tip
// stays, and without tips the text keeps what it had.
class RandomHelp : public engine::Behaviour {
  public:
    static constexpr float kFadeSeconds = 1.0f;

    std::vector<std::string> texts;
    // Per tip: shown in this round when it differs from FreeBit.
    std::vector<bool> Checked;
    bool FreeBit = false;
    float DelayPerText = 5.0f;
    engine::Ref<engine::Text> Display;
    engine::Ref<HDK_UIFade> Fade;
    int HelpIndex = -1;
    bool DontAnimateIfSingleObject = true;

    void Start() override;
    void ChangeText();

  private:
    void SetText();
    int ChooseIndex();
};

}  // namespace game

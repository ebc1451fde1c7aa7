#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace game {

// The development builds' key legend: a box at the top-left corner, H hides and shows it.
class help : public engine::Behaviour {
  public:
    static constexpr const char* kLegend =
        "Press 'C' to switch cameras \nPress 'H' to hide help\nfor driving switch button 'controlled' \n on "
        "the car script ";
    static constexpr float kWidth = 300.0f;
    static constexpr float kHeight = 80.0f;

    bool hide = false;

    void FixedUpdate() override;
    void OnGUI() override;

  private:
    // A frame with several physics steps sees one key press once.
    uint64_t lastToggleFrame_ = UINT64_MAX;
};

}  // namespace game

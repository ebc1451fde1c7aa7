#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The engine start/stop button of the in-level control panel. Green button: engine on, driving
// controls shown, caption "STOP"; any other colour: engine off, controls hidden, caption "START".
// The panel starts with the controls hidden.
class EngineStart : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> indicator;
    engine::Color indicatorPressedColor;
    engine::Ref<engine::SceneObject> CarControls;

    void Start() override;
    void ButtonClick();
    // Toggles the indicator between cyan and indicatorPressedColor.
    void IndicatorClick();
};

}  // namespace game

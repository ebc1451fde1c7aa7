/*
 * Keeps the on/off state in the colours of the images instead of in flags: each click reads the
 * current colour and derives the next one from it. Recolouring an image elsewhere therefore
 * changes what the next click does.
 */
#include "game/vehicles/EngineStart.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void EngineStart::Start() {
    if (indicator) indicator->SetColor(engine::Color::Cyan());
    if (CarControls) CarControls->SetActive(false);
}

void EngineStart::ButtonClick() {
    if (!img) {
        GetLog().Error("EngineStart on '" + GetObject().Name() +
                       "' has no img; the engine button does nothing");
        return;
    }
    // This is the state before the click, so caption and controls take the opposite: a green img
    // turns red, shows START and hides the controls.
    bool on = img->GetColor() == engine::Color::Green();
    img->SetColor(on ? engine::Color::Red() : engine::Color::Green());
    if (text) text->SetText(on ? "START" : "STOP");
    if (CarControls) CarControls->SetActive(!on);
}

void EngineStart::IndicatorClick() {
    if (!indicator) return;
    bool cyan = indicator->GetColor() == engine::Color::Cyan();
    indicator->SetColor(cyan ? indicatorPressedColor : engine::Color::Cyan());
}

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

// Something drawn on a canvas: a colour and whether pointer hits stop at it.
class Graphic : public Behaviour {
public:
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine

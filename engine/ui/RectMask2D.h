#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Clips everything below its object to its object's rectangle (the screen-aligned box around it), for
// drawing and for pointer hits: scroll views, lists.
class RectMask2D : public Behaviour {};

}  // namespace engine

#pragma once

#include "engine/ui/Shadow.h"

namespace engine {

// A shadow in all four diagonal directions at once: an outline around text or an image.
class Outline : public Shadow {};

}  // namespace engine

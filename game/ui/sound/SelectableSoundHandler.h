#pragma once

#include "game/ui/sound/ButtonClickSound.h"

namespace game {

// The same click for any selectable control; interchangeable with ButtonClickSound.
class SelectableSoundHandler : public ButtonClickSound {};

}  // namespace game

#pragma once

namespace game {

// The editor's choice of level-selection button layout; at run time only the index derived from it is read.
enum class SelectionScreenButtonsType {
    SimpleButtons = 0,
    ScrollableButtons = 1,
    ExtraOption1 = 2,
    ExtraOption2 = 3,
    ExtraOption3 = 4,
    CustomIndex = 5,
};

}  // namespace game

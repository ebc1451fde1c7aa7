#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace game {

// Lays the active children of its object out in a centred grid, row by row, after the other
// behaviours each frame: ColumnsWide columns on a landscape screen, ColumnsTall upright.
class CellGrid : public engine::Behaviour {
  public:
    int ColumnsWide = 4;
    int ColumnsTall = 2;
    // Canvas units.
    engine::Vector2 CellSize{260.0f, 340.0f};
    engine::Vector2 Spacing{20.0f, 20.0f};

    void LateUpdate() override;
};

}  // namespace game

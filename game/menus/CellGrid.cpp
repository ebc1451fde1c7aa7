/*
 * Recomputes the whole grid from the current children and screen size on every pass, so a child
 * switched on or off or a turned screen needs no notification.
 */
#include "game/menus/CellGrid.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace game {

void CellGrid::LateUpdate() {
    const engine::Vector2 screen = engine::UiScreen::Of(GetRuntime()).Size();
    // At least one column, because the count is a divisor below. A square screen counts as wide.
    const int columns = std::max(1, screen.y > screen.x ? ColumnsTall : ColumnsWide);
    std::vector<engine::RectTransform*> cells;
    engine::Transform& t = GetObject().GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        engine::SceneObject& child = t.GetChild(i)->GetObject();
        if (!child.ActiveSelf() || child.IsDestroyed()) continue;
        if (auto* rect = child.GetComponent<engine::RectTransform>()) cells.push_back(rect);
    }
    const int count = static_cast<int>(cells.size());
    // Rounds up: 7 cells in 4 columns give (7 + 3) / 4 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    const engine::Vector2 step(CellSize.x + Spacing.x, CellSize.y + Spacing.y);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // The last row may be shorter and is centred by its own length. With 7 cells, 4 columns
        // and a step of 280, the first row starts at x = -420 and the last holds -280, 0 and 280.
        const int inRow = std::min(columns, count - row * columns);
        const float x = (static_cast<float>(i % columns) - (static_cast<float>(inRow) - 1.0f) * 0.5f) * step.x;
        // Row 0 is the top one: two rows with a step of 360 lie at y = 180 and -180.
        const float y = ((static_cast<float>(rows) - 1.0f) * 0.5f - static_cast<float>(row)) * step.y;
        engine::RectTransform* rect = cells[static_cast<size_t>(i)];
        // With anchors and pivot in the middle, the anchored position is the offset from the
        // parent's centre.
        rect->SetAnchorMin(engine::Vector2(0.5f, 0.5f));
        rect->SetAnchorMax(engine::Vector2(0.5f, 0.5f));
        rect->SetPivot(engine::Vector2(0.5f, 0.5f));
        rect->SetSizeDelta(CellSize);
        rect->SetAnchoredPosition(engine::Vector2(x, y));
    }
}

}  // namespace game

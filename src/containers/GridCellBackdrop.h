#pragma once
// The empty cells drawn under a grid whose size changes, such as the chest window's.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace satchel {

class ItemGrid;

/// Sits on a rectangle stretched over its grid, behind the grid's items, and draws one cell
/// per grid cell; when the grid takes another size it draws the cells anew.
class GridCellBackdrop : public Component {
public:
    /// The grid whose cells are drawn.
    Ref<ItemGrid> grid;
    /// Colour of an empty cell.
    Color cellColor = Color::FromBytes(44, 50, 66);
    /// Gap between a cell and its neighbours, in canvas units.
    float cellGap = 6.0f;

    void LateUpdate() override;

private:
    void Redraw();

    std::int32_t drawnWidth_ = 0;
    std::int32_t drawnHeight_ = 0;
};

}  // namespace satchel

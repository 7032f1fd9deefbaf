/*
 * Compares the grid's size with the drawn one in each late update and rebuilds all the cell images
 * when they differ; the drawn size starts at 0 by 0, so the first non-empty grid triggers a draw.
 */
#include "src/containers/GridCellBackdrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/inventory/ItemGrid.h"

namespace satchel {

void GridCellBackdrop::LateUpdate() {
    if (!grid) return;
    if (grid->GridSizeWidth() == drawnWidth_ && grid->GridSizeHeight() == drawnHeight_) return;
    Redraw();
}

void GridCellBackdrop::Redraw() {
    // The loop runs over a copy of the list, because destroying a cell changes the transform's
    // children.
    std::vector<Transform*> oldCells = transform()->children();
    for (Transform* cell : oldCells) DestroyImmediate(cell->gameObject());
    drawnWidth_ = grid->GridSizeWidth();
    drawnHeight_ = grid->GridSizeHeight();
    // Floats keep the divisions below fractional: in a 4x2 grid, cell (1, 0) spans x from 0.25 to
    // 0.5 and y from 0.5 to 1.
    const float w = static_cast<float>(drawnWidth_);
    const float h = static_cast<float>(drawnHeight_);
    for (std::int32_t y = 0; y < drawnHeight_; ++y) {
        for (std::int32_t x = 0; x < drawnWidth_; ++x) {
            GameObject* cell = GameObject::CreateWith<RectTransform>("Cell", transform());
            auto* rect = static_cast<RectTransform*>(cell->transform());
            // Row 0 is the top row; the canvas's y grows upwards.
            rect->SetAnchors({x / w, 1.0f - (y + 1) / h}, {(x + 1) / w, 1.0f - y / h});
            rect->SetSizeDelta({-cellGap, -cellGap});
            rect->SetAnchoredPosition({0, 0});
            auto* image = cell->AddComponent<Image>();
            image->color = cellColor;
            image->raycastTarget = false;
        }
    }
}

}  // namespace satchel

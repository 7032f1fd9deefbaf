#pragma once
// One graphic as the canvas draws it this frame.

#include <array>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec3.h"

namespace satchel {

class Graphic;
class Image;
class Text;

/// A graphic in drawing order, with what its place in the tree does to it: its
/// local-to-world matrix and the canvas groups' effect. Valid for the frame it was collected in.
struct DrawnGraphic {
    /// The graphic drawn.
    Graphic* graphic = nullptr;
    /// The same graphic when it is an image, else nullptr.
    const Image* image = nullptr;
    /// The same graphic when it is a text, else nullptr.
    const Text* text = nullptr;
    /// From the graphic's local space (its rectangle) to the screen.
    Mat4 localToWorld;
    /// The alpha of the canvas groups above it.
    float groupAlpha = 1.0f;
    /// Whether every canvas group above it lets the pointer hit it.
    bool blocksRaycasts = true;
    /// The screen rectangle the rect masks above it leave (none: not masked); nothing of the
    /// graphic outside it is drawn or hit.
    std::optional<Rect> clip;

    /// The rectangle's corners on the screen: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The colour to draw with (colour, tint and group alpha together).
    Color DrawColor() const;
};

}  // namespace satchel

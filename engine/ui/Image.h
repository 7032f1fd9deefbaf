#pragma once
// A picture or a plain coloured rectangle on the canvas.

#include <string>

#include "engine/ui/Graphic.h"

namespace satchel {

/// Draws its sprite stretched over its rectangle, tinted by its colour; without a sprite, a
/// rectangle of its colour.
class Image : public Graphic {
public:
    /// The picture: an asset path the renderer resolves; empty draws a plain rectangle.
    std::string sprite;
};

}  // namespace satchel

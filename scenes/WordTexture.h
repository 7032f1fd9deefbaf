#pragma once
// Words painted on a texture, for text that stands in the 3D world (the calendar's numbers).

#include <memory>
#include <string_view>

#include "engine/render/Rgba8.h"

namespace satchel {

class Texture;

/// A picture `width` × `height` pixels of the paper colour with the words centred on it in
/// ink, `pixelSize` pixels per em, drawn with the canvas's fonts (plain paper without fonts).
std::shared_ptr<Texture> WordTexture(std::string_view words, int width, int height, int pixelSize,
                                     Rgba8 ink, Rgba8 paper);

}  // namespace satchel

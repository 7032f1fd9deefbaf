#pragma once
// How a mesh's surface looks: colour, texture and lighting.

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace satchel {

class Texture;

/// Whether a surface reacts to the scene's light.
enum class Shading {
    Lit,    // the sun and the sky light it: faces turned away are darker
    Unlit,  // its colour as it is, for markers, trails and screens
};

/// A surface: colour times texture, the texture's offset and tiling, and the shading.
/// Alpha below 1 draws it see-through, after the solid surfaces.
class Material {
public:
    /// A material of one colour.
    static std::shared_ptr<Material> Create(Color color, Shading shading = Shading::Lit);
    /// The material new primitives share: white and lit.
    static const std::shared_ptr<Material>& Default();

    /// Multiplies the texture (or is the surface colour without one).
    Color color = Color::white();
    /// The picture on the surface; none draws the colour alone.
    std::shared_ptr<Texture> mainTexture;
    /// Added to the texture coordinates; tweening it scrolls the texture.
    Vec2 mainTextureOffset;
    /// Multiplies the texture coordinates; 2 repeats the picture twice across the surface.
    Vec2 mainTextureScale = Vec2::one();
    /// Whether the scene's light falls on it.
    Shading shading = Shading::Lit;

    /// Equal when every setting is (the same texture object, not an equal picture).
    bool operator==(const Material&) const = default;
    /// True when the surface is drawn see-through.
    bool transparent() const { return color.a < 1.0f; }
};

}  // namespace satchel

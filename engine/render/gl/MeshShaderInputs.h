#pragma once
// What the mesh shader takes per instance, shared by the instanced and the merged draws.

#include <epoxy/gl.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace satchel {

// The per-instance attributes; merged geometry sets them as constants.
constexpr GLuint kModelAttribute = 3;
constexpr GLuint kNormalAttribute = 7;
constexpr GLuint kColorAttribute = 10;
constexpr GLuint kUvAttribute = 11;

/// The material a renderer draws with: its own, or the default one.
inline const Material& MaterialOf(const MeshRenderer& renderer) {
    const auto& material = renderer.sharedMaterial();
    return material ? *material : *Material::Default();
}

}  // namespace satchel

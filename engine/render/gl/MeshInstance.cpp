/*
 * Flattens a renderer's matrices and its material's colour and texture transform into the floats
 * of one instance.
 */
#include "engine/render/gl/MeshInstance.h"

#include <algorithm>
#include <iterator>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace satchel {

MeshInstance MeshInstance::Of(const MeshRenderer& renderer, const Material& material) {
    MeshInstance instance;
    const Mat4& model = renderer.localToWorld();
    std::copy(std::begin(model.m), std::end(model.m), instance.model);
    const Mat4& normal = renderer.normalToWorld();
    // Stored column by column, as GLSL reads a mat3: row 1 of column 2 lands in normal[7].
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row)
            instance.normal[column * 3 + row] = normal.At(row, column);
    }
    Color c = material.color;
    // Reads four floats starting at r, so the colour's channels must lie next to each other.
    std::copy_n(&c.r, 4, instance.color);
    instance.uvTransform[0] = material.mainTextureScale.x;
    instance.uvTransform[1] = material.mainTextureScale.y;
    instance.uvTransform[2] = material.mainTextureOffset.x;
    instance.uvTransform[3] = material.mainTextureOffset.y;
    return instance;
}

}  // namespace satchel

#pragma once
// Level geometry that never moves, merged into world-space triangles by look and cut into
// chunks that cameras cull.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Mesh.h"

namespace satchel {

class MeshRenderer;
class Texture;

/// The solid renderers on static transforms merged into one triangle list per look (texture,
/// colour, tiling, shading and layer), in world space, so that a whole level draws in a few
/// calls. Each list is cut into chunks of a cube of the world, which cameras cull one by
/// one. Faces pressed against another solid block of the same layer (`BoxOccluders`) are
/// left out: they can only be seen from inside a wall. Side-by-side faces of a chunk are
/// merged into larger ones (`QuadMerger`): the same picture in fewer triangles. Each chunk's
/// triangles are sorted by the way they look, for the culling of whole sides.
class StaticGeometry {
public:
    /// The edge of the world cube one chunk covers.
    static constexpr float kChunkSize = 4.0f;

    /// What every triangle of a batch is drawn with.
    struct Look {
        std::shared_ptr<Texture> texture;
        Color color;
        Vec2 textureScale;
        Vec2 textureOffset;
        bool lit = true;
        int layer = 0;
        bool operator==(const Look&) const = default;
    };

    /// The ways a face can look: along an axis either way, or any other way.
    enum Side { PlusX, MinusX, PlusY, MinusY, PlusZ, MinusZ, Other, kSides };

    /// A run of a chunk's triangles that all look one way.
    struct Facing {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// For an axis side, the plane of its rearmost face (the lowest for a plus side, the
        /// highest for a minus one): an eye on or behind it sees every one of them from behind.
        float rearmost = 0.0f;
    };

    /// A run of a batch's indices within one cube of the world, ordered by the way its
    /// triangles look, so that a camera can leave out the sides it sees only from behind.
    struct Chunk {
        Bounds bounds;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        int renderers = 0;  // how many renderers it holds (some may have no face left)
        std::array<Facing, kSides> sides{};
    };

    /// The triangles of one look.
    struct Batch {
        Look look;
        std::vector<Mesh::Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<Chunk> chunks;
    };

    /// Merges the renderers (static and solid, each with a mesh).
    static std::vector<Batch> Merge(const std::vector<const MeshRenderer*>& renderers);
};

}  // namespace satchel

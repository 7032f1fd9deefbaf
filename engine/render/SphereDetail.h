#pragma once
// The built-in sphere with fewer sides for one seen small.

#include <memory>

#include "engine/render/Mesh.h"

namespace satchel {

/// Coarser versions of the sphere primitive, for a sphere drawn only a few pixels across: the
/// outline of the one chosen lies within half a pixel of the primitive's, and its triangles
/// are a fraction of the primitive's.
class SphereDetail {
public:
    /// How far (pixels) a coarser sphere's outline may fall inside the round one.
    static constexpr float kMostErrorPixels = 0.5f;

    /// The mesh to draw for the sphere primitive when its radius spans this many pixels on
    /// screen: the coarsest within the error, or the primitive itself.
    static const std::shared_ptr<const Mesh>& ForRadius(float pixels);
};

}  // namespace satchel

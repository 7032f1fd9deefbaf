#pragma once
// The light of the 3D scene.

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace satchel {

/// One sun, a soft light from the sky above and the ground below, and distance fog, shared by
/// every lit material. Scenes change current(); the engine's reset restores the defaults.
struct RenderSettings {
    /// The direction the sunlight travels in.
    Vec3 sunDirection{0.35f, -0.8f, 0.48f};
    /// The colour and strength of the sunlight.
    Color sunColor{0.95f, 0.9f, 0.8f, 1.0f};
    /// Light falling on faces that look up.
    Color skyLight{0.42f, 0.46f, 0.55f, 1.0f};
    /// Light falling on faces that look down.
    Color groundLight{0.2f, 0.18f, 0.17f, 1.0f};
    /// The colour lit surfaces fade to with distance.
    Color fogColor{0.1f, 0.11f, 0.14f, 1.0f};
    /// How fast they fade, per world unit (0: no fog).
    float fogDensity = 0.0f;

    /// The settings the renderer uses.
    static RenderSettings& current();
    /// Back to the defaults above.
    static void Reset() { current() = RenderSettings{}; }
};

}  // namespace satchel

#pragma once
// Tyre tracks on the road whose textures slide backwards with the ground.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace satchel {

class MeshRenderer;

/// Scrolls the texture of every track strip in `allTireTracks` along `scrollDirection` at
/// `scrollSpeed` units a second, for ever.
class TireMarksController : public Component {
public:
    /// The strips; set per scene or found with AutoFindTracks.
    std::vector<Ref<MeshRenderer>> allTireTracks;
    /// Texture units per second.
    float scrollSpeed = 5.0f;
    /// The way the textures slide.
    Vec2 scrollDirection{-1.0f, 0.0f};

    /// Fills `allTireTracks` with every renderer on this object and below it.
    void AutoFindTracks();

    void Start() override;
};

}  // namespace satchel

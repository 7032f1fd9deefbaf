#pragma once
// Lays a track strip under every wheel and scrolls each strip as its wheel turns.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "src/props/WheelBinder.h"

namespace satchel {

/// Before the first frame builds one strip from `trackTemplate` under each wheel of
/// `allWheels`; every frame slides each strip's texture by how far its wheel turned, so a
/// wheel turning backwards scrolls its strip the other way and a still wheel leaves it still.
class AutoTireManager : public Component {
public:
    /// The track strip built under each wheel; set per scene.
    Template trackTemplate;
    /// The wheels; set per scene.
    std::vector<Ref<Transform>> allWheels;
    /// Where a strip lies from its wheel's centre.
    Vec3 localOffset{0.0f, -0.58f, 0.0f};
    /// Texture units per degree of turning and second.
    float syncSensitivity = 0.5f;
    /// The way a forward turn slides the strip's texture.
    Vec2 scrollDirection{-1.0f, 0.0f};
    /// One per strip that has a renderer.
    std::vector<WheelBinder> binders;

    void Start() override;
    void Update() override;

private:
    void LayTrack(Transform& wheel);
};

}  // namespace satchel

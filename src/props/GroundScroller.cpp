#include "src/props/GroundScroller.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace satchel {

namespace {

// A ground tile of scale 1 is this long.
constexpr float kTileLength = 10.0f;

}  // namespace

void GroundScroller::Start() {
    groundLength = transform()->localScale().z * kTileLength;
}

void GroundScroller::Update() {
    Transform* tile = transform();
    Vec3 at = tile->position() - tile->forward() * (scrollSpeed * Time::deltaTime);
    if (at.z < -groundLength) at.z += 2 * groundLength;
    tile->SetPosition(at);
}

}  // namespace satchel

/*
 * Holds a polyline's points and hands them out in world space, joining the scene's set of lines
 * while enabled.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/render/RenderScene.h"

namespace satchel {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line rather than wrapping to a huge size.
    positions_.resize(std::max(count, 0));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index >= 0 && index < positionCount()) positions_[index] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[index] : Vec3::zero();
}

void LineRenderer::SetPositions(std::vector<Vec3> positions) {
    positions_ = std::move(positions);
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    // The matrix is read on each call, so local points follow the object as it moves, while the
    // stored points stay unchanged.
    Mat4 toWorld = transform()->localToWorldMatrix();
    std::vector<Vec3> world;
    world.reserve(positions_.size());
    for (Vec3 p : positions_) world.push_back(toWorld.MultiplyPoint3x4(p));
    return world;
}

void LineRenderer::OnEnable() {
    RenderScene::Get().lines().Add(this);
}

void LineRenderer::OnDisable() {
    RenderScene::Get().lines().Remove(this);
}

}  // namespace satchel

/*
 * Meets the screen point's line of sight with the rectangle's plane in world space, then takes the
 * hit back through the inverse matrix for local queries. Everything rests on WorldHit, whose empty
 * result is passed on by the conversions and counts as outside in the containment test.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace satchel {

namespace {

// Where the line through the screen point along the view direction meets the plane z = 0
// of the local space.
std::optional<Vec3> WorldHit(const Mat4& localToWorld, Vec2 screenPoint) {
    Vec3 origin = localToWorld.MultiplyPoint3x4(Vec3::zero());
    // Built from the transformed axes, so it stays square to the plane under uneven scaling too.
    Vec3 normal = Vec3::Cross(localToWorld.MultiplyVector(Vec3::right()),
                              localToWorld.MultiplyVector(Vec3::up()));
    constexpr Vec3 view = Vec3::forward();
    float facing = Vec3::Dot(view, normal);
    // Scaling the limit by the normal's length makes this a test of the angle alone, whatever the
    // rectangle's size.
    if (std::fabs(facing) < 1e-6f * normal.magnitude()) return std::nullopt;
    Vec3 start(screenPoint.x, screenPoint.y, 0.0f);
    float along = Vec3::Dot(origin - start, normal) / facing;
    return start + view * along;
}

}  // namespace

std::optional<Vec2> RectTransformUtility::ScreenPointToLocalPoint(const Mat4& localToWorld,
                                                                  Vec2 screenPoint) {
    auto hit = WorldHit(localToWorld, screenPoint);
    if (!hit) return std::nullopt;
    Vec3 local = localToWorld.Inverse().MultiplyPoint3x4(*hit);
    // The hit lies on the plane z = 0 of local space, so dropping z loses nothing.
    return Vec2(local.x, local.y);
}

std::optional<Vec2> RectTransformUtility::ScreenPointToLocalPointInRectangle(
    const RectTransform& rect, Vec2 screenPoint) {
    return ScreenPointToLocalPoint(rect.localToWorldMatrix(), screenPoint);
}

std::optional<Vec3> RectTransformUtility::ScreenPointToWorldPointInRectangle(
    const RectTransform& rect, Vec2 screenPoint) {
    return WorldHit(rect.localToWorldMatrix(), screenPoint);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vec2 screenPoint) {
    auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint);
    return local && rect.rect().Contains(*local);
}

}  // namespace satchel

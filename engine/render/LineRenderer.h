#pragma once
// Draws a polyline through points, as a flat ribbon turned towards the camera.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/RegisteredSet.h"

namespace satchel {

/// A polyline of `positionCount()` points drawn as a ribbon that always faces the camera.
/// Width and colour blend from the first point to the last. It is drawn unlit, after the
/// solid meshes, and honours the cameras' culling masks like a mesh.
class LineRenderer : public Component {
public:
    /// Width at the first point, in world units.
    float startWidth = 0.1f;
    /// Width at the last point, in world units.
    float endWidth = 0.1f;
    /// Colour at the first point (alpha below 1 is see-through).
    Color startColor = Color::white();
    /// Colour at the last point.
    Color endColor = Color::white();
    /// True: the points are world positions; false: they are in the object's own space.
    bool useWorldSpace = true;

    /// How many points the polyline has.
    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// Grows (new points at the origin) or shrinks the polyline.
    void SetPositionCount(int count);
    /// Moves one point; an index outside the polyline is ignored.
    void SetPosition(int index, Vec3 position);
    /// One point (the origin for an index outside the polyline).
    Vec3 GetPosition(int index) const;
    /// Replaces every point.
    void SetPositions(std::vector<Vec3> positions);
    /// The points as set.
    const std::vector<Vec3>& positions() const { return positions_; }
    /// The points in world space.
    std::vector<Vec3> WorldPositions() const;
    /// Sets the width at both ends.
    void SetWidth(float width) { startWidth = endWidth = width; }
    /// Sets the colour at both ends.
    void SetColor(Color color) { startColor = endColor = color; }

    /// Joins the lines that draw.
    void OnEnable() override;
    /// Leaves them.
    void OnDisable() override;
    /// Its place among the enabled lines (kept by `RenderScene`).
    RegisteredSlot& registeredSlot() { return registeredSlot_; }

private:
    RegisteredSlot registeredSlot_;
    std::vector<Vec3> positions_;
};

}  // namespace satchel

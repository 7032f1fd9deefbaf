#pragma once
// Cameras: where the 3D view is seen from and where on the screen it is drawn.

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec3.h"
#include "engine/render/RegisteredSet.h"
#include "engine/render/ScreenArea.h"

namespace satchel {

/// What a camera clears before it draws.
enum class CameraClearFlags {
    SolidColor,  // colour and depth: a view of its own
    DepthOnly,   // depth only: drawn over the cameras before it
    Nothing,     // neither
};

/// Draws the objects on its culling mask's layers, seen from its object along its forward
/// axis, into a rectangle of the screen. Cameras draw by depth, lowest first; the canvas is
/// drawn over them all. Screen points are in virtual-screen units (1080 high, as wide as the
/// screen's aspect, origin at the bottom-left), the same numbers as canvas points.
class Camera : public Component {
public:
    /// Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    /// Nearest distance drawn.
    float nearClipPlane = 0.3f;
    /// Farthest distance drawn.
    float farClipPlane = 1000.0f;
    /// Draw order among cameras: higher draws later, on top.
    float depth = 0.0f;
    /// The part of the screen drawn into, normalized: (0, 0, 1, 1) is the whole screen, (0.75,
    /// 0.7, 0.25, 0.3) the top-right corner.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    /// When set, the camera draws into this rectangle of fixed size hung on a corner of the
    /// safe area instead of `rect`, so a minimap keeps its shape and corner on every screen.
    std::optional<ScreenArea> screenArea;
    /// Layers drawn, one bit per layer.
    unsigned cullingMask = Layers::AllMask;
    /// What is cleared before the camera draws.
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    /// The colour cleared to with SolidColor.
    Color backgroundColor = Color::FromBytes(25, 28, 36);
    /// Parallel projection (a top-down map) instead of perspective.
    bool orthographic = false;
    /// Half the height of the view in world units when orthographic.
    float orthographicSize = 5.0f;

    /// The first enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();

    /// The part of the screen drawn into this frame, normalized (from `screenArea` or `rect`).
    Rect viewportRect() const;
    /// Width over height of the camera's rectangle on the virtual screen.
    float aspect() const;
    /// World to camera space (x right, y up, z forward).
    Mat4 worldToCameraMatrix() const;
    /// Camera space to GL clip space.
    Mat4 projectionMatrix() const;
    /// A world point in the camera's rectangle: (0, 0) bottom-left, (1, 1) top-right, z the
    /// distance in front of the camera.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    /// A world point on the virtual screen; z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;

    /// Joins the cameras that draw.
    void OnEnable() override;
    /// Leaves them.
    void OnDisable() override;
    /// Its place among the enabled cameras (kept by `RenderScene`).
    RegisteredSlot& registeredSlot() { return registeredSlot_; }
    /// When the camera was last enabled, to keep draw order stable at equal depths.
    std::uint64_t enableOrder() const { return enableOrder_; }

private:
    RegisteredSlot registeredSlot_;
    std::uint64_t enableOrder_ = 0;
};

}  // namespace satchel

#pragma once
// A minimap icon that keeps the minimap camera's heading, so it reads the same way up.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace satchel {

/// Finds the minimap camera before the first frame; after every frame's updates takes its
/// heading while keeping its own tilt and roll. Without the camera it logs once and rests.
class MinimapIconBillboard : public Component {
public:
    /// The name of the minimap camera's object.
    static constexpr const char* CameraName = "MiNiMapCamera";

    /// The minimap camera, found by name.
    Ref<Transform> minimapCameraTransform;

    void Start() override;
    void LateUpdate() override;

private:
    // The icon's world stamp and the camera's rotation after the last turn: while the icon
    // did not move and the camera did not turn, the icon already has the camera's heading.
    std::uint64_t turnedAt_ = 0;
    Quat cameraRotation_;
};

}  // namespace satchel

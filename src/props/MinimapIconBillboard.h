#pragma once
// A minimap icon that keeps the minimap camera's heading, so it reads the same way up.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformWatcher.h"
#include "engine/render/RegisteredSet.h"

namespace satchel {

class MinimapIconTurner;

/// Finds the minimap camera before the first frame and takes its heading while keeping its
/// own tilt and roll; from then on the camera's `MinimapIconTurner` turns it again whenever
/// it moved (it watches its transform and queues itself) or the camera turned. Without the
/// camera it logs once and rests.
class MinimapIconBillboard : public Component, public TransformWatcher {
public:
    /// The name of the minimap camera's object.
    static constexpr const char* CameraName = "MiNiMapCamera";

    /// The minimap camera, found by name.
    Ref<Transform> minimapCameraTransform;

    void Start() override;
    /// Joins the camera's turner again (once Start found it).
    void OnEnable() override;
    /// Leaves it.
    void OnDisable() override;

    /// Asks the turner to turn it again.
    void OnTransformMoved() override;

    /// Takes the heading of this camera rotation.
    void TurnTo(Quat camera);
    /// Its place among its turner's icons.
    RegisteredSlot& registeredSlot() { return registeredSlot_; }

private:
    friend class MinimapIconTurner;
    void JoinTurner();

    Ref<MinimapIconTurner> turner_;
    RegisteredSlot registeredSlot_;
    bool turning_ = false;  // its own turn is not a move to report
    bool queued_ = false;   // in the turner's queue
};

}  // namespace satchel

#pragma once
// Keeps every minimap icon on the minimap camera's heading, in one pass over the icons.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/RegisteredSet.h"

namespace satchel {

class MinimapIconBillboard;

/// Sits on the minimap camera (added by the first icon that finds it) and, after each
/// frame's updates, turns the icons registered with it whose object turned, or all of them
/// when the camera turned. The icons themselves are not visited every frame: a level of a
/// thousand chests costs one tight loop, and nothing when nothing moved at all.
class MinimapIconTurner : public Component {
public:
    /// The turner on this camera object, added when it has none.
    static MinimapIconTurner* On(GameObject& camera);

    /// Starts keeping this icon turned.
    void Register(MinimapIconBillboard* icon);
    /// Stops (an icon never registered is harmless).
    void Unregister(MinimapIconBillboard* icon);

    void LateUpdate() override;

private:
    RegisteredSet<MinimapIconBillboard> icons_;
    std::uint64_t checkedAt_ = 0;  // the latest transform change seen by the last pass
    Quat heading_;                 // the camera's rotation at the last pass
};

}  // namespace satchel

#pragma once
// Keeps every minimap icon on the minimap camera's heading, in one pass over the icons.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/RegisteredSet.h"

namespace satchel {

class MinimapIconBillboard;

/// Sits on the minimap camera (added by the first icon that finds it) and, after each
/// frame's updates, turns the icons that moved since (they queue themselves), or all of them
/// when the camera turned. A level of a thousand resting chests costs nothing while the camera
/// keeps its heading.
class MinimapIconTurner : public Component {
public:
    /// The turner on this camera object, added when it has none.
    static MinimapIconTurner* On(GameObject& camera);

    /// Starts keeping this icon turned.
    void Register(MinimapIconBillboard* icon);
    /// Stops (an icon never registered is harmless).
    void Unregister(MinimapIconBillboard* icon);
    /// Turns this registered icon in the next pass.
    void Queue(MinimapIconBillboard* icon);

    void LateUpdate() override;

private:
    void TurnQueued(Quat heading);

    RegisteredSet<MinimapIconBillboard> icons_;
    std::vector<MinimapIconBillboard*> queued_;  // moved since the last pass
    Quat heading_;                               // the camera's rotation at the last pass
};

}  // namespace satchel

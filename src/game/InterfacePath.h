#pragma once
// Finding an object of the persistent player canvas by its path.

#include <string_view>

#include "engine/core/Ref.h"

namespace satchel {

class GameObject;

/// Looks objects up under the persistent canvas "PlayerCanvaAllCollect".
class InterfacePath {
public:
    /// The canvas root's name.
    static constexpr std::string_view RootName = "PlayerCanvaAllCollect";

    /// The object at `path` under the canvas root (active or not); without the root or the
    /// path, the active object named like the path's last segment; nullptr when neither
    /// exists. `root` caches the canvas root between calls.
    static GameObject* Find(Ref<GameObject>& root, std::string_view path);
};

}  // namespace satchel

#pragma once
// A tyre tread whose texture slides round as if it rolled.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace satchel {

class MeshRenderer;

/// Scrolls its renderer's texture along u at `scrollSpeed` units a second, for ever.
class ScrollingTire : public Component {
public:
    /// The renderer whose texture slides; its own object's when not set.
    Ref<MeshRenderer> meshRenderer;
    /// Texture units per second.
    float scrollSpeed = 5.0f;

    void Start() override;
};

}  // namespace satchel

#pragma once
// Reports any press on its area, for scenes that close things on a click elsewhere.

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/IPointerDownHandler.h"

namespace satchel {

/// Calls `onGlobalClick` on every press that reaches its object.
class GlobalClickDetector : public Component, public IPointerDownHandler {
public:
    /// Called on a press; nothing when empty.
    std::function<void()> onGlobalClick;

    void OnPointerDown(PointerEventData& eventData) override;
};

}  // namespace satchel

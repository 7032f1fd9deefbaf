#pragma once
// Small builders for UI tests: a canvas and panels placed by their centre on the screen.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace satchel::testing {

/// A root canvas over the whole screen.
inline RectTransform* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    return Canvas::Create(name, sortingOrder)->rectTransform();
}

/// A rect transform under `parent`, centred on the parent's centre plus `offset`.
inline RectTransform* MakeRect(const std::string& name, RectTransform* parent, Vec2 offset,
                               Vec2 size) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

/// A panel with an image that the pointer can hit.
inline RectTransform* MakePanel(const std::string& name, RectTransform* parent, Vec2 offset,
                                Vec2 size) {
    RectTransform* rect = MakeRect(name, parent, offset, size);
    rect->gameObject()->AddComponent<Image>();
    return rect;
}

}  // namespace satchel::testing

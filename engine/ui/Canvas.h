#pragma once
// The screen-space canvas: the root of a UI tree, drawn over the whole screen.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace satchel {

class RectTransform;

/// Makes its root object a UI canvas covering the virtual screen of 1920 × 1080 units,
/// origin bottom-left, y up: world positions under it are screen positions. Canvases are
/// drawn (and hit by the pointer) in order of `sortingOrder`, then of their enabling; a
/// Canvas below another object has no effect.
class Canvas : public Component {
public:
    /// The virtual screen the canvas covers.
    static constexpr Vec2 kScreenSize{1920.0f, 1080.0f};

    /// Higher orders are drawn later, on top.
    int sortingOrder = 0;

    /// Creates a root object with a rect transform and a canvas fitted to the screen.
    static Canvas* Create(std::string name, int sortingOrder = 0);
    /// The active root canvases in drawing order.
    static std::vector<Canvas*> RootCanvases();

    /// The canvas's own rectangle.
    RectTransform* rectTransform() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitScreen();
};

}  // namespace satchel

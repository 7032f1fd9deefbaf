#pragma once
// The screen-space canvas: the root of a UI tree, drawn over the whole screen.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace satchel {

class RectTransform;

/// Makes its root object a UI canvas covering the virtual screen (`Screen::size()`: 1080
/// units high, as wide as the screen's aspect), origin bottom-left, y up: world positions
/// under it are screen positions. A root canvas follows the screen when its shape changes,
/// so children anchored to its edges stay on them. Canvases are drawn (and hit by the
/// pointer) in order of `sortingOrder`, then of their enabling; a Canvas below another
/// object has no effect.
class Canvas : public Component {
public:
    /// Higher orders are drawn later, on top.
    int sortingOrder = 0;
    /// Covers only the screen's safe area rather than the whole screen, keeping a HUD's
    /// edges and corners off notches and rounded corners.
    bool fitsSafeArea = false;
    /// A root canvas on a screen narrower than this many units is laid out this wide and
    /// scaled down to fit, so a layout made for 16:9 is not cut on a squarer screen (0: off).
    float minimumWidth = 0.0f;

    /// Creates a root object with a rect transform and a canvas fitted to the screen.
    static Canvas* Create(std::string name, int sortingOrder = 0);
    /// The active root canvases in drawing order, each fitted to the current screen.
    static std::vector<Canvas*> RootCanvases();

    /// The canvas's own rectangle.
    RectTransform* rectTransform() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitScreen();

    std::uint64_t fittedScreen_ = ~std::uint64_t{0};  // the screen version last fitted to
    bool fittedSafeArea_ = false;                     // and whether to its safe area
    float fittedMinimumWidth_ = 0.0f;                 // and with what minimum width
};

}  // namespace satchel

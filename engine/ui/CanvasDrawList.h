#pragma once
// What the canvases draw this frame, in order.

#include <vector>

#include "engine/ui/DrawnGraphic.h"

namespace satchel {

/// Walks the active root canvases (by sorting order) and their trees (parents before
/// children, siblings in order) and lists every enabled graphic on an active UI object: the
/// order to draw them in, later ones on top. The renderer draws from it; the event system
/// hits against it.
class CanvasDrawList {
public:
    /// Rebuilds marked layouts, then lists the graphics.
    static std::vector<DrawnGraphic> Collect();
};

}  // namespace satchel

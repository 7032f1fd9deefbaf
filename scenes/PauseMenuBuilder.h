#pragma once
// The pause menu on the persistent player canvas, and the on-screen button that opens it.

#include "engine/math/Vec2.h"

namespace satchel {

class PauseMenu;
class PlayerCanvas;

/// The pause button's size; it hangs in the top-right corner of the screen, and what shares
/// that corner (the minimap, the home base's header) keeps out of its way.
inline constexpr Vec2 kPauseButtonSize{150, 130};

/// Builds the menu over everything else on the canvas, and the pause button beside the HUD.
PauseMenu* BuildPauseMenu(PlayerCanvas& canvas);

}  // namespace satchel

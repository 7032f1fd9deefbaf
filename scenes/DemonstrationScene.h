#pragma once
// A first scene that shows the engine at work until the main menu exists.

namespace satchel {

/// Builds the demonstration scene: a lamp-lit maze seen from above its entrance, with the
/// game's title card on the canvas.
void BuildDemonstrationScene();
/// The lit maze seen from above with its minimap, behind the title card and the main menu.
void BuildMazeBackdrop();

}  // namespace satchel

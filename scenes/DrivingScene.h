#pragma once
// Two cars on an endless road: the scene behind the main menu.

namespace satchel {

/// Builds the road, the two cars, their tracks and the chase camera into the current scene.
void BuildDrivingBackdrop();
/// The driving scene on its own: the backdrop and its light.
void BuildDrivingScene();

}  // namespace satchel

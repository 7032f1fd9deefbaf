#pragma once
// A first scene that shows the engine at work until the main menu exists.

namespace satchel {

/// Builds the demonstration scene's objects.
void BuildDemonstrationScene();

}  // namespace satchel

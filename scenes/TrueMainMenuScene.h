#pragma once
// The main menu, the program's first scene.

namespace satchel {

/// Builds "TrueMainMenu": the maze backdrop and the menu card with new game, continue (only
/// with a save) and quit, over the run's managers (statistics, day counter, save game).
void BuildTrueMainMenuScene();

}  // namespace satchel

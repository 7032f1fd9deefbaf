#pragma once
// Every scene of the game, registered by name with the scene manager.

namespace satchel {

/// Registers the builder of every scene.
void RegisterScenes();
/// The scene the program opens in.
const char* FirstSceneName();

}  // namespace satchel

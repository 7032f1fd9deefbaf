#pragma once
// The parts of the persistent player canvas that belong to the run's flow: the hurt flash,
// the death and settlement panels of an expedition, and the components that adapt the canvas
// to the scene.

namespace satchel {

class PlayerController;
struct PlayerCanvasParts;

/// Builds them on the canvas and wires them to the avatar and its grids.
void BuildRunInterface(PlayerController& player, const PlayerCanvasParts& parts);

}  // namespace satchel

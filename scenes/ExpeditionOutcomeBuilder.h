#pragma once
// How an expedition ends on the player canvas: the hurt flash, the health bar's slider and the
// death and settlement panels.

namespace satchel {

class GameObject;
class PlayerUIManager;
struct PlayerCanvasParts;

/// Adds to the player canvas a red flash over the view for each hit, a slider on the health
/// bar, and the death and settlement panels (hidden), all run by a PlayerUIManager. The panels
/// value the backpack with the canvas's value display, adding one beside the backpack when
/// the canvas has none.
PlayerUIManager* BuildExpeditionOutcome(const PlayerCanvasParts& parts, GameObject& player);

}  // namespace satchel

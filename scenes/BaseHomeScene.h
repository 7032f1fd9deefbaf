#pragma once
// The home base with its world map.

namespace satchel {

/// Builds "BaseHomeAndWorldMap": the backpack on screen beside the header, the world map and
/// the base's buttons (quests, safe box, sleep), with every dialog of the base.
void BuildBaseHomeScene();

}  // namespace satchel

#pragma once
// The third expedition map: a flooded underground depot, a large maze walked corner to corner.

namespace satchel {

/// Builds the scene "Expedition03".
void BuildExpedition03Scene();

}  // namespace satchel

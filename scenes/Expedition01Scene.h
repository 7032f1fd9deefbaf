#pragma once
// The first expedition map: a procedural maze walked in first person.

namespace satchel {

/// Builds the scene "Expedition01".
void BuildExpedition01Scene();

}  // namespace satchel

#pragma once
// The second expedition map: rooms joined by corridors, walked in first person.

namespace satchel {

/// Builds the scene "Expedition02".
void BuildExpedition02Scene();

}  // namespace satchel

#pragma once
// The world map of the home base: a framed map picture with the expeditions' destinations.

namespace satchel {

class RectTransform;

/// Builds the map filling `frame`: the picture clipped to the frame, and a marker button on
/// each destination whose expedition scene exists, opening the departure panel.
void BuildWorldMap(RectTransform* frame);

}  // namespace satchel

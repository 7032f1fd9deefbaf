#pragma once
// A road tile that slides backwards under parked vehicles and comes round again.

#include "engine/core/Component.h"

namespace satchel {

/// Moves its tile backwards along its own axis; once the tile is a whole length behind the
/// origin it jumps two lengths forward, so two equal tiles end to end make an endless road.
class GroundScroller : public Component {
public:
    /// Units per second.
    float scrollSpeed = 20.0f;
    /// The tile's length: ten units at scale 1, taken before the first frame.
    float groundLength = 0.0f;

    void Start() override;
    void Update() override;
};

}  // namespace satchel

#pragma once
// A wheel that turns about its axle.

#include "engine/core/Component.h"

namespace satchel {

/// Turns its object about its own x axis every frame.
class WheelSpinner : public Component {
public:
    /// Degrees per second.
    float rotationSpeed = 500.0f;

    void Update() override;
};

}  // namespace satchel

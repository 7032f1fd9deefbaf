#pragma once
// Keeps its object alive across scene loads; a second copy removes itself.

#include "engine/core/Component.h"

namespace satchel {

/// Marks its object to survive scene loads, unless another one already does: then the new
/// object destroys itself, so a scene that builds the object again keeps the first.
class BieShangWo : public Component {
public:
    void Awake() override;
};

}  // namespace satchel

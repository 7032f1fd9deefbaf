#pragma once
// The weapon models the item catalogue can name, built from simple shapes.

#include <optional>
#include <string_view>

#include "engine/core/Template.h"

namespace satchel {

/// Templates of the models held in the player's hand. Each builds a body, a barrel, a grip
/// and a muzzle point, carries `WeaponStats` and an animator playing the weapon motion.
class WeaponModelLibrary {
public:
    /// The template with this name, or none.
    static std::optional<Template> Find(std::string_view name);
};

}  // namespace satchel

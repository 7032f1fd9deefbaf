#pragma once
// Key names as SDL writes them ("W", "Return", "Keypad Enter", "F11", "Keypad 0").

#include <optional>
#include <string_view>

#include "engine/input/Key.h"

namespace satchel {

/// Translates between keys and their SDL names, so the program can map SDL events by
/// name and input scripts can name keys the same way.
class KeyNames {
public:
    /// The key with this name, ignoring letter case; nothing for an unknown name.
    static std::optional<Key> Parse(std::string_view name);
    /// The SDL name of a key.
    static std::string_view Name(Key key);
};

}  // namespace satchel

#pragma once
// The item the chest window builds for each content entry.

#include "engine/core/Template.h"

namespace satchel {

/// The inventory item template with a progress bar on its "being revealed" cover.
class ChestItemTemplate {
public:
    /// A template whose item shows how far its reveal has come.
    static Template Create();
};

}  // namespace satchel

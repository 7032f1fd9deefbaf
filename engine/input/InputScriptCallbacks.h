#pragma once
// What an input script needs from the program around it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vec2.h"

namespace satchel {

/// The parts of an input script the input layer cannot do itself; the program sets them.
struct InputScriptCallbacks {
    /// The screen point at the centre of the active UI object with this name, if there is
    /// one (click NAME).
    std::function<std::optional<Vec2>(std::string_view name)> locate;
    /// Writes the frame being drawn to a PNG file (screenshot FILE).
    std::function<void(const std::string& file)> screenshot;
    /// Ends the program after this frame with an exit status: 0 for quit, 1 when a command
    /// could not be carried out.
    std::function<void(int status)> quit;
};

}  // namespace satchel

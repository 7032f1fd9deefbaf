#pragma once
// What input scripts need from the UI: where a named object is on screen.

#include <optional>
#include <string_view>

#include "engine/input/InputScriptCallbacks.h"
#include "engine/math/Vec2.h"

namespace satchel {

class GameObject;

/// Serves the `click NAME` command of input scripts.
class ScriptedUi {
public:
    /// The screen point at the centre of the active UI object with this name; nothing when
    /// there is no such object or it is not a UI object.
    static std::optional<Vec2> ScreenCentreOf(std::string_view name);
    /// The screen point at the centre of a UI object; nothing when it is not a UI object.
    static std::optional<Vec2> ScreenCentreOf(const GameObject& object);
    /// Sets `callbacks.locate` to ScreenCentreOf.
    static void Install(InputScriptCallbacks& callbacks);
};

}  // namespace satchel

/*
 * Finds a UI object's screen centre from its world corners and hands the lookup by name to input
 * scripts as a callback.
 */
#include "engine/ui/ScriptedUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace satchel {

std::optional<Vec2> ScriptedUi::ScreenCentreOf(std::string_view name) {
    GameObject* object = GameObject::Find(name);
    if (!object) return std::nullopt;
    return ScreenCentreOf(*object);
}

std::optional<Vec2> ScriptedUi::ScreenCentreOf(const GameObject& object) {
    auto* rect = dynamic_cast<RectTransform*>(object.transform());
    if (!rect) return std::nullopt;
    auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre whatever the pivot
    // or rotation.
    Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    return Vec2(centre.x, centre.y);
}

void ScriptedUi::Install(InputScriptCallbacks& callbacks) {
    callbacks.locate = [](std::string_view name) { return ScreenCentreOf(name); };
}

}  // namespace satchel

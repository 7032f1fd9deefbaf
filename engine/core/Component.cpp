/*
 * Passes a component's requests on to its owning object or to the world, and holds the enabled
 * flag itself.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace satchel {

Transform* Component::transform() const {
    return owner_ ? owner_->transform() : nullptr;
}

const std::string& Component::name() const {
    return owner_->name;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // A component that is not yet live, or no longer alive, just has its flag changed; the world
    // is not told.
    if (live_ && alive()) World::Get().ComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && alive() && owner_ && owner_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Get().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    World::Get().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    World::Get().routines().StopAllOf(this);
}

}  // namespace satchel

#pragma once
// Hands the persistent player interface's groups to the day counter.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace satchel {

class CanvasGroup;

/// Registers its own group (and the combat group) with the day counter, so they fade around
/// the calendar; retried on each scene load until the day counter exists, then never again.
class PersistentUIRegistrar : public Component {
public:
    /// The group on this object, found when it wakes.
    Ref<CanvasGroup> myCanvasGroup;
    /// Registered once for good.
    bool isRegistered = false;
    /// The combat controls' group; optional.
    Ref<CanvasGroup> combatUICanvasGroup;

    void Awake() override;
    void Start() override;

private:
    bool TryRegister();
    void StopListening();

    Subscription sceneLoadedSubscription_;
};

}  // namespace satchel

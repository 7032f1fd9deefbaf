/*
 * Turns one step's overlaps into enter events by comparing their keys with those of the step
 * before. Update sorts the contacts, picks out the new pairs and stores the current keys before it
 * raises anything, so handlers run against finished state. RaiseEnter then passes each event to
 * the receiver's active components.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace satchel {

namespace {

struct Entering {
    Ref<Collider> trigger;
    Ref<Collider> other;
};

bool StillThere(const Ref<Collider>& collider) {
    return collider && collider->isActiveAndEnabled();
}

}  // namespace

void TriggerTracker::Update(std::vector<Contact> contacts) {
    auto byKey = [](const Contact& a, const Contact& b) { return a.key < b.key; };
    auto sameKey = [](const Contact& a, const Contact& b) { return a.key == b.key; };
    // Sorting puts equal keys side by side for unique and leaves touching_ sorted for the binary
    // search: with (3,7) kept from the last step, contacts (5,2), (3,7), (5,2) yield one entry,
    // (5,2).
    std::sort(contacts.begin(), contacts.end(), byKey);
    contacts.erase(std::unique(contacts.begin(), contacts.end(), sameKey), contacts.end());

    std::vector<Entering> entering;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> touching;
    touching.reserve(contacts.size());
    for (const Contact& contact : contacts) {
        touching.push_back(contact.key);
        if (!std::binary_search(touching_.begin(), touching_.end(), contact.key))
            entering.push_back({contact.trigger, contact.other});
    }
    touching_ = std::move(touching);

    // Handlers may switch off or destroy colliders, so each event checks both are still there.
    for (const Entering& pair : entering) {
        if (!StillThere(pair.trigger) || !StillThere(pair.other)) continue;
        RaiseEnter(pair.trigger->gameObject(), *pair.other);
        if (!StillThere(pair.trigger) || !StillThere(pair.other)) continue;
        RaiseEnter(pair.other->gameObject(), *pair.trigger);
    }
}

void TriggerTracker::RaiseEnter(GameObject* receiver, Collider& other) {
    // Copied first, as a handler may change the component list mid-loop.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : receiver->components()) receivers.emplace_back(component.get());
    Ref<Collider> otherRef(&other);
    for (const Ref<Component>& component : receivers) {
        // An earlier handler may have destroyed the other collider.
        if (!otherRef) return;
        if (component && component->isActiveAndEnabled()) component->OnTriggerEnter(other);
    }
}

}  // namespace satchel

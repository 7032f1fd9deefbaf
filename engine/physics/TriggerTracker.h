#pragma once
// Remembers which colliders touched trigger volumes in the last fixed step and raises
// OnTriggerEnter when a pair starts touching.

#include <cstdint>
#include <utility>
#include <vector>

namespace satchel {

class Collider;
class GameObject;

/// The pairs of colliders inside trigger volumes, step by step.
class TriggerTracker {
public:
    /// Two colliders overlapping in this step, at least one of them (the first) a trigger.
    struct Contact {
        Collider* trigger = nullptr;
        Collider* other = nullptr;
        std::pair<std::uint64_t, std::uint64_t> key;  // both registration serials, in that order
    };

    /// Takes every overlap of this step and raises OnTriggerEnter on both objects of each
    /// pair that did not overlap in the step before (the trigger's object first).
    void Update(std::vector<Contact> contacts);
    /// Forgets every pair.
    void Clear() { touching_.clear(); }

private:
    static void RaiseEnter(GameObject* receiver, Collider& other);

    std::vector<std::pair<std::uint64_t, std::uint64_t>> touching_;  // sorted
};

}  // namespace satchel

#pragma once
// A group setting alpha, interactivity and pointer blocking for a whole UI subtree.

#include <vector>

#include "engine/core/Component.h"

namespace satchel {

class GameObject;

/// Affects its object and everything below it: alpha multiplies down the tree, and a group
/// that is not interactable or does not block raycasts switches that off below it. A group
/// that ignores parent groups starts afresh. Disabled groups have no effect.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    /// Whether buttons and sliders below it respond.
    bool interactable = true;
    /// Whether graphics below it can be hit by the pointer.
    bool blocksRaycasts = true;
    /// Whether the groups above have no effect here and below.
    bool ignoreParentGroups = false;

    /// What the groups together do to one object.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;

        /// This effect with a group on a child object applied.
        Effect Then(const CanvasGroup& group) const;
    };

    /// The combined effect of the groups on an object and its ancestors.
    static Effect InheritedBy(const GameObject& object);
    /// This effect with the enabled groups of one object applied.
    static Effect ApplyGroupsOf(const GameObject& object, Effect above);
    /// This effect with the enabled and living groups of a list applied.
    static Effect ApplyGroups(const std::vector<CanvasGroup*>& groups, Effect above);
};

}  // namespace satchel

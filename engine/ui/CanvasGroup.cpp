/*
 * Folds canvas groups into one effect, from the outermost object inwards. InheritedBy walks the
 * ancestors and hands each object's groups to ApplyGroups, which chains them with Then.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace satchel {

CanvasGroup::Effect CanvasGroup::Effect::Then(const CanvasGroup& group) const {
    // An ignoring group drops what came before but still applies its own values: 0.5 under 0.5
    // gives 0.25, or 0.5 when it ignores.
    Effect start = group.ignoreParentGroups ? Effect{} : *this;
    return {start.alpha * group.alpha, start.interactable && group.interactable,
            start.blocksRaycasts && group.blocksRaycasts};
}

CanvasGroup::Effect CanvasGroup::ApplyGroupsOf(const GameObject& object, Effect above) {
    return ApplyGroups(object.GetComponents<CanvasGroup>(), above);
}

CanvasGroup::Effect CanvasGroup::ApplyGroups(const std::vector<CanvasGroup*>& groups,
                                             Effect above) {
    for (CanvasGroup* group : groups) {
        if (group->alive() && group->enabled()) above = above.Then(*group);
    }
    return above;
}

CanvasGroup::Effect CanvasGroup::InheritedBy(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const Transform* t = object.transform(); t; t = t->parent())
        chain.push_back(t->gameObject());
    // The chain was gathered child first, so it is read backwards.
    Effect effect;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) effect = ApplyGroupsOf(**it, effect);
    return effect;
}

}  // namespace satchel

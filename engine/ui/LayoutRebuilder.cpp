/*
 * Keeps a list of layout roots to rebuild and a list of watched groups, and works both off in the
 * world's layout phase. MarkLayoutForRebuild climbs from a changed rectangle to the root that must
 * be redone; RebuildDirty adds groups whose children changed, then passes each root to
 * ForceRebuildLayoutImmediate. That runs Calculate and Control per axis, so sizes are gathered
 * from below before rectangles are set from above.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace satchel {

namespace {

using Axis = RectTransform::Axis;

// State shared by all calls, emptied by the world's reset handler. The lists hold Refs, tested
// before use because an object may be gone by the time its turn comes.
struct Layouts {
    std::vector<Ref<RectTransform>> dirty;
    std::vector<Ref<LayoutGroup>> groups;
    int rebuilding = 0;
};

Layouts& TheLayouts() {
    static Layouts layouts;
    // The initialiser of a local static runs once, so the hook and the reset handler are
    // registered a single time, by whichever call gets here first.
    static const bool installed = [] {
        World::Get().AddPhaseHook(EngineHook::RebuildLayout,
                                  [] { LayoutRebuilder::RebuildDirty(); });
        World::Get().AddResetHandler([] { layouts = Layouts(); });
        return true;
    }();
    (void)installed;
    return layouts;
}

template <class T>
std::vector<T*> Enabled(const RectTransform& rect) {
    std::vector<T*> found;
    for (const auto& component : rect.gameObject()->components()) {
        auto* typed = dynamic_cast<T*>(component.get());
        if (typed && component->alive() && component->isActiveAndEnabled()) found.push_back(typed);
    }
    return found;
}

bool HasActiveGroup(const RectTransform& rect) {
    return !Enabled<LayoutGroup>(rect).empty();
}

std::vector<RectTransform*> ChildRects(const RectTransform& rect) {
    std::vector<RectTransform*> children;
    for (Transform* child : rect.children()) {
        if (auto* c = dynamic_cast<RectTransform*>(child)) children.push_back(c);
    }
    return children;
}

// Sizes, children first; only layout groups and layout elements look at their children.
void Calculate(RectTransform& rect, Axis axis) {
    if (!rect.gameObject()->activeInHierarchy()) return;
    auto elements = Enabled<ILayoutElement>(rect);
    if (elements.empty() && !HasActiveGroup(rect)) return;
    // Children go first because an element may read their sizes in its own calculation.
    for (RectTransform* child : ChildRects(rect)) Calculate(*child, axis);
    for (ILayoutElement* element : elements) element->CalculateLayoutInput(axis);
}

// Rectangles, parents first; fitters size their own rectangle before groups place children.
void Control(RectTransform& rect, Axis axis) {
    if (!rect.gameObject()->activeInHierarchy()) return;
    auto controllers = Enabled<ILayoutController>(rect);
    // The descent ends at the first object without a controller; a layout further down needs a
    // root of its own.
    if (controllers.empty()) return;
    // A fitter run after a group would change the length the group had just shared out. The stable
    // form keeps component order within both halves.
    std::stable_partition(controllers.begin(), controllers.end(), [](ILayoutController* c) {
        return dynamic_cast<ContentSizeFitter*>(c) != nullptr;
    });
    for (ILayoutController* controller : controllers) controller->SetLayout(axis);
    for (RectTransform* child : ChildRects(rect)) Control(*child, axis);
}

}  // namespace

void LayoutRebuilder::Install() {
    TheLayouts();
}

bool LayoutRebuilder::isRebuilding() {
    return TheLayouts().rebuilding > 0;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    Layouts& layouts = TheLayouts();
    // A depth count rather than a flag, so a nested call does not end the outer rebuild's guard
    // against marking.
    ++layouts.rebuilding;
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        Calculate(*root, axis);
        Control(*root, axis);
    }
    --layouts.rebuilding;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    Layouts& layouts = TheLayouts();
    if (!rect || layouts.rebuilding > 0) return;
    RectTransform* root = rect;
    // For a rectangle in group B, itself directly in group A, the root becomes A. The climb stops
    // at the first parent without an enabled group, so groups above such a gap are not reached.
    for (RectTransform* p = rect->parentRect(); p && HasActiveGroup(*p); p = p->parentRect())
        root = p;
    // No group places it and it drives nothing itself, so there is nothing to rebuild.
    if (root == rect && Enabled<ILayoutController>(*rect).empty()) return;
    for (const auto& marked : layouts.dirty) {
        if (marked.get() == root) return;
    }
    layouts.dirty.emplace_back(root);
}

void LayoutRebuilder::RebuildDirty() {
    Layouts& layouts = TheLayouts();
    // Must come before the list is taken below: SetDirty queues each changed group's root there,
    // to be rebuilt in this same pass.
    for (const auto& group : layouts.groups) {
        if (group && group->isActiveAndEnabled() && group->ChildrenChanged()) group->SetDirty();
    }
    // Moved out so that the loop walks a list that marking cannot append to. Roots found inactive
    // are dropped, not kept for later.
    std::vector<Ref<RectTransform>> roots = std::move(layouts.dirty);
    layouts.dirty.clear();
    for (const auto& root : roots) {
        if (root && root->gameObject()->activeInHierarchy())
            ForceRebuildLayoutImmediate(root.get());
    }
}

void LayoutRebuilder::Watch(LayoutGroup* group) {
    TheLayouts().groups.emplace_back(group);
}

void LayoutRebuilder::Unwatch(LayoutGroup* group) {
    // Entries whose group no longer exists are swept out along the way.
    std::erase_if(TheLayouts().groups,
                  [group](const Ref<LayoutGroup>& g) { return !g || g.get() == group; });
}

}  // namespace satchel

/*
 * Boils the layout elements on one object down to a single number per size. The three getters
 * share LayoutProperty and differ in the value they read from each element.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"

namespace satchel {

namespace {

// Each size is decided separately, so the minimum may come from one element and the preferred
// length from another.
template <class Read>
float LayoutProperty(const RectTransform& rect, Read read) {
    float best = 0.0f;
    // Below the default priority of 0, so an element of that priority replaces the start value
    // even when it reports 0.
    int bestPriority = -1;
    for (const auto& component : rect.gameObject()->components()) {
        auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || !component->alive() || !component->isActiveAndEnabled()) continue;
        float value = read(*element);
        // Abstaining comes before priority: an element of priority 1 reporting -1 leaves a 40 of
        // priority 0 standing, while one reporting 20 beats it, though smaller.
        if (value < 0.0f) continue;
        int priority = element->LayoutPriority();
        if (priority > bestPriority || (priority == bestPriority && value > best)) {
            best = value;
            bestPriority = priority;
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, RectTransform::Axis axis) {
    return LayoutProperty(rect, [axis](const ILayoutElement& e) { return e.LayoutMinSize(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectTransform::Axis axis) {
    float preferred = LayoutProperty(
        rect, [axis](const ILayoutElement& e) { return e.LayoutPreferredSize(axis); });
    // The two may come from different elements: a minimum of 50 and a preferred 30 give 50.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectTransform::Axis axis) {
    return LayoutProperty(rect,
                          [axis](const ILayoutElement& e) { return e.LayoutFlexibleSize(axis); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (LayoutElement* element : rect.gameObject()->GetComponents<LayoutElement>()) {
        if (element->isActiveAndEnabled() && element->ignoreLayout) return true;
    }
    return false;
}

}  // namespace satchel

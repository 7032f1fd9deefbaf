/*
 * Tests a screen point against the drawn graphics from last to first, so the top-most comes up
 * first. Both searches share Hits, and each result carries the graphic's index in the list.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace satchel {

namespace {

bool Hits(const DrawnGraphic& d, Vec2 screenPoint) {
    if (!d.graphic->raycastTarget || !d.blocksRaycasts) return false;
    // The clip is in screen space, so it is tested before the point is converted to local space.
    if (d.clip && !d.clip->Contains(screenPoint)) return false;
    auto local = RectTransformUtility::ScreenPointToLocalPoint(d.localToWorld, screenPoint);
    return local && d.graphic->rectTransform()->rect().Contains(*local);
}

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(const std::vector<DrawnGraphic>& drawn,
                                                        Vec2 screenPoint) {
    std::vector<RaycastResult> hits;
    // The signed index lets an empty list start at -1 and skip the loop.
    for (int i = static_cast<int>(drawn.size()) - 1; i >= 0; --i) {
        if (Hits(drawn[i], screenPoint))
            hits.push_back({drawn[i].graphic->gameObject(), screenPoint, i});
    }
    return hits;
}

RaycastResult GraphicRaycaster::Raycast(const std::vector<DrawnGraphic>& drawn, Vec2 screenPoint) {
    for (int i = static_cast<int>(drawn.size()) - 1; i >= 0; --i) {
        if (Hits(drawn[i], screenPoint)) return {drawn[i].graphic->gameObject(), screenPoint, i};
    }
    // A miss still reports the point, with index -1.
    return {{}, screenPoint, -1};
}

}  // namespace satchel

/*
 * Shows one canvas group from a list and cross-fades to another when asked. Start sets the alpha
 * and pointer state of the views, and SwitchToMap hands the shown and the requested view to the
 * FadeMaps coroutine.
 */
#include "src/base/MapSwitcher.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace satchel {

void MapSwitcher::Start() {
    if (mapCanvasGroups.empty()) return;
    currentVisibleMap = mapCanvasGroups.front();
    for (const Ref<CanvasGroup>& view : mapCanvasGroups) {
        if (view)
            SetCanvasGroupState(*view, view == currentVisibleMap,
                                view == currentVisibleMap ? 1.0f : 0.0f);
    }
}

void MapSwitcher::SetCanvasGroupState(CanvasGroup& cg, bool isVisible, float alpha) {
    cg.alpha = alpha;
    cg.interactable = isVisible;
    cg.blocksRaycasts = isVisible;
}

void MapSwitcher::SwitchToMap(CanvasGroup* mapToShow) {
    if (!mapToShow || mapToShow == currentVisibleMap.get()) return;
    StopRoutine(fading_);
    // The outgoing view has to be passed on before currentVisibleMap is overwritten below.
    fading_ = StartRoutine(FadeMaps(currentVisibleMap, mapToShow));
    currentVisibleMap = mapToShow;
}

Routine MapSwitcher::FadeMaps(Ref<CanvasGroup> mapToFadeOut, Ref<CanvasGroup> mapToFadeIn) {
    if (mapToFadeIn) {
        mapToFadeIn->interactable = true;
        mapToFadeIn->blocksRaycasts = true;
    }
    for (float elapsed = 0.0f; elapsed < fadeDuration;) {
        // The cap makes the last share exactly 1. With a fade of 0.3 seconds, 0.15 elapsed gives
        // both views an alpha of 0.5.
        elapsed = std::min(elapsed + Time::deltaTime, fadeDuration);
        float share = elapsed / fadeDuration;
        if (mapToFadeOut) mapToFadeOut->alpha = 1.0f - share;
        if (mapToFadeIn) mapToFadeIn->alpha = share;
        co_await NextFrame();
    }
    // These calls also set the final state when fadeDuration is zero and the loop does not run.
    if (mapToFadeOut) SetCanvasGroupState(*mapToFadeOut, false, 0.0f);
    if (mapToFadeIn) SetCanvasGroupState(*mapToFadeIn, true, 1.0f);
}

}  // namespace satchel

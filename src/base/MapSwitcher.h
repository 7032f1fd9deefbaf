#pragma once
// Several map views, one shown at a time, cross-faded on request.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace satchel {

class CanvasGroup;

/// Shows the first view at start; SwitchToMap fades the shown view out and another in. The
/// incoming view takes the pointer at once, the outgoing one until its fade ends.
class MapSwitcher : public Component {
public:
    /// The views; the first is shown at start.
    std::vector<Ref<CanvasGroup>> mapCanvasGroups;
    /// Seconds of a cross-fade.
    float fadeDuration = 0.3f;
    /// The view shown or being faded in.
    Ref<CanvasGroup> currentVisibleMap;

    /// Cross-fades to a view; nothing when it is already the one shown.
    void SwitchToMap(CanvasGroup* mapToShow);
    /// Sets a view's alpha and whether it takes the pointer.
    static void SetCanvasGroupState(CanvasGroup& cg, bool isVisible, float alpha);

    void Start() override;

private:
    Routine FadeMaps(Ref<CanvasGroup> mapToFadeOut, Ref<CanvasGroup> mapToFadeIn);

    RoutineHandle fading_;
};

}  // namespace satchel

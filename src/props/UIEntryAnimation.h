#pragma once
// A panel that slides in from one side when shown, or a result panel whose items fade in.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Sequence.h"

namespace satchel {

class RectTransform;

/// Each time its rectangle is enabled, slides it from `distance` off its place back home with
/// a slight overshoot, or (for a result panel) fades `fadeItems` in one after another.
class UIEntryAnimation : public Component {
public:
    /// The side the panel comes from.
    enum class EntryDirection : std::int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    /// The side the panel comes from.
    EntryDirection direction = EntryDirection::Right;
    /// How far off its place the panel starts, in anchored units.
    float distance = 800.0f;
    /// Length of the slide, in seconds.
    float duration = 1.0f;
    /// Animate each time the element is enabled.
    bool playOnEnable = true;
    /// Wait before the slide or the fades begin, in seconds.
    float delay = 0.0f;
    /// Fade the items in instead of sliding.
    bool isResultPanel = false;
    /// Items faded in, in list order; an empty entry keeps its slot in the timing.
    std::vector<Ref<GameObject>> fadeItems;
    /// Seconds between the starts of two item fades.
    float fadeInterval = 0.5f;
    /// Length of one item fade, in seconds.
    float fadeDuration = 0.5f;
    /// The panel, taken when created.
    Ref<RectTransform> rectTransform;
    /// The panel's resting place, recorded when created.
    Vec2 originalAnchoredPosition;
    /// The running entrance.
    Sequence sequence;

    /// Where a slide from `from` starts, `distance` off `home`.
    static Vec2 StartPosition(Vec2 home, EntryDirection from, float distance);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FadeItemsIn();
    void SlideIn();
};

}  // namespace satchel

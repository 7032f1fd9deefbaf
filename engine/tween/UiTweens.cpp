/*
 * Builds tweens for UI components out of the general ones in Tweens. Each public method first
 * checks its component and returns an empty handle when it is missing. Otherwise it wraps the
 * component in small lambdas that read and write one property, hands them to Tweens, and makes the
 * component the target. The lambdas hold raw pointers, so that target is what ties the tween's
 * life to the component's.
 */
#include "engine/tween/UiTweens.h"

#include "engine/text/RichText.h"
#include "engine/tween/TargetCheck.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace satchel {

namespace {

// Shared by AnchorPosX and AnchorPosY, which check rect first; axis 0 is x and any other value is
// y.
Tween AnchorAxis(RectTransform* rect, int axis, float to, float duration) {
    auto get = [rect, axis] {
        Vec2 p = rect->anchoredPosition();
        return axis == 0 ? p.x : p.y;
    };
    auto set = [rect, axis](float value) {
        // Read the position afresh on every write, so the other coordinate keeps whatever it has
        // by now. An x and a y tween can then run on one rectangle together.
        Vec2 p = rect->anchoredPosition();
        (axis == 0 ? p.x : p.y) = value;
        rect->SetAnchoredPosition(p);
    };
    return Tweens::To(get, set, to, duration).SetTarget(rect);
}

}  // namespace

Tween UiTweens::AnchorPos(RectTransform* rect, Vec2 to, float duration) {
    if (TargetCheck::Missing(rect, "AnchorPos", "rect transform")) return {};
    return Tweens::To([rect] { return rect->anchoredPosition(); },
                      [rect](Vec2 p) { rect->SetAnchoredPosition(p); }, to, duration)
        .SetTarget(rect);
}

Tween UiTweens::AnchorPosX(RectTransform* rect, float to, float duration) {
    if (TargetCheck::Missing(rect, "AnchorPosX", "rect transform")) return {};
    return AnchorAxis(rect, 0, to, duration);
}

Tween UiTweens::AnchorPosY(RectTransform* rect, float to, float duration) {
    if (TargetCheck::Missing(rect, "AnchorPosY", "rect transform")) return {};
    return AnchorAxis(rect, 1, to, duration);
}

Tween UiTweens::Fade(CanvasGroup* group, float to, float duration) {
    if (TargetCheck::Missing(group, "Fade", "canvas group")) return {};
    // Only the group's own alpha is written; the colours of the graphics below it stay as they
    // are.
    return Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to,
                      duration)
        .SetTarget(group);
}

Tween UiTweens::Fade(Graphic* graphic, float to, float duration) {
    if (TargetCheck::Missing(graphic, "Fade", "graphic")) return {};
    // Writes alpha alone, so red, green and blue can change meanwhile. GraphicColor writes all
    // four channels, alpha included, so the two overlap when run together.
    return Tweens::To([graphic] { return graphic->color.a; },
                      [graphic](float a) { graphic->color.a = a; }, to, duration)
        .SetTarget(graphic);
}

Tween UiTweens::GraphicColor(Graphic* graphic, Color to, float duration) {
    if (TargetCheck::Missing(graphic, "GraphicColor", "graphic")) return {};
    return Tweens::To([graphic] { return graphic->color; },
                      [graphic](Color c) { graphic->color = c; }, to, duration)
        .SetTarget(graphic);
}

Tween UiTweens::Reveal(Text* text, std::string richText, float duration) {
    if (TargetCheck::Missing(text, "Reveal", "text")) return {};
    // Clear the old text at once, so it does not stay visible until the first character is shown.
    text->SetText("");
    // Count before the string is moved into the lambda below. The count is of visible characters,
    // so tags take up none of the duration.
    int characters = text::RichText::VisibleCount(richText);
    return Tweens::Reveal(characters, duration,
                          [text, full = std::move(richText)](int shown) {
                              text->SetText(text::RichText::VisiblePrefix(full, shown));
                          })
        .SetTarget(text);
}

Tween UiTweens::SliderValue(Slider* slider, float to, float duration) {
    if (TargetCheck::Missing(slider, "SliderValue", "slider")) return {};
    return Tweens::To([slider] { return slider->value(); },
                      [slider](float v) { slider->SetValue(v); }, to, duration)
        .SetTarget(slider);
}

}  // namespace satchel

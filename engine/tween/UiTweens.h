#pragma once
// Tweens of the canvas: anchored positions, group and graphic alpha, colours, slider values.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Tween.h"

namespace satchel {

class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;
class Text;

/// Tweens of UI components. The component is the target: Tweens::Kill(component) stops them
/// and they die with it. A missing component is an error line and an empty handle.
class UiTweens {
public:
    /// Moves a rectangle's anchored position.
    static Tween AnchorPos(RectTransform* rect, Vec2 to, float duration);
    /// Moves one coordinate of the anchored position, leaving the other alone.
    static Tween AnchorPosX(RectTransform* rect, float to, float duration);
    static Tween AnchorPosY(RectTransform* rect, float to, float duration);
    /// Fades a canvas group (and so everything below it).
    static Tween Fade(CanvasGroup* group, float to, float duration);
    /// Fades an image or text by its colour's alpha.
    static Tween Fade(Graphic* graphic, float to, float duration);
    /// Tints an image or text to a colour.
    static Tween GraphicColor(Graphic* graphic, Color to, float duration);
    /// Moves a slider's value (raising its onValueChanged).
    static Tween SliderValue(Slider* slider, float to, float duration);
    /// Types a rich-text string into the text character by character over the duration; the
    /// shown part always has its tags closed, so colours and styles never break mid-word.
    /// Complete() shows the whole string at once.
    static Tween Reveal(Text* text, std::string richText, float duration);
};

}  // namespace satchel

/*
 * Small helpers that build widgets at fixed places, measured from the parent's lower left corner.
 * `Box` does the positioning and the others build on it: `Fill` adds an image, `Label` adds text,
 * `Frame` joins four fills, and `SymbolButton` combines them all into a clickable face. Images and
 * labels ignore the pointer unless a caller turns that on.
 */
#include "scenes/UiBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace satchel::UiBuilder {

namespace {

constexpr Color kSymbolColor = Color::FromBytes(236, 230, 214);
constexpr Color kCaptionColor = Color::FromBytes(196, 190, 176);

}  // namespace

// Both anchors sit at the parent's lower left, so the size delta is the full size and the
// rectangle does not stretch with its parent. The zero pivot makes `corner` its own lower left.
RectTransform* Box(const char* name, Transform* parent, Vec2 corner, Vec2 size) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetAnchors(Vec2::zero(), Vec2::zero());
    rect->SetPivot(Vec2::zero());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(corner);
    return rect;
}

Image* Fill(const char* name, Transform* parent, Vec2 corner, Vec2 size, Color color) {
    auto* image = Box(name, parent, corner, size)->gameObject()->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

Text* Label(const char* name, Transform* parent, Vec2 corner, Vec2 size, const char* words,
            float fontSize, Color color) {
    auto* label = Box(name, parent, corner, size)->gameObject()->AddComponent<Text>();
    label->SetText(words);
    label->SetFontSize(fontSize);
    label->color = color;
    label->raycastTarget = false;
    return label;
}

// The rim lies outside the given rectangle. For a size of 100 by 50 and an edge of 2, the frame
// starts at -2, -2 and measures 104 by 54, with the top strip at y 52. The side strips are only 50
// high and start above the bottom one, so no corner is painted twice, which would show with a
// translucent colour.
void Frame(const char* name, Transform* parent, Vec2 corner, Vec2 size, float edge, Color color) {
    Transform* frame =
        Box(name, parent, corner - Vec2{edge, edge}, size + Vec2{2 * edge, 2 * edge});
    Vec2 outer = size + Vec2{2 * edge, 2 * edge};
    Fill("Bottom", frame, {0, 0}, {outer.x, edge}, color);
    Fill("Top", frame, {0, outer.y - edge}, {outer.x, edge}, color);
    Fill("Left", frame, {0, edge}, {edge, size.y}, color);
    Fill("Right", frame, {outer.x - edge, edge}, {edge, size.y}, color);
}

Button* SymbolButton(const char* name, Transform* parent, Vec2 corner, Vec2 size,
                     const char* symbol, const char* caption, Color faceColor,
                     std::function<void()> onClick) {
    Image* face = Fill(name, parent, corner, size, faceColor);
    // `Fill` switched this off; the face needs it back on to receive clicks, while the rim and the
    // texts stay transparent to the pointer.
    face->raycastTarget = true;
    Frame("Rim", face->transform(), {0, 0}, size, 2, kSymbolColor.WithAlpha(0.35f));
    auto* button = face->gameObject()->AddComponent<Button>();
    button->onClick.Subscribe(*button, std::move(onClick));
    // Text scales with the button's height. At 100 high, the symbol gets the box from 26 up at
    // size 42, and the caption a box from 6 to 32 at size 17. The boxes overlap by 6, but both
    // texts are centred in theirs.
    float captionHeight = size.y * 0.26f;
    Text* glyph = Label("Symbol", face->transform(), {0, captionHeight},
                        {size.x, size.y - captionHeight}, symbol, size.y * 0.42f, kSymbolColor);
    glyph->SetAlignment(TextAnchor::MiddleCenter);
    Text* words = Label("Caption", face->transform(), {0, size.y * 0.06f}, {size.x, captionHeight},
                        caption, size.y * 0.17f, kCaptionColor);
    words->SetAlignment(TextAnchor::MiddleCenter);
    return button;
}

}  // namespace satchel::UiBuilder

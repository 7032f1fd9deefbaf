/*
 * Builds canvas widgets as game objects with a RectTransform, an optional Image or Text, and
 * children for rims and words. Box creates the object, so each widget starts from the same anchor,
 * pivot and size setup, which Stretch and EdgeRim then override. Fill and Label turn pointer hits
 * off; Panel and ButtonFace turn them back on for their face alone. Nothing is kept between calls.
 */
#include "src/game/WidgetKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace satchel::WidgetKit {

namespace {

// The face of a button: white, so that the state tints of its style show as they are.
Button* ButtonFace(const char* name, Transform* parent, const Spot& spot, const ButtonStyle& style,
                   std::function<void()> onClick) {
    Image* face = Fill(name, parent, spot, Color::white());
    // Fill leaves pointer hits off, as do the rim and the words, so the face is what receives the
    // presses.
    face->raycastTarget = true;
    Rim(face->transform(), spot.size, 2.0f, UiTheme::buttonRim);
    auto* button = face->gameObject()->AddComponent<Button>();
    button->colors.normalColor = style.normal;
    button->colors.highlightedColor = style.highlighted;
    // Selected shares the normal tint, so a button that holds the selection looks like one at
    // rest.
    button->colors.selectedColor = style.normal;
    button->colors.pressedColor = style.pressed;
    button->colors.disabledColor = style.disabled;
    // An empty callback is not subscribed, since calling an empty std::function throws.
    if (onClick) button->onClick.Subscribe(*button, std::move(onClick));
    return button;
}

}  // namespace

RectTransform* Box(const char* name, Transform* parent, const Spot& spot) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(object->transform());
    // With both anchors on one point, the size delta is the widget's actual size. Using the same
    // point as pivot makes the offset a distance between matching corners: anchor (1, 1) with
    // offset (-40, -40) leaves 40 units free at the top and right.
    rect->SetAnchors(spot.anchor, spot.anchor);
    rect->SetPivot(spot.anchor);
    rect->SetSizeDelta(spot.size);
    rect->SetAnchoredPosition(spot.offset);
    return rect;
}

RectTransform* Stretch(const char* name, Transform* parent, float inset) {
    // The zero size is only a start: once the anchors span the parent, the two offsets set the
    // edges. An inset of 10 in a 300 by 200 parent gives 280 by 180.
    RectTransform* rect = Box(name, parent, {kBottomLeft, {}, {}});
    rect->SetAnchors(kBottomLeft, kTopRight);
    rect->SetOffsetMin({inset, inset});
    rect->SetOffsetMax({-inset, -inset});
    return rect;
}

Image* Fill(const char* name, Transform* parent, const Spot& spot, Color color) {
    auto* image = Box(name, parent, spot)->gameObject()->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

void Rim(Transform* parent, Vec2 size, float width, Color color) {
    Transform* rim = Box("Rim", parent, At({}, size));
    Fill("Bottom", rim, At({0, 0}, {size.x, width}), color);
    Fill("Top", rim, At({0, size.y - width}, {size.x, width}), color);
    // The side bars fit between the bottom and top bars, so a translucent colour is not painted
    // twice in the corners. For a size of 200 by 100 and a width of 3 they start at height 3 and
    // are 94 high.
    Fill("Left", rim, At({0, width}, {width, size.y - 2 * width}), color);
    Fill("Right", rim, At({size.x - width, width}, {width, size.y - 2 * width}), color);
}

void EdgeRim(Transform* parent, float width, Color color) {
    Transform* rim = Stretch("Rim", parent);
    auto bar = [&](const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin,
                   Vec2 offsetMax) {
        RectTransform* rect = Fill(name, rim, {}, color)->rectTransform();
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetOffsetMin(offsetMin);
        rect->SetOffsetMax(offsetMax);
    };
    bar("Bottom", kBottomLeft, kBottomRight, {0, 0}, {0, width});
    bar("Top", kTopLeft, kTopRight, {0, -width}, {0, 0});
    // The anchors span the whole left edge, so the offsets trim one bar width off each end and the
    // height follows the parent.
    bar("Left", kBottomLeft, kTopLeft, {0, width}, {width, -width});
    bar("Right", kBottomRight, kTopRight, {-width, width}, {0, -width});
}

Image* Panel(const char* name, Transform* parent, const Spot& spot) {
    Image* face = Fill(name, parent, spot, UiTheme::panel);
    face->raycastTarget = true;
    // This rim is built from the spot's size, so it does not follow a later resize of the panel;
    // EdgeRim does.
    Rim(face->transform(), spot.size, UiTheme::rimWidth, UiTheme::rim);
    return face;
}

Text* Label(const char* name, Transform* parent, const Spot& spot, const char* words,
            const TextStyle& style, TextAnchor alignment) {
    auto* label = Box(name, parent, spot)->gameObject()->AddComponent<Text>();
    label->SetText(words);
    label->SetFontSize(style.size);
    label->color = style.color;
    if (style.bold) label->SetFontStyle(Text::FontStyle::Bold);
    label->SetAlignment(alignment);
    label->raycastTarget = false;
    return label;
}

Text* Title(const char* name, Transform* parent, const Spot& spot, const char* words) {
    return Label(name, parent, spot, words, UiTheme::title);
}

Button* IconButton(const char* name, Transform* parent, const Spot& spot, const char* symbol,
                   const char* caption, const ButtonStyle& style, std::function<void()> onClick) {
    Button* button = ButtonFace(name, parent, spot, style, std::move(onClick));
    Transform* face = button->transform();
    // The caption's row sits 8% above the bottom and the symbol takes the rest. At a height of 150
    // the caption row is 40.5 high from 12 to 52.5, the symbol's area is the 97.5 above it, and
    // the symbol's text size is 63.
    const float captionHeight = UiTheme::caption.size * 1.35f;
    const float captionFloor = spot.size.y * 0.08f;
    TextStyle glyph{spot.size.y * UiTheme::symbolShare, style.words, false};
    TextStyle words{UiTheme::caption.size, style.words.WithAlpha(0.85f), false};
    float glyphFloor = captionFloor + captionHeight;
    Label("Symbol", face, At({0, glyphFloor}, {spot.size.x, spot.size.y - glyphFloor}), symbol,
          glyph, TextAnchor::MiddleCenter);
    Label("Caption", face, At({0, captionFloor}, {spot.size.x, captionHeight}), caption, words,
          TextAnchor::MiddleCenter);
    return button;
}

Button* TextButton(const char* name, Transform* parent, const Spot& spot, const char* words,
                   const ButtonStyle& style, std::function<void()> onClick, float wordsSize) {
    Button* button = ButtonFace(name, parent, spot, style, std::move(onClick));
    TextStyle look{wordsSize, style.words, true};
    Label("Label", button->transform(), At({}, spot.size), words, look, TextAnchor::MiddleCenter);
    return button;
}

}  // namespace satchel::WidgetKit

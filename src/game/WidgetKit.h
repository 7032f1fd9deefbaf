#pragma once
// The widget kit: every panel, button and label of the game is built by these functions in
// the look of UiTheme, so that all screens read as one game.

#include <functional>

#include "engine/math/Vec2.h"
#include "engine/ui/TextAnchor.h"
#include "src/game/UiTheme.h"

namespace satchel {

class Button;
class Image;
class RectTransform;
class Text;
class Transform;

/// Builders of canvas widgets, placed by `WidgetKit::Spot`s.
namespace WidgetKit {

/// Where a widget sits in its parent: `anchor` is a point of the parent's rectangle and of
/// the widget's own (fractions, 0..1), `offset` the distance between the two in canvas units.
/// A widget anchored at the parent's top-right corner stays there however wide the parent is.
struct Spot {
    Vec2 anchor;
    Vec2 offset;
    Vec2 size;
};

/// Anchors of the parent's corners and edge middles.
inline constexpr Vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr Vec2 kBottomRight{1.0f, 0.0f};
inline constexpr Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kTopRight{1.0f, 1.0f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};

/// A spot by its bottom-left corner, measured from the parent's bottom-left corner.
constexpr Spot At(Vec2 corner, Vec2 size) {
    return {kBottomLeft, corner, size};
}

/// A bare rectangle at a spot.
RectTransform* Box(const char* name, Transform* parent, const Spot& spot);
/// A bare rectangle covering its parent, `inset` in from every edge.
RectTransform* Stretch(const char* name, Transform* parent, float inset = 0.0f);
/// A rectangle of colour that lets the pointer through.
Image* Fill(const char* name, Transform* parent, const Spot& spot, Color color);
/// A rim of four bars just inside a rectangle's edges; lets the pointer through.
void Rim(Transform* parent, Vec2 size, float width, Color color);
/// A rim of four bars that stays on the parent's edges when the parent is resized (a panel
/// whose size follows its content); lets the pointer through.
void EdgeRim(Transform* parent, float width, Color color);
/// An opaque panel with a brass rim. It catches the pointer, so nothing under it is pressed.
Image* Panel(const char* name, Transform* parent, const Spot& spot);
/// Text in a style, aligned in its rectangle; lets the pointer through.
Text* Label(const char* name, Transform* parent, const Spot& spot, const char* words,
            const TextStyle& style, TextAnchor alignment = TextAnchor::MiddleLeft);
/// A panel's or section's title, left-aligned.
Text* Title(const char* name, Transform* parent, const Spot& spot, const char* words);
/// A button with a large symbol above a caption, tinted by its style in each state; a
/// listener may be given now or subscribed later.
Button* IconButton(const char* name, Transform* parent, const Spot& spot, const char* symbol,
                   const char* caption, const ButtonStyle& style,
                   std::function<void()> onClick = {});
/// A button with one centred line of bold words.
Button* TextButton(const char* name, Transform* parent, const Spot& spot, const char* words,
                   const ButtonStyle& style, std::function<void()> onClick = {},
                   float wordsSize = UiTheme::label.size);

}  // namespace WidgetKit

}  // namespace satchel

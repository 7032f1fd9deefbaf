#pragma once
// Small helpers that scene builders use to lay out canvas objects in virtual-screen units.

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace satchel {

class Button;
class Image;
class RectTransform;
class Text;
class Transform;

/// Builds UI objects placed by their bottom-left corner relative to the parent's bottom-left.
namespace UiBuilder {

/// A bare rectangle.
RectTransform* Box(const char* name, Transform* parent, Vec2 corner, Vec2 size);
/// A rectangle filled with a colour that lets the pointer through.
Image* Fill(const char* name, Transform* parent, Vec2 corner, Vec2 size, Color color);
/// A text that lets the pointer through.
Text* Label(const char* name, Transform* parent, Vec2 corner, Vec2 size, const char* words,
            float fontSize, Color color);
/// A one-pixel-style frame of four bars around a rectangle.
void Frame(const char* name, Transform* parent, Vec2 corner, Vec2 size, float edge, Color color);
/// A button: a face of `faceColor` with a centred symbol above a small caption.
Button* SymbolButton(const char* name, Transform* parent, Vec2 corner, Vec2 size,
                     const char* symbol, const char* caption, Color faceColor,
                     std::function<void()> onClick);

}  // namespace UiBuilder

}  // namespace satchel

#pragma once
// A label on the canvas: UTF-8 rich text laid out in its rectangle.

#include <string>
#include <utility>

#include "engine/math/Vec2.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace satchel {

/// Text drawn in its rectangle. Rich-text tags (color, b, i, size) style it and are not
/// drawn; lines wrap at the rectangle's width (Chinese between any two characters) unless
/// wrapping is off. Its preferred size (for layout groups and content-size fitters) is the
/// widest line unwrapped, and the height of all lines wrapped at the current width.
class Text : public Graphic, public ILayoutElement {
public:
    /// Bold and italic for the whole text.
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    /// Size of characters without a size tag, in canvas units.
    float fontSize() const { return fontSize_; }
    void SetFontSize(float value);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor value);
    /// Whether lines wrap at the rectangle's width.
    bool wrap() const { return wrap_; }
    void SetWrap(bool value);
    /// Whether lines below the rectangle are drawn.
    text::VerticalOverflow verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(text::VerticalOverflow value);
    /// Multiplies the distance between lines.
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float value);
    /// Whether tags are read (otherwise shown as they stand).
    bool richText() const { return richText_; }
    void SetRichText(bool value);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle value);

    /// The glyphs and lines in the rectangle: positions from its top-left corner, y down;
    /// glyphs without a colour tag carry `color`.
    const text::TextLayout& layout() const;
    /// A point of the layout (from the top-left corner, y down) in the rectangle's local space.
    Vec2 LayoutPointToLocal(Vec2 layoutPoint) const;
    /// The width of the widest line when only line breaks end lines.
    float preferredWidth() const;
    /// The height of all lines wrapped at the rectangle's current width.
    float preferredHeight() const;

    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }
    float LayoutMinSize(RectTransform::Axis /*axis*/) const override { return 0.0f; }
    float LayoutPreferredSize(RectTransform::Axis axis) const override;
    float LayoutFlexibleSize(RectTransform::Axis /*axis*/) const override { return -1.0f; }

private:
    text::TextSettings Settings(Vec2 box) const;
    Vec2 BoxSize() const;
    // Stores a setting; when it differs, forgets the cached measurements and asks the layout
    // around the text to rebuild.
    template <class T>
    void Update(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        ++version_;
        SetLayoutDirty();
    }
    void SetLayoutDirty();

    std::string text_;
    float fontSize_ = 14.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    text::VerticalOverflow verticalOverflow_ = text::VerticalOverflow::Truncate;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    FontStyle fontStyle_ = FontStyle::Normal;

    // Measurements are cached until the text, its settings, its box, its colour or the
    // fonts change.
    struct Cached {
        int version = -1;
        int fonts = -1;
        Vec2 box;
        Color color;
    };
    int version_ = 0;
    mutable Cached layoutKey_;
    mutable text::TextLayout layout_;
    mutable Cached widthKey_;
    mutable float preferredWidth_ = 0.0f;
    mutable Cached heightKey_;
    mutable float preferredHeight_ = 0.0f;
};

}  // namespace satchel

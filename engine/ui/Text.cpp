/*
 * Lays out a string in its rectangle and keeps the layout, the preferred width and the preferred
 * height, each with a key of what it was computed from. The setters go through Update, which
 * raises version_ and marks the surrounding layout for a rebuild only when the setting differs.
 * Nothing is measured at that point: each getter compares its key when asked and recomputes if it
 * is stale. Colour does not raise the version; only the layout's key holds it, with alpha forced
 * to 1.
 */
#include "engine/ui/Text.h"

#include "engine/text/TextLayouter.h"
#include "engine/ui/CanvasFonts.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace satchel {

namespace {

text::Color ToTextColor(Color c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

void Text::SetLayoutDirty() {
    if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void Text::SetText(std::string value) {
    Update(text_, std::move(value));
}
void Text::SetFontSize(float value) {
    Update(fontSize_, value);
}
void Text::SetAlignment(TextAnchor value) {
    Update(alignment_, value);
}
void Text::SetWrap(bool value) {
    Update(wrap_, value);
}
void Text::SetVerticalOverflow(text::VerticalOverflow value) {
    Update(verticalOverflow_, value);
}
void Text::SetLineSpacing(float value) {
    Update(lineSpacing_, value);
}
void Text::SetRichText(bool value) {
    Update(richText_, value);
}
void Text::SetFontStyle(FontStyle value) {
    Update(fontStyle_, value);
}

Vec2 Text::BoxSize() const {
    RectTransform* rect = rectTransform();
    return rect ? rect->rect().size() : Vec2::zero();
}

text::TextSettings Text::Settings(Vec2 box) const {
    text::TextSettings settings;
    settings.fontSize = fontSize_;
    settings.width = box.x;
    settings.height = box.y;
    settings.wrap = wrap_;
    settings.verticalOverflow = verticalOverflow_;
    settings.lineSpacing = lineSpacing_;
    settings.alignment = alignment_;
    settings.richText = richText_;
    // Opaque here: the text's alpha is applied when it is drawn, to tagged colours as well,
    // so fading a text fades all of it and needs no new layout.
    settings.color = ToTextColor(color.WithAlpha(1.0f));
    settings.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    settings.italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    return settings;
}

// The reference is to the cached member, which the next stale call overwrites, so don't hold on to
// its contents across a change of text, box or fonts.
const text::TextLayout& Text::layout() const {
    const text::FontSet& fonts = CanvasFonts::Get();
    Cached key{version_, CanvasFonts::generation(), BoxSize(), color.WithAlpha(1.0f)};
    if (key.version != layoutKey_.version || key.fonts != layoutKey_.fonts ||
        key.box != layoutKey_.box || !(key.color == layoutKey_.color)) {
        layout_ = text::TextLayouter(fonts).Layout(text_, Settings(key.box));
        layoutKey_ = key;
    }
    return layout_;
}

Vec2 Text::LayoutPointToLocal(Vec2 layoutPoint) const {
    RectTransform* rect = rectTransform();
    Rect box = rect ? rect->rect() : Rect{};
    // Flips y, as the layout counts down from the top and the rectangle up from its bottom. In a
    // box with y = -20 and height 40, a layout y of 10 becomes 10, and 35 becomes -15.
    return {box.x + layoutPoint.x, box.y + box.height - layoutPoint.y};
}

float Text::preferredWidth() const {
    const text::FontSet& fonts = CanvasFonts::Get();
    int generation = CanvasFonts::generation();
    // The box is not compared because this width is measured without wrapping. Default keys hold
    // version -1 while version_ starts at 0, so the first call measures.
    if (widthKey_.version != version_ || widthKey_.fonts != generation) {
        preferredWidth_ = text::TextLayouter(fonts).PreferredWidth(text_, Settings(BoxSize()));
        widthKey_ = {version_, generation, {}, {}};
    }
    return preferredWidth_;
}

float Text::preferredHeight() const {
    const text::FontSet& fonts = CanvasFonts::Get();
    int generation = CanvasFonts::generation();
    Vec2 box = BoxSize();
    if (heightKey_.version != version_ || heightKey_.fonts != generation ||
        heightKey_.box.x != box.x) {
        preferredHeight_ = text::TextLayouter(fonts).PreferredHeight(text_, Settings(box));
        heightKey_ = {version_, generation, box, {}};
    }
    return preferredHeight_;
}

float Text::LayoutPreferredSize(RectTransform::Axis axis) const {
    // The height depends on the current width, so a layout pass has to settle the width before it
    // asks for the height.
    return axis == RectTransform::Axis::Horizontal ? preferredWidth() : preferredHeight();
}

}  // namespace satchel

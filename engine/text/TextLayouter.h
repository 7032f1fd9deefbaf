#pragma once
// Lays rich text out in wrapped lines inside a box.

#include <string_view>

#include "engine/text/TextLayout.h"
#include "engine/text/TextSettings.h"

namespace satchel::text {

class FontSet;

/// Breaks a text into lines that fit its box and places every character. Works from font
/// metrics alone (no pixels), so the UI can lay out headless. The font set must outlive it.
class TextLayouter {
public:
    /// A layouter measuring with `fonts`.
    explicit TextLayouter(const FontSet& fonts) : fonts_(fonts) {}

    /// The lines and glyphs of `text` in the box of `settings`.
    TextLayout Layout(std::string_view text, const TextSettings& settings) const;
    /// The width of the widest line when only line breaks end lines.
    float PreferredWidth(std::string_view text, const TextSettings& settings) const;
    /// The height of every line, wrapped at the box's width when wrapping is on.
    float PreferredHeight(std::string_view text, const TextSettings& settings) const;

private:
    const FontSet& fonts_;
};

}  // namespace satchel::text

/*
 * Finds where a label would wrap a text and writes those places into it as line breaks. For lays
 * the whole text out in the label, WrappedLineStarts keeps the lines that began by wrapping, and
 * InsertBreaks puts a break before each of them. All of them count visible characters, leaving out
 * tags and taking a multi-byte character as one, so their counts must agree with the layout's
 * glyph indices.
 */
#include "src/dialogue/PreWrappedLine.h"

#include "engine/text/RichTextTokenizer.h"
#include "engine/ui/Text.h"

namespace satchel {

namespace {

bool StartsCodePoint(char byte) {
    // UTF-8 continuation bytes have 10 as their top two bits. Of the bytes E5 A5 BD, which form
    // one character, only E5 counts.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The visible index of the first glyph of every line after the first that the layout
// wrapped (a line after a written line break already starts on its own).
std::vector<int> WrappedLineStarts(const text::TextLayout& layout, const std::string& visible) {
    std::vector<int> starts;
    for (std::size_t line = 1; line < layout.lines.size(); ++line) {
        const text::TextLine& shown = layout.lines[line];
        // An empty line has no first glyph to look up.
        if (shown.glyphCount == 0) continue;
        int index = layout.glyphs[static_cast<std::size_t>(shown.firstGlyph)].index;
        // For "ab\ncd" the second line starts at index 3 and position 2 holds the written break,
        // so no second break is added.
        if (index > 0 && static_cast<std::size_t>(index) <= visible.size() &&
            visible[static_cast<std::size_t>(index) - 1] == '\n')
            continue;
        starts.push_back(index);
    }
    return starts;
}

// One byte per visible character: '\n' where the text breaks, anything else elsewhere.
std::string VisibleBreaks(std::string_view richText) {
    std::string visible;
    for (const text::RichTextToken& token : text::RichTextTokenizer::Tokenize(richText)) {
        if (token.kind != text::RichTextToken::Kind::Text) continue;
        for (char byte : token.source) {
            if (StartsCodePoint(byte)) visible.push_back(byte == '\n' ? '\n' : 'x');
        }
    }
    return visible;
}

}  // namespace

std::string PreWrappedLine::For(Text& label, const std::string& richText) {
    // Replaces the label's text in order to measure it; the caller must set the text it wants
    // afterwards.
    label.SetText(richText);
    std::vector<int> starts = WrappedLineStarts(label.layout(), VisibleBreaks(richText));
    return InsertBreaks(richText, starts);
}

std::string PreWrappedLine::InsertBreaks(std::string_view richText,
                                         const std::vector<int>& lineStarts) {
    std::string out;
    out.reserve(richText.size() + lineStarts.size());
    auto next = lineStarts.begin();
    int visibleIndex = 0;
    for (const text::RichTextToken& token : text::RichTextTokenizer::Tokenize(richText)) {
        if (token.kind != text::RichTextToken::Kind::Text) {
            // Tags are copied without being counted, so a break lands between an opening tag and
            // the character after it.
            out += token.source;
            continue;
        }
        for (char byte : token.source) {
            if (StartsCodePoint(byte)) {
                // The starts are used up in one forward pass, hence their ascending order:
                // "abcdef" with 2 and 4 becomes "ab\ncd\nef".
                if (next != lineStarts.end() && *next == visibleIndex) {
                    out.push_back('\n');
                    ++next;
                }
                // Inserted breaks are not counted, because the starts refer to the text as it came
                // in.
                ++visibleIndex;
            }
            out.push_back(byte);
        }
    }
    return out;
}

}  // namespace satchel

/*
 * Lays text out in stages: the string becomes styled characters, each is measured with its font,
 * the measured list is cut into line ranges, and the ranges are placed and then aligned in the
 * box. The stages refer to the measured list by index, so its order and length stay fixed once it
 * is built. Alignment comes last because it needs the finished line widths and the total height.
 * The preferred sizes run the same stages with some limits of the box switched off.
 */
#include "engine/text/TextLayouter.h"

#include <algorithm>
#include <vector>

#include "engine/text/FontSet.h"
#include "engine/text/LineBreakRules.h"
#include "engine/text/RichText.h"

namespace satchel::text {

namespace {

// Lets a line that fits up to float rounding still count as fitting.
constexpr float kFitSlack = 1e-3f;

// A character with its font and horizontal measures in layout units.
struct Measured {
    StyledChar styled;
    // Stays 0, like the advance and kerning, for invisible characters, which are never looked up
    // in the font set.
    int font = 0;
    float advance = 0.0f;
    // Kerning against the character before it.
    float kerning = 0.0f;
};

// Characters [begin, end) of the measured text that form one line.
struct LineRange {
    size_t begin = 0;
    size_t end = 0;
};

bool EndsLine(char32_t c) {
    return c == U'\n';
}
bool IsInvisible(char32_t c) {
    return c == U'\n' || c == U'\r';
}
char32_t Drawn(char32_t c) {
    return c == U'\t' ? U' ' : c;
}

// Size, bold and italic decide whether two characters may be kerned. Colour is left out, so a
// colour change inside a word does not alter its spacing.
bool SameRun(const StyledChar& before, const StyledChar& after) {
    return before.style.size == after.style.size && before.style.bold == after.style.bold &&
           before.style.italic == after.style.italic;
}

// Measures one character; `before` is the character before it on the same text, if any.
Measured MeasureOne(const StyledChar& styled, const Measured* before, const FontSet& fonts) {
    Measured m{styled};
    // The tab is replaced before measuring, so that the later stages break, measure and draw it as
    // a space.
    m.styled.codepoint = Drawn(styled.codepoint);
    if (IsInvisible(m.styled.codepoint)) return m;
    const TextStyle& style = styled.style;
    m.font = fonts.FontFor(m.styled.codepoint);
    m.advance = fonts.Advance(m.font, m.styled.codepoint, style.bold, style.italic) * style.size;
    if (before && before->font == m.font && SameRun(before->styled, styled)) {
        const char32_t left = before->styled.codepoint;
        m.kerning =
            fonts.Kerning(m.font, left, m.styled.codepoint, style.bold, style.italic) * style.size;
    }
    return m;
}

std::vector<Measured> Measure(const std::vector<StyledChar>& chars, const FontSet& fonts) {
    std::vector<Measured> measured;
    measured.reserve(chars.size());
    for (const StyledChar& styled : chars) {
        // The pointer is used only within MeasureOne, before push_back changes the list. It refers
        // to the converted character, so a tab to the left is kerned as a space.
        const Measured* before = measured.empty() ? nullptr : &measured.back();
        measured.push_back(MeasureOne(styled, before, fonts));
    }
    return measured;
}

// The step from the pen position before character i to the one after it.
float Step(const std::vector<Measured>& text, size_t i, size_t lineStart) {
    // The first character of a line has no neighbour on its left there, so its kerning is dropped.
    // PlaceLine follows the same rule, which keeps fitted and placed widths in agreement.
    return text[i].advance + (i > lineStart ? text[i].kerning : 0.0f);
}

// Where the line starting at `lineStart` must end to fit `width`; `end` when it all fits.
size_t FitLine(const std::vector<Measured>& text, size_t lineStart, size_t end, float width) {
    // A value equal to lineStart means that no break has been found yet.
    size_t lastBreak = lineStart;
    float pen = 0.0f;
    for (size_t i = lineStart; i < end; ++i) {
        const char32_t c = text[i].styled.codepoint;
        if (i > lineStart && LineBreakRules::CanBreakBetween(text[i - 1].styled.codepoint, c)) {
            lastBreak = i;
        }
        const float step = Step(text, i, lineStart);
        const bool overflows = pen + step > width + kFitSlack;
        // Spaces may hang past the edge, and the first character is accepted however wide it is,
        // so a line never ends empty here. With width 30 and advances of 10, "abcd" without an
        // allowed break is cut before "d", as 40 exceeds 30.
        if (overflows && i > lineStart && !LineBreakRules::IsSpace(c)) {
            return lastBreak > lineStart ? lastBreak : i;
        }
        pen += step;
    }
    return end;
}

void BreakParagraph(const std::vector<Measured>& text, LineRange paragraph,
                    const TextSettings& settings, std::vector<LineRange>& lines) {
    size_t lineStart = paragraph.begin;
    // The body runs at least once, so an empty paragraph still yields a line and blank lines keep
    // their height. For other paragraphs FitLine returns an end past lineStart, which lets the
    // loop finish.
    do {
        const size_t lineEnd =
            settings.wrap ? FitLine(text, lineStart, paragraph.end, settings.width) : paragraph.end;
        lines.push_back({lineStart, lineEnd});
        lineStart = lineEnd;
    } while (lineStart < paragraph.end);
}

std::vector<LineRange> BreakLines(const std::vector<Measured>& text, const TextSettings& settings) {
    std::vector<LineRange> lines;
    if (text.empty()) return lines;
    size_t begin = 0;
    // Going one step past the last character closes the final paragraph. The line break itself
    // belongs to no range: "a\n" gives [0, 1) and the empty range [2, 2).
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || EndsLine(text[i].styled.codepoint)) {
            BreakParagraph(text, {begin, i}, settings, lines);
            begin = i + 1;
        }
    }
    return lines;
}

// Spaces count towards the size, so a line of large spaces is tall. The fallback serves lines with
// nothing visible, which would otherwise have no height.
float LargestSize(const std::vector<Measured>& text, LineRange range, float fallback) {
    float largest = 0.0f;
    for (size_t i = range.begin; i < range.end; ++i) {
        if (!IsInvisible(text[i].styled.codepoint)) {
            largest = std::max(largest, text[i].styled.style.size);
        }
    }
    return largest > 0.0f ? largest : fallback;
}

// The index is the place in the measured list, where line breaks and carriage returns count too,
// so it can differ from the glyph's own index.
PositionedGlyph Positioned(const Measured& m, size_t index, float x, float baseline) {
    const TextStyle& style = m.styled.style;
    return {m.styled.codepoint, m.font,      x,          baseline,     style.size,
            m.advance,          style.color, style.bold, style.italic, static_cast<int>(index)};
}

// Puts the glyphs of one line on its baseline, from x = 0; returns the line's width.
float PlaceLine(const std::vector<Measured>& text, LineRange range, float baseline,
                std::vector<PositionedGlyph>& glyphs) {
    float pen = 0.0f;
    float width = 0.0f;
    for (size_t i = range.begin; i < range.end; ++i) {
        const Measured& m = text[i];
        if (IsInvisible(m.styled.codepoint)) continue;
        if (i > range.begin) pen += m.kerning;
        glyphs.push_back(Positioned(m, i, pen, baseline));
        pen += m.advance;
        // Trailing spaces get glyphs but do not widen the line: "ab " with advances of 10 moves
        // the pen to 30 and returns 20.
        if (!LineBreakRules::IsSpace(m.styled.codepoint)) width = pen;
    }
    return width;
}

// The alignment's share of the free space: 0 left/upper, 0.5 center/middle, 1 right/lower.
float HorizontalShare(TextAlignment alignment) {
    // Relies on the enum listing left, center, right within each row. MiddleRight is 5, so the
    // column is 5 % 3 = 2 and the share 1, while its row is 5 / 3 = 1 and the vertical share 0.5.
    return (static_cast<int>(alignment) % 3) * 0.5f;
}
float VerticalShare(TextAlignment alignment) {
    const int row = static_cast<int>(alignment) / 3;  // of the 3 × 3 alignments
    return static_cast<float>(row) * 0.5f;
}

// The free space may be negative: a text 50 high in a box of 30, set to the middle, moves up by 10
// and sticks out equally on both sides. The offsets are added to the positions, so this must run
// once per layout.
void Align(TextLayout& layout, const TextSettings& settings) {
    const float dy = (settings.height - layout.height) * VerticalShare(settings.alignment);
    const float across = HorizontalShare(settings.alignment);
    for (TextLine& line : layout.lines) {
        line.x = (settings.width - line.width) * across;
        line.top += dy;
        line.baseline += dy;
        for (int g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
            layout.glyphs[g].x += line.x;
            layout.glyphs[g].y += dy;
        }
    }
}

TextLayout Place(const std::vector<Measured>& text, const std::vector<LineRange>& ranges,
                 const TextSettings& settings, const FontLineMetrics& metrics) {
    TextLayout layout;
    const bool truncate = settings.verticalOverflow == VerticalOverflow::Truncate;
    float top = 0.0f;
    for (const LineRange& range : ranges) {
        const float size = LargestSize(text, range, settings.fontSize);
        const float height = size * metrics.lineHeight;
        // The first line that does not fit ends the loop, even if a later, smaller one would. When
        // the very first line is too tall, the layout stays empty.
        if (truncate && top + height > settings.height + kFitSlack) break;
        TextLine line;
        line.firstGlyph = static_cast<int>(layout.glyphs.size());
        line.top = top;
        line.baseline = top + size * metrics.ascender;
        line.height = height;
        line.width = PlaceLine(text, range, line.baseline, layout.glyphs);
        line.glyphCount = static_cast<int>(layout.glyphs.size()) - line.firstGlyph;
        layout.lines.push_back(line);
        layout.width = std::max(layout.width, line.width);
        layout.height = top + height;
        top += height * settings.lineSpacing;
    }
    Align(layout, settings);
    return layout;
}

}  // namespace

TextLayout TextLayouter::Layout(std::string_view text, const TextSettings& settings) const {
    const TextStyle base{settings.color, settings.fontSize, settings.bold, settings.italic};
    const std::vector<StyledChar> chars =
        settings.richText ? RichText::Parse(text, base) : RichText::Plain(text, base);
    const std::vector<Measured> measured = Measure(chars, fonts_);
    return Place(measured, BreakLines(measured, settings), settings, fonts_.LineMetrics());
}

float TextLayouter::PreferredWidth(std::string_view text, const TextSettings& settings) const {
    TextSettings unwrapped = settings;
    unwrapped.wrap = false;
    // Lines dropped at the bottom edge would not count towards the widest one, so truncation is
    // off as well.
    unwrapped.verticalOverflow = VerticalOverflow::Overflow;
    return Layout(text, unwrapped).width;
}

float TextLayouter::PreferredHeight(std::string_view text, const TextSettings& settings) const {
    TextSettings untruncated = settings;
    untruncated.verticalOverflow = VerticalOverflow::Overflow;
    return Layout(text, untruncated).height;
}

}  // namespace satchel::text

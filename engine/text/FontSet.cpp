/*
 * Loads fonts through FreeType and answers, for a character, which font draws it, how wide it is
 * and what its bitmap looks like. Discover asks FontLocator for sources, and the constructor
 * passes them to Load one by one, gathering failures into error_. The index from FontFor is what
 * Advance, Kerning and Render expect; those three go through Resolve, so they agree on the face,
 * the glyph and the synthetic styling.
 */
#include "engine/text/FontSet.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <utility>

#include "engine/text/FontLocator.h"

namespace satchel::text {

namespace {

// Joins problems with "; ": adding "b" to "a" gives "a; b", while an empty problem changes
// nothing.
void AddProblem(std::string& line, const std::string& problem) {
    if (problem.empty()) return;
    line += (line.empty() ? "" : "; ") + problem;
}

}  // namespace

void FontSet::LibraryDeleter::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

FontSet::FontSet() {
    FT_Library library = nullptr;
    // Zero means success in FreeType; on failure library_ stays null, which the public constructor
    // checks before loading.
    if (FT_Init_FreeType(&library) == 0) {
        library_.reset(library);
    } else {
        error_ = "FreeType could not start, so no font can be loaded";
    }
}

FontSet::FontSet(const std::vector<FontSource>& sources) : FontSet() {
    if (!library_) return;
    std::vector<std::string> problems;
    for (const FontSource& source : sources) Load(source, problems);
    for (const std::string& problem : problems) AddProblem(error_, problem);
}

FontSet FontSet::Discover(const FontRequest& request) {
    const FontLocator::Result found = FontLocator::Locate(request);
    FontSet fonts(found.sources);
    std::string error = found.error;
    AddProblem(error, fonts.error_);
    fonts.error_ = std::move(error);
    return fonts;
}

FontSet::FontSet(FontSet&&) noexcept = default;
FontSet& FontSet::operator=(FontSet&&) noexcept = default;
// Members are destroyed in reverse order of declaration, so families_ goes while library_ still
// exists.
FontSet::~FontSet() = default;

void FontSet::Load(const FontSource& source, std::vector<std::string>& problems) {
    std::string problem;
    auto regular = FontFace::Open(library_.get(), source.regular, problem);
    // Without a regular face there is nothing to synthesize styles from, so the whole source is
    // skipped.
    if (!regular) {
        problems.push_back(problem);
        return;
    }
    // The reference stays valid because nothing else is added to families_ during this call.
    FontFamily& family = families_.emplace_back(std::move(regular));
    const auto addStyle = [&](const std::optional<FontFile>& file, bool bold, bool italic) {
        if (!file) return;
        if (auto face = FontFace::Open(library_.get(), *file, problem)) {
            family.AddStyledFace(bold, italic, std::move(face));
        } else {
            problems.push_back(problem);
        }
    };
    addStyle(source.bold, true, false);
    addStyle(source.italic, false, true);
    addStyle(source.boldItalic, true, true);
}

int FontSet::FontFor(char32_t codepoint) const {
    for (int font = 0; font < FontCount(); ++font) {
        // Glyph index 0 is the missing-glyph box, so any other value means the face has the
        // character.
        if (families_[font].Regular().GlyphIndex(codepoint) != 0) return font;
    }
    return families_.empty() ? -1 : 0;
}

FontLineMetrics FontSet::LineMetrics() const {
    return families_.empty() ? FontLineMetrics{} : families_.front().Regular().LineMetrics();
}

// Indexes families_ unchecked, so callers test Valid(font) first.
FontSet::Resolved FontSet::Resolve(int font, char32_t codepoint, bool bold, bool italic) const {
    const FontFamily& family = families_[font];
    const FontFamily::Choice choice = family.Pick(bold, italic);
    const uint32_t glyph = choice.face->GlyphIndex(codepoint);
    if (glyph != 0 || choice.face == &family.Regular()) return {choice, glyph};
    // The styled face lacks this character: synthesize it from the regular face.
    return {{&family.Regular(), bold, italic}, family.Regular().GlyphIndex(codepoint)};
}

float FontSet::Advance(int font, char32_t codepoint, bool bold, bool italic) const {
    if (!Valid(font)) return kNoFontAdvance;
    const Resolved resolved = Resolve(font, codepoint, bold, italic);
    const float extra = resolved.choice.embolden ? FontFace::kEmboldenEm : 0.0f;
    return resolved.choice.face->Advance(resolved.glyph) + extra;
}

float FontSet::Kerning(int font, char32_t left, char32_t right, bool bold, bool italic) const {
    if (!Valid(font)) return 0.0f;
    const Resolved first = Resolve(font, left, bold, italic);
    const Resolved second = Resolve(font, right, bold, italic);
    // Glyph indices only have meaning within one face, so a pair split between a styled face and
    // its regular fallback gets no kerning.
    if (first.choice.face != second.choice.face) return 0.0f;
    return first.choice.face->Kerning(first.glyph, second.glyph);
}

GlyphBitmap FontSet::Render(int font, char32_t codepoint, int pixelSize, bool bold,
                            bool italic) const {
    if (!Valid(font)) return {};
    const Resolved resolved = Resolve(font, codepoint, bold, italic);
    return resolved.choice.face->Render(resolved.glyph, pixelSize, resolved.choice.embolden,
                                        resolved.choice.slant);
}

}  // namespace satchel::text

#pragma once
// The fonts text is measured and drawn with: a primary font and per-glyph fallbacks.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/FontFamily.h"
#include "engine/text/FontLineMetrics.h"
#include "engine/text/FontRequest.h"
#include "engine/text/FontSource.h"
#include "engine/text/GlyphBitmap.h"

struct FT_LibraryRec_;

namespace satchel::text {

/// Loaded fonts, the first one primary. A character is drawn with the first font that has
/// it. Metrics are in em, so layout multiplies them by a size in any unit it likes. With no
/// font at all every call still answers (a fixed advance, empty bitmaps).
class FontSet {
public:
    /// Advance, in em, of a character when there is no font at all.
    static constexpr float kNoFontAdvance = 0.5f;

    /// Loads the given fonts; a file that cannot be read is left out and named in Error().
    explicit FontSet(const std::vector<FontSource>& sources);
    /// Finds the fonts of `request` through fontconfig and loads them.
    static FontSet Discover(const FontRequest& request);
    FontSet(FontSet&&) noexcept;
    FontSet& operator=(FontSet&&) noexcept;
    ~FontSet();

    /// One line for the caller to log about fonts that are missing or broken; empty if none.
    const std::string& Error() const { return error_; }
    /// How many fonts loaded.
    int FontCount() const { return static_cast<int>(families_.size()); }
    /// A loaded font; `index` is in [0, FontCount()).
    const FontFamily& Font(int index) const { return families_[index]; }
    /// The font that draws a character: the first that has it, else 0 (whose missing-glyph
    /// box is drawn); -1 when no font loaded.
    int FontFor(char32_t codepoint) const;
    /// The primary font's line metrics (defaults when no font loaded).
    FontLineMetrics LineMetrics() const;
    /// Advance of a character drawn with `font`, synthetic bold included.
    float Advance(int font, char32_t codepoint, bool bold, bool italic) const;
    /// Kerning between two characters drawn with `font`.
    float Kerning(int font, char32_t left, char32_t right, bool bold, bool italic) const;
    /// The coverage bitmap of a character drawn with `font` at `pixelSize` pixels per em.
    GlyphBitmap Render(int font, char32_t codepoint, int pixelSize, bool bold, bool italic) const;

private:
    struct LibraryDeleter {
        void operator()(FT_LibraryRec_* library) const;
    };
    // The face, glyph and synthesis that draw a character in a style.
    struct Resolved {
        FontFamily::Choice choice;
        uint32_t glyph = 0;
    };

    FontSet();
    void Load(const FontSource& source, std::vector<std::string>& problems);
    Resolved Resolve(int font, char32_t codepoint, bool bold, bool italic) const;
    bool Valid(int font) const { return font >= 0 && font < FontCount(); }

    std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library_;
    std::vector<FontFamily> families_;
    std::string error_;
};

}  // namespace satchel::text

#pragma once
// The fonts canvas text is laid out with.

namespace satchel {

namespace text {
class FontSet;
}

/// The one font set of the canvas. The program hands over the set it also draws with; when
/// it does not (tests, headless runs), the system's fonts are found on first use.
class CanvasFonts {
public:
    /// Lays canvas text out with `fonts` from now on; they must outlive their use.
    static void Use(const text::FontSet& fonts);
    /// The font set in use.
    static const text::FontSet& Get();
    /// Changes whenever the font set changes, so cached layouts can tell they are stale.
    static int generation();
};

}  // namespace satchel

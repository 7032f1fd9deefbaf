#pragma once
// One font of a font set with whichever styled faces it really has.

#include <array>
#include <cstddef>
#include <memory>

#include "engine/text/FontFace.h"

namespace satchel::text {

/// A regular face and its optional bold, italic and bold-italic faces.
class FontFamily {
public:
    /// The face that draws a style and what must be synthesized on top of it.
    struct Choice {
        FontFace* face = nullptr;
        bool embolden = false;
        bool slant = false;
    };

    /// A family of one regular face.
    explicit FontFamily(std::unique_ptr<FontFace> regular);

    /// Adds the font's own face for a style (bold, italic or both).
    void AddStyledFace(bool bold, bool italic, std::unique_ptr<FontFace> face);
    /// The regular face: coverage, line metrics and kerning come from it.
    FontFace& Regular() const { return *faces_[0]; }
    /// The face for a style: the font's own when it has one, else a near one to synthesize from.
    Choice Pick(bool bold, bool italic) const;

private:
    static size_t Slot(bool bold, bool italic) { return (bold ? 2 : 0) + (italic ? 1 : 0); }

    std::array<std::unique_ptr<FontFace>, 4> faces_;
};

}  // namespace satchel::text

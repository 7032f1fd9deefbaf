/*
 * Keeps up to four faces in slots numbered by style: 0 regular, 1 italic, 2 bold, 3 both.
 */
#include "engine/text/FontFamily.h"

#include <utility>

namespace satchel::text {

FontFamily::FontFamily(std::unique_ptr<FontFace> regular) {
    faces_[0] = std::move(regular);
}

void FontFamily::AddStyledFace(bool bold, bool italic, std::unique_ptr<FontFace> face) {
    faces_[Slot(bold, italic)] = std::move(face);
}

// Bold italic prefers a real bold face and slants it, then an italic face to embolden; other
// missing styles synthesize from the regular face.
FontFamily::Choice FontFamily::Pick(bool bold, bool italic) const {
    if (FontFace* exact = faces_[Slot(bold, italic)].get()) return {exact, false, false};
    if (bold && italic) {
        if (FontFace* boldFace = faces_[Slot(true, false)].get()) return {boldFace, false, true};
        if (FontFace* italicFace = faces_[Slot(false, true)].get())
            return {italicFace, true, false};
    }
    return {faces_[0].get(), bold, italic};
}

}  // namespace satchel::text

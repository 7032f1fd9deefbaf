#pragma once
// How one character of text looks.

#include "engine/text/Color.h"

namespace satchel::text {

/// The look of a character: colour, size in layout units, bold and italic.
struct TextStyle {
    Color color;
    float size = 14.0f;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace satchel::text

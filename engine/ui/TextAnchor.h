#pragma once
// Where something sits in a box: upper, middle or lower, then left, centre or right.

#include "engine/text/TextSettings.h"

namespace satchel {

/// The nine places in a box, for text alignment and for children of layout groups. The
/// same values as the text engine's alignment.
using TextAnchor = text::TextAlignment;

}  // namespace satchel

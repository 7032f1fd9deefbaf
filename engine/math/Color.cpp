/*
 * Blends every channel, alpha included; halfway from 0.2 to 0.6 gives 0.4.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

namespace satchel {

Color Color::Lerp(Color from, Color to, float t) {
    t = Mathf::Clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

}  // namespace satchel

/*
 * Holds the one shared light settings object, built on first use.
 */
#include "engine/render/RenderSettings.h"

namespace satchel {

RenderSettings& RenderSettings::current() {
    static RenderSettings settings;
    return settings;
}

}  // namespace satchel

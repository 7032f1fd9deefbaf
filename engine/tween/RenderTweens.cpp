/*
 * Builds tweens that animate a renderer's material through a getter and a setter. The lambdas
 * capture the raw renderer pointer, so each tween also names the renderer as its target, tying its
 * life to it. They ask for the material on each call instead of keeping a reference to it.
 */
#include "engine/tween/RenderTweens.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TargetCheck.h"
#include "engine/tween/Tweens.h"

namespace satchel {

Tween RenderTweens::MaterialColor(MeshRenderer* renderer, Color to, float duration) {
    if (TargetCheck::Missing(renderer, "MaterialColor", "renderer")) return {};
    return Tweens::To([renderer] { return renderer->material().color; },
                      [renderer](Color c) { renderer->material().color = c; }, to, duration)
        .SetTarget(renderer);
}

Tween RenderTweens::MaterialFade(MeshRenderer* renderer, float to, float duration) {
    if (TargetCheck::Missing(renderer, "MaterialFade", "renderer")) return {};
    return Tweens::To([renderer] { return renderer->material().color.a; },
                      [renderer](float a) { renderer->material().color.a = a; }, to, duration)
        .SetTarget(renderer);
}

Tween RenderTweens::TextureOffset(MeshRenderer* renderer, Vec2 to, float duration) {
    if (TargetCheck::Missing(renderer, "TextureOffset", "renderer")) return {};
    return Tweens::To([renderer] { return renderer->material().mainTextureOffset; },
                      [renderer](Vec2 offset) { renderer->material().mainTextureOffset = offset; },
                      to, duration)
        .SetTarget(renderer);
}

}  // namespace satchel

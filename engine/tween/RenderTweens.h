#pragma once
// Tweens of what the renderer draws: material colours and texture offsets.

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Tween.h"

namespace satchel {

class MeshRenderer;

/// Tweens of a mesh renderer's own material (MeshRenderer::material(), so no other object
/// that shared the material changes). The renderer is the target: Tweens::Kill(renderer)
/// stops them and they die with it. A missing renderer is an error line and an empty handle.
class RenderTweens {
public:
    /// Tints the material to a colour.
    static Tween MaterialColor(MeshRenderer* renderer, Color to, float duration);
    /// Fades the material's alpha.
    static Tween MaterialFade(MeshRenderer* renderer, float to, float duration);
    /// Slides the material's main texture offset; endless incremental loops scroll forever.
    static Tween TextureOffset(MeshRenderer* renderer, Vec2 to, float duration);
};

}  // namespace satchel

/*
 * Start sets up one endless texture tween, and nothing runs per frame.
 */
#include "src/props/ScrollingTire.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/RenderTweens.h"

namespace satchel {

void ScrollingTire::Start() {
    if (!meshRenderer) meshRenderer = GetComponent<MeshRenderer>();
    if (scrollSpeed <= 0) return;  // a tyre at rest
    constexpr float kLap = 10.0f;
    // At speed 5 a lap of 10 units takes 2 seconds; each lap continues from the last one's end.
    RenderTweens::TextureOffset(meshRenderer.get(), {-kLap, 0}, kLap / scrollSpeed)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
}

}  // namespace satchel

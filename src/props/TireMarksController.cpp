/*
 * Gives each track strip its own endless texture tween in Start. The list must be filled before
 * then, because AutoFindTracks only collects renderers and starts no tween.
 */
#include "src/props/TireMarksController.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/RenderTweens.h"

namespace satchel {

void TireMarksController::Start() {
    if (scrollSpeed <= 0) return;  // tracks at rest
    constexpr float kLap = 10.0f;
    for (const Ref<MeshRenderer>& track : allTireTracks) {
        if (!track) continue;
        // The lap is added to the strip's own offset: from u = 0.3 with direction (-1, 0) the
        // first lap ends at -9.7.
        Vec2 from = track->material().mainTextureOffset;
        RenderTweens::TextureOffset(track.get(), from + scrollDirection * kLap, kLap / scrollSpeed)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Incremental);
    }
}

void TireMarksController::AutoFindTracks() {
    allTireTracks.clear();
    for (MeshRenderer* track : gameObject()->GetComponentsInChildren<MeshRenderer>(true))
        allTireTracks.emplace_back(track);
    Log::Info(Format("找到了 {0} 个轮胎痕迹！", allTireTracks.size()));
}

}  // namespace satchel

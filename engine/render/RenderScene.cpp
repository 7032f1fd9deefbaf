/*
 * Creates the one scene on first use and ties it to the world's reset, which empties the three
 * sets and restores the default light.
 */
#include "engine/render/RenderScene.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

namespace satchel {

RenderScene& RenderScene::Get() {
    static RenderScene* scene = [] {
        auto* created = new RenderScene();
        World::Get().AddResetHandler([created] {
            created->Clear();
            RenderSettings::Reset();
        });
        return created;
    }();
    return *scene;
}

std::vector<Camera*> RenderScene::CamerasInDrawOrder() const {
    // Sorts a copy: the set's own order must stay, because each member's slot is an index into it.
    std::vector<Camera*> ordered = cameras_.items();
    std::sort(ordered.begin(), ordered.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->enableOrder() < b->enableOrder();
    });
    return ordered;
}

void RenderScene::Clear() {
    cameras_.Clear();
    meshRenderers_.Clear();
    lines_.Clear();
}

}  // namespace satchel

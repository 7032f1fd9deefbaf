#include "src/game/KeptRunReset.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "src/game/PlayerCanvas.h"

namespace satchel {

namespace {

std::vector<GameObject*> KeptRoots() {
    std::vector<GameObject*> roots;
    for (GameObject* object : World::Get().AllObjects()) {
        if (object->alive() && object->sceneHandle() == World::PersistentScene &&
            !object->transform()->parent())
            roots.push_back(object);
    }
    return roots;
}

}  // namespace

void KeptRunReset::Start() {
    if (!FindObjectOfType<PlayerCanvas>(true)) return;  // a fresh launch: nothing was kept
    Log::Info("[MainMenu] 已返回主菜单，本局保留的对象将被移除；继续游戏会从存档开始。");
    for (GameObject* root : KeptRoots()) {
        // Off at once so that nothing of the run shows over the menu, gone at the frame's end.
        root->SetActive(false);
        Destroy(root);
    }
    // After the destroy queue, so that the managers' instances read empty and are made anew.
    World::Get().AtEndOfFrame([build = rebuild] {
        if (build) build();
    });
}

}  // namespace satchel

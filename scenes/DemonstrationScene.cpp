#include "scenes/DemonstrationScene.h"

#include "engine/core/GameObject.h"

namespace satchel {

void BuildDemonstrationScene() {
    auto* floor = GameObject::Create("Floor");
    floor->transform()->SetLocalScale({10, 0.1f, 10});
    for (int i = 0; i < 3; ++i) {
        auto* block = GameObject::Create("Block");
        block->transform()->SetPosition({static_cast<float>(i * 2 - 2), 0.5f, 4});
    }
}

}  // namespace satchel

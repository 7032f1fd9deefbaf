/*
 * Starts a conversation the first time an object tagged Player enters the volume, by handing the
 * story to that object's PlayerController.
 */
#include "src/player/MineTriggerDuiHuaKuang.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "src/player/PlayerController.h"

namespace satchel {

void MineTriggerDuiHuaKuang::OnTriggerEnter(Collider& other) {
    if (hasTriggered || other.gameObject()->tag != "Player") return;
    auto* player = other.gameObject()->GetComponent<PlayerController>();
    // Set before the checks below, so an entry with no story or no PlayerController also spends
    // the trigger and leaves its object in place.
    hasTriggered = true;
    Log::Info("地雷被触发，强制启动对话！");
    if (!inkJSON) {
        Log::Error("[MineTriggerDuiHuaKuang] 没有指定剧本，无法启动对话！");
        return;
    }
    if (!player) {
        Log::Error("[MineTriggerDuiHuaKuang] 触发者身上没有 PlayerController！");
        return;
    }
    player->TriggerDuiHuaKuangDaKaiHeGeiTEXT(inkJSON);
    if (destroyAfterTrigger) Destroy(gameObject());
}

}  // namespace satchel

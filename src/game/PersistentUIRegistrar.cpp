/*
 * Hands two canvas groups to TimeManager once. Start makes the first attempt; if TimeManager does
 * not exist yet, each scene load makes another. Success sets isRegistered and ends the
 * subscription.
 */
#include "src/game/PersistentUIRegistrar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "src/base/TimeManager.h"

namespace satchel {

void PersistentUIRegistrar::Awake() {
    myCanvasGroup = gameObject()->GetComponent<CanvasGroup>();
}

void PersistentUIRegistrar::Start() {
    if (TryRegister()) return;
    sceneLoadedSubscription_ = SceneManager::sceneLoaded().Subscribe(*this, [this](const Scene&) {
        if (!isRegistered) TryRegister();
    });
    Log::Warning("[PersistentUIRegistrar] 开始时注册失败，将在每次场景加载时重试。");
}

void PersistentUIRegistrar::StopListening() {
    // The handle is empty when the attempt in Start succeeded, as nothing was subscribed then.
    if (sceneLoadedSubscription_) SceneManager::sceneLoaded().Unsubscribe(sceneLoadedSubscription_);
}

bool PersistentUIRegistrar::TryRegister() {
    if (isRegistered) return true;
    TimeManager* days = TimeManager::Instance.get();
    if (!days) {
        Log::Error(
            "[PersistentUIRegistrar] 尝试注册失败：TimeManager.Instance "
            "尚不存在。将在下次场景加载时重试。");
        return false;
    }
    Log::Info("[PersistentUIRegistrar] 找到了 TimeManager，开始注册。");
    days->RegisterPersistentUICanvasGroup(myCanvasGroup.get());
    // A missing combat group does not hold up registration and is not retried, so it has to be set
    // before the attempt that succeeds.
    if (combatUICanvasGroup) {
        days->RegisterCombatUICanvasGroup(combatUICanvasGroup.get());
        Log::Info("[PersistentUIRegistrar] 已注册战斗UI (CanvasGroup)。");
    } else {
        Log::Warning("[PersistentUIRegistrar] 未设置战斗UI (CanvasGroup)，跳过注册。");
    }
    isRegistered = true;
    // On a retry this runs inside the sceneLoaded callback itself.
    StopListening();
    return true;
}

}  // namespace satchel

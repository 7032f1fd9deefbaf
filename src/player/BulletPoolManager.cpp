/*
 * Hands out trails and impact effects from two lists and takes them back by deactivating them, so
 * an object's active flag is what marks it busy. Start fills both lists; a request looks for an
 * idle object before another is made. Trails stay out until ReturnTrail is called, while impacts
 * come back through a timed routine.
 */
#include "src/player/BulletPoolManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/render/LineRenderer.h"

namespace satchel {

void BulletPoolManager::Awake() {
    // A second pool destroys itself and leaves Instance pointing at the first.
    if (Instance && Instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
}

void BulletPoolManager::Start() {
    for (std::int32_t i = 0; i < defaultPoolSize; ++i) {
        MakeTrail();
        MakeImpact();
    }
}

LineRenderer* BulletPoolManager::MakeTrail() {
    GameObject* made = Instantiate(trailTemplate, transform());
    if (!made) return nullptr;
    // Without a line component the new object is destroyed and never enters the pool.
    auto* line = made->GetComponentInChildren<LineRenderer>(true);
    if (!line) {
        Log::Error("[BulletPoolManager] 轨迹模板 '" + trailTemplate.name() +
                   "' 没有 LineRenderer 组件！");
        DestroyImmediate(made);
        return nullptr;
    }
    made->SetActive(false);
    trailPool.emplace_back(line);
    return line;
}

GameObject* BulletPoolManager::MakeImpact() {
    GameObject* made = Instantiate(impactTemplate, transform());
    if (!made) return nullptr;
    made->SetActive(false);
    impactPool.emplace_back(made);
    // Grows together with impactPool, because SpawnImpact uses one index for both.
    impactRecycles_.emplace_back();
    return made;
}

LineRenderer* BulletPoolManager::GetTrail() {
    for (const Ref<LineRenderer>& trail : trailPool) {
        if (trail && !trail->gameObject()->activeSelf()) {
            trail->gameObject()->SetActive(true);
            return trail.get();
        }
    }
    Log::Error("[BulletPoolManager] 如果池子空了（射速太快），就临时造一个新的放入池子");
    LineRenderer* trail = MakeTrail();
    if (trail) trail->gameObject()->SetActive(true);
    return trail;
}

void BulletPoolManager::ReturnTrail(LineRenderer* trail) {
    if (trail) trail->gameObject()->SetActive(false);
}

GameObject* BulletPoolManager::TakeImpact() {
    for (const Ref<GameObject>& impact : impactPool) {
        if (impact && !impact->activeSelf()) return impact.get();
    }
    // Reached when no idle impact was found. With 100 in the pool the test fails and one more is
    // made; from 101 on the first entry is taken back while still showing.
    if (impactPool.size() > kImpactReuseLimit && impactPool.front()) {
        impactPool.front()->SetActive(false);
        return impactPool.front().get();
    }
    return MakeImpact();
}

void BulletPoolManager::SpawnImpact(Vec3 position, Vec3 normal, Transform* parent) {
    GameObject* impact = TakeImpact();
    if (!impact) return;
    impact->transform()->SetPositionAndRotation(position, Quat::LookRotation(normal));
    impact->transform()->SetParent(parent ? parent : transform());
    impact->SetActive(true);
    size_t slot = std::find(impactPool.begin(), impactPool.end(), impact) - impactPool.begin();
    // A reused impact may still have an older timer pending, which would hide the new effect too
    // early.
    StopRoutine(impactRecycles_[slot]);
    impactRecycles_[slot] = StartRoutine(RecycleImpact(impact));
}

Routine BulletPoolManager::RecycleImpact(Ref<GameObject> impact) {
    co_await RealSeconds(kImpactSeconds);
    // The impact may have been destroyed during the wait, for example along with the parent it was
    // put under.
    if (impact) ReturnImpactToPool(impact.get());
}

void BulletPoolManager::ReturnImpactToPool(GameObject* impact) {
    if (!impact) return;
    impact->transform()->SetParent(transform());
    impact->SetActive(false);
}

}  // namespace satchel

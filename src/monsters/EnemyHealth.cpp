/*
 * Counts a monster's hit points down and removes it in two stages. TakeDamage only sets the dying
 * flag; Update then polls the walker through MoveFinished and calls Die once the current move is
 * over. The body chest therefore lands where that move ended.
 */
#include "src/monsters/EnemyHealth.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "src/game/VectorText.h"
#include "src/monsters/EnemyAI.h"
#include "src/monsters/MonsterController.h"

namespace satchel {

void EnemyHealth::Start() {
    enemyAI = GetComponent<EnemyAI>();
    monsterController = GetComponent<MonsterController>();
}

void EnemyHealth::TakeDamage(float amount) {
    if (health <= 0.0f || isDying_) return;
    health -= amount;
    Log::Info(Format("<color=orange>{0} 受到 {1} 点伤害，剩余生命值: {2}</color>", name(), amount,
                     health));
    // Raised before the dying flag is set, and for the killing hit too. Health may go below zero:
    // 30 less a hit of 40 leaves -10.
    OnDamaged.Raise(amount);
    if (health > 0.0f) return;
    isDying_ = true;
    Log::Info("<color=red>" + name() + " 血量归零，等待当前移动步骤完成后死亡...</color>");
}

void EnemyHealth::Update() {
    if (isDying_ && MoveFinished()) Die();
}

bool EnemyHealth::MoveFinished() const {
    if (enemyAI) return enemyAI->AtRest();
    if (monsterController) return monsterController->IsUnifiedAtRest();
    return true;
}

void EnemyHealth::Die() {
    Log::Info("<color=red>" + name() + " 移动结束，确认死亡！</color>");
    if (deadbodyChestTemplate) {
        Vec3 position = transform()->position() + Vec3(0.0f, spawnOffsetY, 0.0f);
        Instantiate(deadbodyChestTemplate, position, transform()->rotation());
        Log::Info(Format("在 {0} 位置生成了 Deadbody Chest", VectorText(position)));
    } else {
        Log::Warning(
            Format("敌人 {0} 没有设置 Deadbody Chest 模板，死亡时不会留下尸体箱。", name()));
    }
    Destroy(gameObject());
}

}  // namespace satchel

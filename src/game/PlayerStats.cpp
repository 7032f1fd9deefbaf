/*
 * Holds the player's quantities in one component that outlives scene changes and announces their
 * changes to listeners. The operations write the field first and raise the event afterwards, so a
 * listener that calls a getter sees the new value. Awake fills in starting values without raising
 * anything; Initialize later replaces them with loaded ones and does raise. Money, contribution
 * and stamina are plain sums without bounds, while damage, healing and SetHealth share one clamp.
 */
#include "src/game/PlayerStats.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace satchel {

void PlayerStats::Awake() {
    if (Instance && Instance.get() != this) {
        // Gone at once, so nothing in this frame finds a second set of statistics.
        DestroyImmediate(gameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject());
    stamina = 5;
    money = 2000;
    contributionPoints = 0;
    // Follows the per-object ceiling rather than the field's default: with maxHealth set to 80 the
    // player starts at 80, not 60.
    currentHealth = maxHealth;
}

std::int32_t PlayerStats::ClampHealth(std::int32_t health) const {
    // Needs maxHealth to be at least 0. With a ceiling of 60, -15 becomes 0 and 75 becomes 60.
    return std::clamp(health, 0, maxHealth);
}

void PlayerStats::AddMoney(std::int32_t amount) {
    money += amount;
    OnMoneyChanged.Raise(money);
}

void PlayerStats::DeductMoney(std::int32_t amount) {
    money -= amount;
    OnMoneyChanged.Raise(money);
}

void PlayerStats::AddContribution(std::int32_t amount) {
    contributionPoints += amount;
    OnContributionChanged.Raise(contributionPoints);
}

void PlayerStats::AddStamina(std::int32_t amount) {
    stamina += amount;
    OnStaminaChanged.Raise(stamina);
    Log::Info(Format("体力恢复了 {0} 点，当前体力: {1}", amount, stamina));
}

void PlayerStats::DeductStamina(std::int32_t amount) {
    stamina -= amount;
    OnStaminaChanged.Raise(stamina);
    Log::Info(Format("消耗了 {0} 点体力，剩余体力: {1}", amount, stamina));
}

void PlayerStats::TakeDamage(std::int32_t amount) {
    // A dead player takes no further hits, which keeps OnPlayerDied to one raise per death.
    if (currentHealth <= 0) return;
    currentHealth = ClampHealth(currentHealth - amount);
    Log::Info(Format("玩家受到 {0} 点伤害，剩余血量: {1}", amount, currentHealth));
    RaiseHealthChanged();
    OnPlayerDamaged.Raise();
    // Death is raised last because PlayerUIManager ignores the hurt flash once it has marked the
    // player dead.
    if (currentHealth <= 0) OnPlayerDied.Raise();
}

void PlayerStats::Heal(std::int32_t amount) {
    // Healing cannot revive; only SetHealth or Initialize can.
    if (currentHealth <= 0 || currentHealth == maxHealth) return;
    currentHealth = ClampHealth(currentHealth + amount);
    Log::Info(Format("玩家恢复 {0} 点血量，当前血量: {1}", amount, currentHealth));
    RaiseHealthChanged();
}

void PlayerStats::SetHealth(std::int32_t health) {
    currentHealth = ClampHealth(health);
    RaiseHealthChanged();
}

void PlayerStats::Initialize(std::int32_t loadedMoney, std::int32_t loadedContribution,
                             std::int32_t loadedStamina, std::int32_t loadedHealth) {
    money = loadedMoney;
    contributionPoints = loadedContribution;
    stamina = loadedStamina;
    // A save made while dead, or one without health, loads at full health.
    currentHealth = loadedHealth <= 0 ? maxHealth : loadedHealth;
    // Events wait until all four fields are assigned, so no listener sees a mix of old and loaded
    // values.
    OnMoneyChanged.Raise(money);
    OnContributionChanged.Raise(contributionPoints);
    OnStaminaChanged.Raise(stamina);
    RaiseHealthChanged();
    Log::Info(Format(
        "[PlayerStats] 已从存档加载数据: Money=${0}, Contribution={1}, Stamina={2}, Health={3}/{4}",
        money, contributionPoints, stamina, currentHealth, maxHealth));
}

}  // namespace satchel

#pragma once
// The player's running quantities for the whole run: money, contribution, stamina, health.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace satchel {

/// Money, contribution points, stamina and health, kept once per process. Every change goes
/// through an operation that raises its change event after the value has been updated.
class PlayerStats : public Component {
public:
    /// The live instance (the first one that woke), empty when none exists.
    static inline Ref<PlayerStats> Instance;

    /// Health ceiling; a per-object setting.
    std::int32_t maxHealth = 60;

    /// Raised with the new money.
    Event<std::int32_t> OnMoneyChanged;
    /// Raised with the new contribution points.
    Event<std::int32_t> OnContributionChanged;
    /// Raised with the new stamina.
    Event<std::int32_t> OnStaminaChanged;
    /// Raised with the current and the maximum health.
    Event<std::int32_t, std::int32_t> OnHealthChanged;
    /// Raised when a living player is hit.
    Event<> OnPlayerDamaged;
    /// Raised once when a hit brings health to zero.
    Event<> OnPlayerDied;

    /// Cash, possibly negative.
    std::int32_t Money() const { return money; }
    /// Contribution points earned from quests.
    std::int32_t ContributionPoints() const { return contributionPoints; }
    /// Stamina spent on departures.
    std::int32_t Stamina() const { return stamina; }
    /// The health ceiling.
    std::int32_t MaxHealth() const { return maxHealth; }
    /// Health within 0 .. MaxHealth.
    std::int32_t CurrentHealth() const { return currentHealth; }

    /// True when the money covers the amount.
    bool HasEnoughMoney(std::int32_t amount) const { return money >= amount; }
    /// Adds money.
    void AddMoney(std::int32_t amount);
    /// Takes money without any check; callers test HasEnoughMoney first.
    void DeductMoney(std::int32_t amount);
    /// Adds contribution points.
    void AddContribution(std::int32_t amount);
    /// True when the stamina covers the amount.
    bool HasEnoughStamina(std::int32_t amount) const { return stamina >= amount; }
    /// Adds stamina (no upper bound).
    void AddStamina(std::int32_t amount);
    /// Takes stamina without any check; callers test HasEnoughStamina first.
    void DeductStamina(std::int32_t amount);
    /// Hurts a living player; a hit that reaches zero kills.
    void TakeDamage(std::int32_t amount);
    /// Heals a living player who is not at full health.
    void Heal(std::int32_t amount);
    /// Sets health within 0 .. MaxHealth; revives a dead player.
    void SetHealth(std::int32_t health);
    /// Puts loaded values back and raises every change event.
    void Initialize(std::int32_t loadedMoney, std::int32_t loadedContribution,
                    std::int32_t loadedStamina, std::int32_t loadedHealth);

    void Awake() override;

private:
    std::int32_t ClampHealth(std::int32_t health) const;
    void RaiseHealthChanged() { OnHealthChanged.Raise(currentHealth, maxHealth); }

    std::int32_t money = 2000;
    std::int32_t contributionPoints = 0;
    std::int32_t stamina = 5;
    std::int32_t currentHealth = 60;
};

}  // namespace satchel

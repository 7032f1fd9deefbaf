#pragma once
// Hit points of a monster: shots hurt it, and at zero it dies once its move is over.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace satchel {

class EnemyAI;
class MonsterController;

/// Takes the damage of the player's shots. At zero health the monster is marked dying,
/// finishes the move it is making, then leaves a lootable body chest and is removed.
class EnemyHealth : public Component {
public:
    /// Remaining hit points.
    float health = 100.0f;
    /// The body chest left where the monster died.
    Template deadbodyChestTemplate;
    /// Height added to the monster's position when the body chest is placed.
    float spawnOffsetY = 0.0f;
    /// The corridor walker on the same object, if any.
    Ref<EnemyAI> enemyAI;
    /// The monster behaviour on the same object, if any.
    Ref<MonsterController> monsterController;
    /// Raised with the amount after a hit has been taken (for the hit flash).
    Event<float> OnDamaged;

    /// True from the hit that took health to zero until the monster is removed.
    bool isDying() const { return isDying_; }
    /// Marks the monster dying (or not).
    void SetIsDying(bool value) { isDying_ = value; }

    /// Hurts a living monster; hits on a dying or dead one are ignored.
    void TakeDamage(float amount);

    void Start() override;
    void Update() override;

private:
    /// True when the move the monster is making has ended (at once without a walker).
    bool MoveFinished() const;
    void Die();

    bool isDying_ = false;
};

}  // namespace satchel

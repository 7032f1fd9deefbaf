#pragma once
// A simpler corridor walker that can carry a monster instead of MonsterController.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "src/monsters/GridWalk.h"

namespace satchel {

class EnemyHealth;

/// Walks the maze one cell at a time with per-frame motion, resting `decisionCooldown`
/// before each decision. It has no sight, attack or conversation, and the player standing
/// ahead blocks it like a wall. Boxed in, it turns in place every decision until a way opens.
class EnemyAI : public Component {
public:
    float moveSpeed = 5.0f;
    float rotationSpeed = 500.0f;
    float decisionCooldown = 1.0f;
    float wallCheckDistance = 1.5f;
    float cliffCheckAngle = 40.0f;
    float cliffCheckDistance = 1.5f;
    bool walkToEndOfPath = false;
    /// The cell the walker is at or moving to.
    Vec3 targetGridPos;
    /// The facing it turns to, Euler degrees.
    Vec3 targetRotation;
    float decisionTimer = 0.0f;
    /// The walker's own health, read for its dying flag; looked up when not set.
    Ref<EnemyHealth> enemyHealth;

    /// On its target cell and facing its target rotation.
    bool AtRest() const;

    void Start() override;
    void Update() override;

private:
    GridProbe Probe() const;
    void FourWayDecision();
    void WalkToEndDecision();
    void TurnAround();
};

}  // namespace satchel

#pragma once
// A monster of the maze: patrols or wanders, looks and feels for the player, attacks or talks.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"
#include "src/dialogue/StoryAsset.h"
#include "src/maze/BaseMazeGenerator.h"
#include "src/maze/MazeInhabitant.h"
#include "src/monsters/GridWalk.h"
#include "src/monsters/MonsterModes.h"

namespace satchel {

class EnemyHealth;
class GameObject;

/// Drives a monster on an expedition map. Introduced to its maze by Initialize, it either
/// walks back and forth along the maze's path for monsters or wanders cell by cell; it sees
/// the player in a cone through a ray and feels it through its trigger volume. A catch hurts
/// the player repeatedly (AttackAndIgnore) or freezes the monster for good and opens its
/// conversation (StopAndChat). A wanderer boxed in several decisions in a row removes itself.
class MonsterController : public MazeInhabitant {
public:
    float creationTime = 0.0f;
    InteractionMode interactionMode = InteractionMode::AttackAndIgnore;
    std::int32_t attackDamage = 10;
    float damageCooldown = 1.0f;
    float lastDamageTime = 0.0f;
    AIBehavior aiBehavior = AIBehavior::PatrolMazePath;
    float detectionRange = 5.0f;
    /// Largest angle off the facing at which the player counts as in view.
    float detectionAngle = 60.0f;
    /// Layers the sight ray can hit; none sees nothing.
    unsigned detectionLayerMask = 0;
    float detectionCooldown = 2.0f;
    float lastDetectionTime = 0.0f;
    /// A StopAndChat catch has happened.
    bool isPlayerDetected = false;
    /// The conversation a StopAndChat catch opens.
    std::shared_ptr<const StoryAsset> inkJSON;
    float patrolMoveInterval = 1.0f;
    float patrolMoveSpeed = 5.0f;
    float patrolRotationSpeed = 360.0f;
    Ref<BaseMazeGenerator> mazeGenerator;
    std::vector<Vec2Int> pathPoints;
    std::int32_t currentPathIndex = 0;
    std::int32_t moveDirection = 1;
    Vec3 patrolTargetPosition;
    Quat patrolTargetRotation = Quat::identity();
    bool isPatrolling = false;
    /// The monster's own health, read for its dying flag; looked up when not set.
    Ref<EnemyHealth> enemyHealth;
    std::int32_t maxStuckTurns = 4;
    std::int32_t currentStuckCount = 0;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float offsetZ = 0.0f;
    bool isOffsetActive = false;
    float moveDuration = 0.3f;
    float wanderMoveSpeed = 5.0f;
    float wanderRotationSpeed = 500.0f;
    float decisionCooldown = 1.0f;
    float wallCheckDistance = 1.5f;
    float cliffCheckAngle = 40.0f;
    float cliffCheckDistance = 1.5f;
    bool walkToEndOfPath = false;
    Vec3 wanderTargetGridPos;
    Vec3 wanderTargetRotation;
    float decisionTimer = 0.0f;

    /// The display offset once it is enabled, else zero.
    Vec3 CurrentOffset() const;
    /// No tween runs on the monster's transform.
    bool IsWandererAtRest() const;
    /// Between moves: for a wanderer no tween runs, for a patroller no patrol step moves.
    bool IsUnifiedAtRest() const;

    /// Places the monster on its cell and starts its patrol or wandering.
    void Initialize(BaseMazeGenerator* generator, Vec2Int startPosition) override;
    /// The index of the path cell nearest to a cell (the lowest on ties, 0 for no path).
    static std::int32_t NearestPathIndex(const std::vector<Vec2Int>& path, Vec2Int cell);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;

private:
    bool IsFrozen() const;
    bool IsDying() const;
    GridProbe Probe() const;

    Routine OffsetRoutine();
    Routine PatrolRoutine();
    Routine PatrolMoveRoutine();
    bool NextPatrolTarget();

    void SightCheck();
    /// The active object tagged Player, remembered between checks and looked up again once
    /// it is gone, hidden or retagged.
    GameObject* Player();
    void CatchSequence(GameObject& player);
    void Attack();
    void StopAndChat(GameObject& player);
    void StepAside();

    void WanderStep();
    void FourWayDecision();
    void WalkToEndDecision();
    void BoxedIn(const char* warning);
    void MoveStep(Vec3 direction);
    void TurnStep(float degrees);
    void CatchUp();

    Ref<GameObject> player_;
};

}  // namespace satchel

/*
 * Moves one monster in either of two styles and turns a sighting or touch of the player into an
 * attack or a conversation. Patrolling lives in routines: PatrolRoutine waits, NextPatrolTarget
 * picks the next path cell and PatrolMoveRoutine walks to it. Wandering lives in Update:
 * WanderStep waits for rest, a decision picks a safe direction and MoveStep tweens that way.
 * SightCheck and OnTriggerEnter both lead to CatchSequence. Initialize has to come before any
 * movement, because it supplies the maze, the path and the starting cell.
 */
#include "src/monsters/MonsterController.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "src/dialogue/DialogueHook.h"
#include "src/game/PlayerStats.h"
#include "src/game/VectorText.h"
#include "src/maze/UnifiedMazeGenerator.h"
#include "src/monsters/EnemyHealth.h"

namespace satchel {

namespace {

// A freshly placed monster spares the player this long, so nobody is hit on arrival.
constexpr float kSpawnGraceSeconds = 3.0f;
// The display offset waits until the monster has settled on its first cell.
constexpr float kOffsetDelaySeconds = 2.0f;
constexpr float kArrivalTolerance = 0.01f;

}  // namespace

Vec3 MonsterController::CurrentOffset() const {
    return isOffsetActive ? Vec3{offsetX, offsetY, offsetZ} : Vec3::zero();
}

bool MonsterController::IsWandererAtRest() const {
    return !Tweens::IsTweening(transform());
}

// EnemyHealth waits on this before removing a dying monster, and MonsterLook reads it for the
// walking flag, so it must become true between moves in both styles.
bool MonsterController::IsUnifiedAtRest() const {
    return aiBehavior == AIBehavior::WanderFreely ? IsWandererAtRest() : !isPatrolling;
}

bool MonsterController::IsFrozen() const {
    return isPlayerDetected && interactionMode == InteractionMode::StopAndChat;
}

bool MonsterController::IsDying() const {
    return enemyHealth && enemyHealth->isDying();
}

GridProbe MonsterController::Probe() const {
    return {wallCheckDistance, cliffCheckAngle, cliffCheckDistance, false};
}

// ---- lifecycle ----

void MonsterController::Initialize(BaseMazeGenerator* generator, Vec2Int startPosition) {
    // A tween still running would go on pulling the transform away from the cell it is placed on
    // below.
    Tweens::Kill(transform());
    mazeGenerator = generator;
    transform()->SetPosition(generator->GridToWorldPosition(startPosition));
    StartRoutine(OffsetRoutine());
    if (aiBehavior == AIBehavior::PatrolMazePath) {
        if (auto* unified = dynamic_cast<UnifiedMazeGenerator*>(generator)) {
            pathPoints = unified->GetSolutionPath();
            currentPathIndex = NearestPathIndex(pathPoints, startPosition);
            // The start cell need not lie on the path, so the patrol begins from the nearest path
            // cell; an empty path leaves the monster where it was placed.
            if (!pathPoints.empty())
                transform()->SetPosition(
                    generator->GridToWorldPosition(pathPoints[currentPathIndex]));
            StartRoutine(PatrolRoutine());
            return;
        }
        Log::Warning("怪物 " + name() + " 的AI模式 'PatrolMazePath' 无法用于 " +
                     generator->KindName() + "。已自动切换到 'WanderFreely'。");
        aiBehavior = AIBehavior::WanderFreely;
    }
    // MoveStep adds whole cells to this position, so it has to start rounded and matching where
    // the monster stands.
    wanderTargetGridPos = GridWalk::RoundToCell(transform()->position());
    wanderTargetRotation = transform()->eulerAngles();
}

std::int32_t MonsterController::NearestPathIndex(const std::vector<Vec2Int>& path, Vec2Int cell) {
    std::int32_t nearest = 0;
    float best = 0.0f;
    for (std::size_t i = 0; i < path.size(); ++i) {
        float dx = static_cast<float>(path[i].x - cell.x);
        float dy = static_cast<float>(path[i].y - cell.y);
        float distance = dx * dx + dy * dy;
        // Squared distances are enough for comparing. The strict test keeps the earlier cell on a
        // tie: for cell (1, 0), path cells (0, 0) and (2, 0) are both at 1, so index 0 stays.
        if (i == 0 || distance < best) {
            nearest = static_cast<std::int32_t>(i);
            best = distance;
        }
    }
    return nearest;
}

void MonsterController::Start() {
    creationTime = Time::time;
    if (!enemyHealth) enemyHealth = GetComponent<EnemyHealth>();
}

void MonsterController::OnDestroy() {
    Tweens::Kill(transform());
}

Routine MonsterController::OffsetRoutine() {
    co_await Seconds(kOffsetDelaySeconds);
    isOffsetActive = true;
    Log::Info(Format("[AI:{0}] 显示偏移已启用: {1}", name(), VectorText(CurrentOffset())));
}

void MonsterController::Update() {
    if (IsFrozen()) return;
    if (!IsDying()) {
        SightCheck();
        // The second frozen test is needed because SightCheck may just have begun a conversation,
        // and a wander step would start a new tween on a monster meant to stand still.
        if (aiBehavior == AIBehavior::WanderFreely && !IsFrozen()) WanderStep();
    } else if (aiBehavior == AIBehavior::WanderFreely) {
        CatchUp();
    }
}

// ---- patrol ----

Routine MonsterController::PatrolRoutine() {
    while (true) {
        co_await Seconds(patrolMoveInterval);
        if (!isPatrolling && NextPatrolTarget()) StartRoutine(PatrolMoveRoutine());
    }
}

bool MonsterController::NextPatrolTarget() {
    auto last = static_cast<std::int32_t>(pathPoints.size()) - 1;
    std::int32_t i = currentPathIndex;
    // Turns round at the ends: on a path of 3 cells, index 2 sets the direction to -1 and gives
    // index 1. With one cell or none, the new index falls outside the path and the method returns
    // false, leaving index and target unchanged.
    if (i <= 0) {
        moveDirection = 1;
    } else if (i >= last) {
        moveDirection = -1;
    }
    i += moveDirection;
    if (i < 0 || i > last) return false;
    currentPathIndex = i;
    Vec3 target = mazeGenerator->GridToWorldPosition(pathPoints[i]);
    target.y = transform()->position().y;
    patrolTargetPosition = target;
    Vec3 heading = (target - transform()->position()).normalized();
    // A target at the current position gives no heading, so the old facing is kept.
    if (heading.sqrMagnitude() >= 1e-10f) patrolTargetRotation = Quat::LookRotation(heading);
    return true;
}

Routine MonsterController::PatrolMoveRoutine() {
    isPatrolling = true;
    while (Vec3::Distance(transform()->position(), patrolTargetPosition) > kArrivalTolerance) {
        transform()->SetPosition(Vec3::MoveTowards(transform()->position(), patrolTargetPosition,
                                                   patrolMoveSpeed * Time::deltaTime));
        transform()->SetRotation(Quat::RotateTowards(transform()->rotation(), patrolTargetRotation,
                                                     patrolRotationSpeed * Time::deltaTime));
        co_await NextFrame();
    }
    // Turning can lag behind moving, so arrival also completes the turn and removes the last bit
    // of distance.
    transform()->SetPositionAndRotation(patrolTargetPosition, patrolTargetRotation);
    isPatrolling = false;
}

// ---- finding the player ----

void MonsterController::SightCheck() {
    if (Time::time < lastDetectionTime + detectionCooldown) return;
    GameObject* player = Player();
    if (!player) return;
    Vec3 toPlayer = player->transform()->position() - transform()->position();
    if (toPlayer.magnitude() > detectionRange) return;
    if (Vec3::Angle(transform()->forward(), toPlayer) > detectionAngle) return;
    // The first thing the ray meets must be the player; a wall on a layer in the mask hides it.
    auto hit = Physics::Raycast(transform()->position(), toPlayer.normalized(), detectionRange,
                                detectionLayerMask);
    if (!hit || !hit->collider->gameObject()->CompareTag("Player") || isPlayerDetected) return;
    Log::Info(name() + " has spotted the player via vision!");
    CatchSequence(*hit->collider->gameObject());
}

GameObject* MonsterController::Player() {
    GameObject* cached = player_.get();
    if (!cached || !cached->activeInHierarchy() || !cached->CompareTag("Player"))
        player_ = GameObject::FindWithTag("Player");
    return player_.get();
}

void MonsterController::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag("Player") || isPlayerDetected) return;
    Log::Info(name() + " has spotted the player via trigger!");
    CatchSequence(*other.gameObject());
}

void MonsterController::CatchSequence(GameObject& player) {
    // This mode leaves isPlayerDetected unset, so a player who stays in view is caught again on
    // later checks, and Attack limits how often that hurts.
    if (interactionMode == InteractionMode::AttackAndIgnore) {
        // A player held in a conversation cannot fight back or walk away, so is not hit.
        auto* hook = player.GetComponent<DialogueHook>();
        if (!hook || !hook->InConversation()) Attack();
    } else if (!isPlayerDetected) {
        StopAndChat(player);
    }
}

void MonsterController::Attack() {
    if (Time::time - creationTime < kSpawnGraceSeconds) return;
    if (Time::time - lastDamageTime < damageCooldown) return;
    if (!PlayerStats::Instance) {
        Log::Warning("未找到 PlayerStats.Instance，无法造成伤害！");
        return;
    }
    Log::Info(Format("<color=red>怪物攻击! 造成 {0} 点伤害。</color>", attackDamage));
    PlayerStats::Instance->TakeDamage(attackDamage);
    // Written only after damage has been dealt: it starts the cooldown, and MonsterLook takes the
    // change as its cue for the attack animation.
    lastDamageTime = Time::time;
}

void MonsterController::StopAndChat(GameObject& player) {
    isPlayerDetected = true;
    Tweens::Kill(transform());
    // Ends the patrol loop, a half-done step and a pending offset delay. A step cut off here
    // cannot clear isPatrolling itself, so that is done next; left set, a patroller would never
    // count as at rest and could not finish dying.
    StopAllRoutines();
    isPatrolling = false;
    lastDetectionTime = Time::time;
    StepAside();
    Log::Info("=== Monster Catch Sequence Started ===");
    auto* hook = player.GetComponent<DialogueHook>();
    // Without a hook or a story no conversation opens, yet the monster stays caught and frozen.
    if (!hook) {
        Log::Error("Player object does not have a PlayerController component!");
        return;
    }
    if (!inkJSON) {
        Log::Error("怪物 " + name() + " 的模板没有设置对话故事 (inkJSON)，无法开始对话！");
        return;
    }
    Log::Info("Triggering dialogue for player: " + inkJSON->name);
    hook->TriggerDuiHuaKuangDaKaiHeGeiTEXT(inkJSON);
    Log::Info("=== Monster Catch Sequence Finished ===");
}

// A talker stands still for good, often in the only corridor out: rays pass it from now on,
// so it no longer stops the player's steps (nor takes shots).
void MonsterController::StepAside() {
    std::vector<Transform*> open{transform()};
    while (!open.empty()) {
        Transform* next = open.back();
        open.pop_back();
        next->gameObject()->layer = Layers::IgnoreRaycast;
        for (Transform* child : next->children()) open.push_back(child);
    }
}

// ---- wandering ----

void MonsterController::WanderStep() {
    if (!IsWandererAtRest()) return;
    // Time counts only at rest, so decisions are about moveDuration plus decisionCooldown apart:
    // 0.3 + 1.0 = 1.3 seconds with the defaults.
    decisionTimer += Time::deltaTime;
    if (decisionTimer < decisionCooldown) return;
    if (walkToEndOfPath) {
        WalkToEndDecision();
    } else {
        FourWayDecision();
    }
    decisionTimer = 0.0f;
}

void MonsterController::FourWayDecision() {
    std::vector<Vec3> safe =
        GridWalk::SafeAmong(GridWalk::FourWay(), transform()->position(), Probe());
    if (safe.empty()) {
        BoxedIn("<color=red>[AI:{0}]</color> 卡死检测: {1}/{2}");
        return;
    }
    currentStuckCount = 0;
    Vec3 direction = GridWalk::PickAtRandom(safe);
    Log::Info(Format("<color=cyan>[AI:{0}]</color> 找到 {1} 条路，选择: {2}", name(),
                     static_cast<int>(safe.size()), VectorText(direction)));
    MoveStep(direction);
}

void MonsterController::WalkToEndDecision() {
    Vec3 forward = GridWalk::ForwardOf(wanderTargetRotation);
    Vec3 origin = transform()->position();
    if (GridWalk::IsSafe(origin, forward, Probe())) {
        currentStuckCount = 0;
        Log::Info("<color=cyan>[AI:" + name() + "]</color> (WalkToEnd) 前方安全，继续直走。");
        MoveStep(forward);
        return;
    }
    Log::Info("<color=orange>[AI:" + name() + "]</color> (WalkToEnd) 撞墙/悬崖，开始寻找新方向...");
    // Together with the forward test above, these three turns cover all four ways, so an empty
    // list means boxed in.
    std::vector<Vec3> safe = GridWalk::SafeAmong(GridWalk::TurnsOf(forward), origin, Probe());
    if (safe.empty()) {
        BoxedIn("<color=red>[AI:{0}]</color> (WalkToEnd) 卡死检测: {1}/{2}");
        return;
    }
    currentStuckCount = 0;
    Vec3 direction = GridWalk::PickAtRandom(safe);
    Log::Info(Format("<color=cyan>[AI:{0}]</color> (WalkToEnd) 找到新路: {1}，转向并前进。", name(),
                     VectorText(direction)));
    MoveStep(direction);
}

void MonsterController::BoxedIn(const char* warning) {
    ++currentStuckCount;
    Log::Warning(Format(warning, name(), currentStuckCount, maxStuckTurns));
    // With the default of 4, the first three failed decisions in a row each turn the monster half
    // round and the fourth removes it. Finding a safe way resets the count.
    if (currentStuckCount < maxStuckTurns) {
        TurnStep(180.0f);
        return;
    }
    Log::Error("<color=red>[AI:" + name() + "]</color> 判定为卡死，执行销毁！");
    Destroy(gameObject());
}

void MonsterController::MoveStep(Vec3 direction) {
    // The cell is kept without the offset, which is added only to the tween's end point. It
    // therefore never builds up over steps, and switching it on shifts the next move.
    wanderTargetGridPos += direction;
    wanderTargetRotation = GridWalk::LookAngles(direction);
    Tweens::Move(transform(), wanderTargetGridPos + CurrentOffset(), moveDuration)
        .SetEase(Ease::InOutQuad);
    Tweens::Rotate(transform(), wanderTargetRotation, moveDuration).SetEase(Ease::InOutQuad);
}

void MonsterController::TurnStep(float degrees) {
    wanderTargetRotation.y += degrees;
    wanderTargetRotation = GridWalk::WrapYaw(wanderTargetRotation);
    Tweens::Rotate(transform(), wanderTargetRotation, moveDuration).SetEase(Ease::InOutQuad);
}

// Carries a dying wanderer on toward the cell and facing already chosen, stepping by speed and
// frame time, without making a new decision.
void MonsterController::CatchUp() {
    wanderTargetRotation = GridWalk::WrapYaw(wanderTargetRotation);
    GridWalk::StepTowards(*transform(), wanderTargetGridPos + CurrentOffset(), wanderTargetRotation,
                          wanderMoveSpeed, wanderRotationSpeed, Time::deltaTime);
}

}  // namespace satchel

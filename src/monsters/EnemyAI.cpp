/*
 * Walks a monster from cell to cell: Update keeps moving it towards a target position and
 * rotation, and picks the next target once it has arrived and waited. The two decision methods
 * only write targetGridPos and targetRotation; the movement itself happens in the StepTowards call
 * of later frames. Start must run first, since it sets the first target.
 */
#include "src/monsters/EnemyAI.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "src/game/VectorText.h"
#include "src/monsters/EnemyHealth.h"

namespace satchel {

namespace {

constexpr float kAtRestDistance = 0.01f;
constexpr float kAtRestDegrees = 0.01f;

}  // namespace

bool EnemyAI::AtRest() const {
    return Vec3::Distance(transform()->position(), targetGridPos) <= kAtRestDistance &&
           Quat::Angle(transform()->rotation(), Quat::Euler(targetRotation)) <= kAtRestDegrees;
}

GridProbe EnemyAI::Probe() const {
    return {wallCheckDistance, cliffCheckAngle, cliffCheckDistance, true};
}

void EnemyAI::Start() {
    targetGridPos = GridWalk::RoundToCell(transform()->position());
    targetRotation = transform()->eulerAngles();
    if (!enemyHealth) enemyHealth = GetComponent<EnemyHealth>();
}

void EnemyAI::Update() {
    // TurnAround adds 180 each time, so the yaw would keep growing without the wrap: 270 becomes
    // 450, the same heading as 90.
    targetRotation = GridWalk::WrapYaw(targetRotation);
    GridWalk::StepTowards(*transform(), targetGridPos, targetRotation, moveSpeed, rotationSpeed,
                          Time::deltaTime);
    // The timer runs only at rest, so the cooldown starts on arrival. A dying monster still
    // finishes its step but chooses no new one.
    if ((enemyHealth && enemyHealth->isDying()) || !AtRest()) return;
    decisionTimer += Time::deltaTime;
    if (decisionTimer < decisionCooldown) return;
    if (walkToEndOfPath) {
        WalkToEndDecision();
    } else {
        FourWayDecision();
    }
    decisionTimer = 0.0f;
}

void EnemyAI::FourWayDecision() {
    std::vector<Vec3> safe =
        GridWalk::SafeAmong(GridWalk::FourWay(), transform()->position(), Probe());
    if (safe.empty()) {
        Log::Info("<color=orange>[AI:" + name() + "]</color> 被困住了！无路可走，原地转身。");
        TurnAround();
        return;
    }
    Vec3 direction = GridWalk::PickAtRandom(safe);
    // Steps from the old target, not from the actual position, so the slack AtRest allows does not
    // add up over many steps.
    targetGridPos += direction;
    targetRotation = GridWalk::LookAngles(direction);
    Log::Info(Format("<color=cyan>[AI:{0}]</color> 找到 {1} 条路，选择: {2}", name(),
                     static_cast<int>(safe.size()), VectorText(direction)));
}

void EnemyAI::WalkToEndDecision() {
    Vec3 forward = GridWalk::ForwardOf(targetRotation);
    Vec3 origin = transform()->position();
    if (GridWalk::IsSafe(origin, forward, Probe())) {
        targetGridPos += forward;
        return;
    }
    std::vector<Vec3> safe = GridWalk::SafeAmong(GridWalk::TurnsOf(forward), origin, Probe());
    if (safe.empty()) {
        Log::Info("<color=red>[AI:" + name() + "]</color> (WalkToEnd) 被困在1x1！原地转身。");
        // Only the heading changes here; the next decision tests the way back as forward.
        TurnAround();
        return;
    }
    Vec3 direction = GridWalk::PickAtRandom(safe);
    Log::Info(Format("<color=cyan>[AI:{0}]</color> (WalkToEnd) 找到新路: {1}，转向并前进。", name(),
                     VectorText(direction)));
    targetRotation = GridWalk::LookAngles(direction);
    targetGridPos += direction;
}

void EnemyAI::TurnAround() {
    targetRotation.y += 180.0f;
}

}  // namespace satchel

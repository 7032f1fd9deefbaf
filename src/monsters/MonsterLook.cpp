/*
 * Shows a monster's state in two ways. Update polls the controller and passes walking, talking and
 * attacking on to the animator, while Flash runs when the health component reports a hit. Start
 * must come first, since it finds both components and records the colours Flash fades back to.
 */
#include "src/monsters/MonsterLook.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "src/monsters/EnemyHealth.h"
#include "src/monsters/MonsterController.h"

namespace satchel {

void MonsterLook::Start() {
    controller_ = GetComponent<MonsterController>();
    health_ = GetComponent<EnemyHealth>();
    // Read from the shared materials: a part gets a material of its own only once it flashes.
    for (const Ref<MeshRenderer>& part : flashParts)
        ownColors_.push_back(part && part->sharedMaterial() ? part->sharedMaterial()->color
                                                            : Color::white());
    if (health_) damaged_ = health_->OnDamaged.Subscribe(*this, [this](float) { Flash(); });
}

void MonsterLook::Update() {
    if (!animator || !controller_) return;
    animator->SetBool(kWalkingFlag, !controller_->IsUnifiedAtRest());
    animator->SetBool(kTalkingFlag,
                      controller_->isPlayerDetected &&
                          controller_->interactionMode == InteractionMode::StopAndChat);
    // A changed time stamp stands for a new hit, so each one fires the trigger once.
    if (controller_->lastDamageTime != lastSeenHit_) {
        lastSeenHit_ = controller_->lastDamageTime;
        animator->SetTrigger(kAttackTrigger);
    }
}

void MonsterLook::Flash() {
    if (animator) animator->SetTrigger(kHitTrigger);
    // ownColors_ runs parallel to flashParts, with white holding an absent part's place, so the
    // list must not grow after Start.
    for (std::size_t i = 0; i < flashParts.size(); ++i) {
        MeshRenderer* part = flashParts[i].get();
        if (!part) continue;
        // Without this, a second hit during a fade would leave two tweens writing the same colour.
        Tweens::Kill(part);
        part->material().color = flashColor;
        Tweens::To([part] { return part->material().color; },
                   [part](Color color) { part->material().color = color; }, ownColors_[i],
                   flashSeconds)
            .SetTarget(part);
    }
}

}  // namespace satchel

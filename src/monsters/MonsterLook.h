#pragma once
// What a player sees of a monster's state: walking, attacking, talking and being hit.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace satchel {

class Animator;
class EnemyHealth;
class MeshRenderer;
class MonsterController;

/// Drives the animator of a monster's model from its behaviour and flashes the model's parts
/// when it is shot. The model is a child of the monster, so the animator never moves the
/// transform the behaviour steps.
class MonsterLook : public Component {
public:
    /// Flag: set while the monster steps, turns or patrols.
    static constexpr const char* kWalkingFlag = "isWalking";
    /// Flag: set once a talking monster has caught the player.
    static constexpr const char* kTalkingFlag = "isTalking";
    /// Trigger: a hit landed on the player.
    static constexpr const char* kAttackTrigger = "Attack";
    /// Trigger: a shot hit the monster.
    static constexpr const char* kHitTrigger = "Hit";

    /// The model's animator.
    Ref<Animator> animator;
    /// The parts that flash when the monster is shot.
    std::vector<Ref<MeshRenderer>> flashParts;
    /// The colour a part shows at the start of a flash.
    Color flashColor{1.0f, 0.92f, 0.85f, 1.0f};
    /// How long a part takes to fade back to its own colour.
    float flashSeconds = 0.18f;

    void Start() override;
    void Update() override;

private:
    void Flash();

    Ref<MonsterController> controller_;
    Ref<EnemyHealth> health_;
    std::vector<Color> ownColors_;
    float lastSeenHit_ = 0.0f;
    Subscription damaged_;
};

}  // namespace satchel

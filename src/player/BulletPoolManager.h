#pragma once
// The pool of shot trails and impact effects, reused instead of made and destroyed per shot.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Vec3.h"

namespace satchel {

class GameObject;
class LineRenderer;
class Transform;

/// Owns every trail and impact object: idle ones are inactive children of the pool. The
/// pools only grow. One live instance per scene.
class BulletPoolManager : public Component {
public:
    /// The live pool, empty when none exists.
    static inline Ref<BulletPoolManager> Instance;

    /// Builds a shot trail (an object with a line component).
    Template trailTemplate;
    /// Builds an impact effect.
    Template impactTemplate;
    /// Objects made in advance per pool.
    std::int32_t defaultPoolSize = 20;
    /// Every trail ever made, active or not.
    std::vector<Ref<LineRenderer>> trailPool;
    /// Every impact object ever made, active or not.
    std::vector<Ref<GameObject>> impactPool;

    /// An idle trail, activated; a new one when all are busy. nullptr without a usable
    /// trail template.
    LineRenderer* GetTrail();
    /// Makes a trail idle again.
    void ReturnTrail(LineRenderer* trail);
    /// Shows an impact at a point, facing along the normal, under `parent` (or the pool),
    /// and recycles it after two seconds of real time.
    void SpawnImpact(Vec3 position, Vec3 normal, Transform* parent);
    /// Takes an impact back under the pool and makes it idle.
    void ReturnImpactToPool(GameObject* impact);

    void Awake() override;
    void Start() override;

private:
    static constexpr size_t kImpactReuseLimit = 100;
    static constexpr float kImpactSeconds = 2.0f;

    LineRenderer* MakeTrail();
    GameObject* MakeImpact();
    GameObject* TakeImpact();
    Routine RecycleImpact(Ref<GameObject> impact);

    std::vector<RoutineHandle> impactRecycles_;  // one per impactPool entry
};

}  // namespace satchel

#pragma once
// The animation controller stand-in: named triggers and flags driving procedural motion.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace satchel {

struct WeaponMotion;

/// Holds named triggers and boolean flags that game code sets, and plays the motion of its
/// controller on its object's local pose after each frame's updates. A trigger stays set
/// until the controller uses it; without a controller parameters are kept but nothing moves.
/// See docs/render.md for the parameters the weapon motion reads.
class Animator : public Component {
public:
    /// The motion played; none keeps the object still.
    std::shared_ptr<const WeaponMotion> controller;

    /// True when a controller is set.
    bool hasController() const { return controller != nullptr; }
    /// Sets a trigger until the controller uses it.
    void SetTrigger(std::string_view name);
    /// Clears a trigger that has not been used yet.
    void ResetTrigger(std::string_view name);
    /// True while a trigger waits to be used.
    bool IsTriggerSet(std::string_view name) const;
    /// Sets a boolean flag.
    void SetBool(std::string_view name, bool value);
    /// A boolean flag (false when never set).
    bool GetBool(std::string_view name) const;

    /// Takes the object's local pose as the rest pose the motion is added to.
    void Start() override;
    /// Uses waiting triggers and plays this frame's motion.
    void LateUpdate() override;

private:
    bool ConsumeTrigger(const std::string& name);
    void Advance(const WeaponMotion& motion, float deltaTime);
    void ApplyPose(const WeaponMotion& motion);

    std::set<std::string, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> flags_;
    Vec3 restPosition_;
    Quat restRotation_;
    float sinceShot_ = -1.0f;  // seconds since the last kick began; negative: none running
    float reloadLeft_ = 0.0f;
    float loweredWeight_ = 0.0f;
    float movingWeight_ = 0.0f;
    float bobPhase_ = 0.0f;
};

}  // namespace satchel

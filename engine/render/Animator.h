#pragma once
// The animation controller stand-in: named triggers and flags driving procedural motion.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace satchel {

struct AnimatorController;
struct AnimatorMotion;

/// Holds named triggers and boolean flags that game code sets, and plays the motions of its
/// controller on its object's local pose after each frame's updates. A trigger stays set
/// until a motion of the controller uses it; without a controller parameters are kept but
/// nothing moves.
class Animator : public Component {
public:
    /// The motions played; none keeps the object still.
    std::shared_ptr<const AnimatorController> controller;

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
    // How far one motion of the controller has played.
    struct MotionState {
        float holdLeft = 0.0f;  // seconds a trigger still keeps it playing
        float seconds = 0.0f;   // seconds played since the last trigger
        float weight = 0.0f;    // how much of it shows, blended towards 0 or 1
    };

    bool ConsumeTrigger(const std::string& name);
    void Advance(const AnimatorMotion& motion, MotionState& state, float deltaTime);
    void ApplyPose();

    std::set<std::string, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> flags_;
    const AnimatorController* played_ = nullptr;  // the controller `states_` belong to
    std::vector<MotionState> states_;
    Vec3 restPosition_;
    Quat restRotation_;
};

}  // namespace satchel

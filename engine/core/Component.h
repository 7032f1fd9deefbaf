#pragma once
// Components: the behaviour attached to game objects, called through the engine's hooks.

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace satchel {

class Collider;
class GameObject;
class Transform;

/// The per-frame hooks, each with its own list of the components that override it.
enum class FrameHook { FixedUpdate, Update, LateUpdate };
inline constexpr int kFrameHookCount = 3;

/// Behaviour attached to a game object. The engine calls the hooks:
/// Awake and OnEnable when the object is first live and active, Start before the first
/// Update, FixedUpdate each fixed step, Update and LateUpdate each frame,
/// OnTriggerEnter when a collider enters a trigger, OnDisable and OnDestroy at the end.
class Component : public Object {
public:
    ~Component() override = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The object this component is attached to.
    GameObject* gameObject() const { return owner_; }
    /// The transform of that object.
    Transform* transform() const;
    /// The object's name.
    const std::string& name() const;

    /// Whether the component itself is switched on.
    bool enabled() const { return enabled_; }
    /// Switches the component on or off, calling OnEnable/OnDisable when that changes.
    void SetEnabled(bool value);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Starts a routine owned by this component; it runs at once to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops one routine of this component.
    void StopRoutine(RoutineHandle handle);
    /// Stops every routine of this component.
    void StopAllRoutines();

    /// The first component of type T on the same object.
    template <class T>
    T* GetComponent() const;

    /// Which frame hooks type T overrides (a bit per FrameHook), so that the world visits a
    /// component only in the phases it acts in. An override it cannot see counts as one.
    template <class T>
    static constexpr unsigned FrameHooksOf();

private:
    friend class GameObject;
    friend class World;
    static constexpr unsigned Bit(FrameHook hook) { return 1u << static_cast<unsigned>(hook); }
    bool Overrides(FrameHook hook) const { return (frameHooks_ & Bit(hook)) != 0; }

    GameObject* owner_ = nullptr;
    unsigned frameHooks_ = (1u << kFrameHookCount) - 1;
    bool enabled_ = true;
    bool live_ = false;          // passed a wake point
    bool awoken_ = false;        // Awake has run
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool started_ = false;       // Start has run
    bool destroyed_ = false;     // OnDestroy has run
    size_t slot_ = 0;            // index in the world's component list
};

template <class T>
constexpr unsigned Component::FrameHooksOf() {
    using Inherited = void (Component::*)();
    unsigned hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>; })
        hooks |= Bit(FrameHook::FixedUpdate);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Inherited>; })
        hooks |= Bit(FrameHook::Update);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Inherited>; })
        hooks |= Bit(FrameHook::LateUpdate);
    return hooks;
}

}  // namespace satchel

#pragma once
// The world: every live object, the frame loop and the lifetime rules.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"

namespace satchel {

/// Places in the frame where engine subsystems plug in.
enum class FramePhase {
    Input,      // before anything else: input devices latch this frame's state
    FixedStep,  // after each fixed step's FixedUpdate: trigger volumes
    Tweens,     // after routines: tweens advance
    Render,     // after LateUpdate: draw the frame
};

/// The engine systems' hooks in the order they run, whatever order the systems were first
/// used in: each belongs to a phase, and within a phase they run in this order.
enum class EngineHook {
    LatchInput,     // Input: devices (and an input script) give the frame its input
    FollowScreen,   // Input: root canvases take the screen's shape, before pointers are hit-tested
    PointerEvents,  // Input: the event system sends the pointer events of that input
    Triggers,       // FixedStep: trigger volumes raise their events
    Tweens,         // Tweens: tweens advance
    RebuildLayout,  // Render: layouts marked dirty are rebuilt, before anything is drawn
    Draw,           // Render: the frame is drawn, last
};

/// The phase an engine hook runs in.
constexpr FramePhase PhaseOf(EngineHook hook) {
    switch (hook) {
        case EngineHook::LatchInput:
        case EngineHook::FollowScreen:
        case EngineHook::PointerEvents:
            return FramePhase::Input;
        case EngineHook::Triggers:
            return FramePhase::FixedStep;
        case EngineHook::Tweens:
            return FramePhase::Tweens;
        case EngineHook::RebuildLayout:
        case EngineHook::Draw:
            break;
    }
    return FramePhase::Render;
}

/// The one world of the running game. Frame order: input, wake new objects (Awake,
/// OnEnable, Start), fixed steps (FixedUpdate, trigger events), Update, routines,
/// tweens, LateUpdate, render, end-of-frame routines, destroy queue, scene switch.
class World {
public:
    static World& Get();

    /// Runs one frame that lasted `frameSeconds` of real time.
    void Step(float frameSeconds);
    /// Wakes objects created since the last wake point (Awake, OnEnable).
    void WakePending();

    /// Destroys at the end of the frame (after `delaySeconds` of game time, if given).
    void Destroy(Object* what, float delaySeconds = 0.0f);
    /// Destroys now: OnDisable and OnDestroy run before this returns.
    void DestroyImmediate(Object* what);
    /// Destroys the objects now and frees their memory at once rather than at the end of the
    /// frame, so that a level torn down leaves its memory to the next one built in the same
    /// frame. None of their code may be running: for a level destroyed by what built it. Each
    /// is freed right after its own OnDisable and OnDestroy, so those of one may reach
    /// another of them only through a Ref.
    void DestroyAndRelease(const std::vector<GameObject*>& objects);
    /// Moves a root object (and everything below it) to the persistent scene.
    void DontDestroyOnLoad(GameObject* object);

    /// Every object in creation order (including inactive and not yet woken ones).
    std::vector<GameObject*> AllObjects() const;
    /// Every live component of type T in creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* c : components_) {
            if (!c || !c->alive()) continue;
            auto* typed = dynamic_cast<T*>(c);
            if (typed && (includeInactive || c->gameObject()->activeInHierarchy()))
                found.push_back(typed);
        }
        return found;
    }
    /// The first live component of type T in creation order. The answer is remembered until
    /// an object or component is created or destroyed or an activation changes, so code that
    /// asks once per object (every chest's Start) does not walk the world each time.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        LookupAnswer& answer = lookupAnswers_[typeid(T)][includeInactive ? 1 : 0];
        if (answer.epoch != lookupEpoch_) answer = {lookupEpoch_, FirstOfType<T>(includeInactive)};
        return static_cast<T*>(answer.found);
    }
    /// The first live object in creation order that `matches` accepts; nothing is copied.
    template <class Match>
    GameObject* FirstObject(Match matches) const {
        for (const auto& object : objects_) {
            if (object && object->alive() && matches(*object)) return object.get();
        }
        return nullptr;
    }
    /// Engine use: what FindObjectOfType remembered may be stale now.
    void ForgetLookups() { ++lookupEpoch_; }
    /// Changes whenever an object or component is created or destroyed or an activation
    /// changes, so a caller may keep a lookup's answer while it stays the same.
    std::uint64_t lookupEpoch() const { return lookupEpoch_; }

    /// Registers a subsystem callback at its place in the frame; kept across Reset. One
    /// registered while hooks run joins from the next run of its phase.
    void AddPhaseHook(EngineHook place, std::function<void()> hook);
    /// Registers a callback that Reset calls so a subsystem can clear its state.
    void AddResetHandler(std::function<void()> handler);
    /// Destroys every object and returns clock, generator, layers and scenes to a fresh start.
    void Reset();

    RoutineScheduler& routines() { return routines_; }

    /// The scene new objects go to.
    int activeScene() const { return activeScene_; }
    static constexpr int PersistentScene = -1;

    // Engine use: scene switching.
    void SetActiveScene(int handle) { activeScene_ = handle; }
    /// Destroys every object not in the persistent scene.
    void UnloadSceneObjects();
    /// Runs a callback after the destroy queue at the end of the frame.
    void AtEndOfFrame(std::function<void()> action) { endOfFrame_.push_back(std::move(action)); }

    // Engine use: called by GameObject and Component.
    void Adopt(std::unique_ptr<GameObject> object);
    void AdoptComponent(Component* component);
    void ActivationChanged(GameObject* object, bool nowActive);
    void ComponentEnabledChanged(Component* component);

private:
    World() = default;
    template <class T>
    T* FirstOfType(bool includeInactive) const {
        for (Component* c : components_) {
            if (!c || !c->alive()) continue;
            auto* typed = dynamic_cast<T*>(c);
            if (typed && (includeInactive || c->gameObject()->activeInHierarchy())) return typed;
        }
        return nullptr;
    }
    /// Closes the gaps the destroyed left in the lists of objects and components.
    void CompactLists();
    void WakeObject(GameObject* object);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void RunStarts();
    void RunFixedSteps();
    /// Calls the hook on each component that overrides it and is started, enabled and active.
    void RunFrameHook(FrameHook hook, void (Component::*method)());
    void RunHooks(FramePhase phase);
    void ProcessDestroyQueue();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    /// Frees the objects destroyed since `firstDead` at once, but moves those with a
    /// component in a frame hook's list to `listed`.
    void ReleaseDeadFrom(std::size_t firstDead, std::vector<std::unique_ptr<GameObject>>& listed);
    /// Destroys the matching roots, again and again while destroying them makes new ones.
    void DestroyRoots(const std::function<bool(const GameObject&)>& matches);
    void Collect();

    struct PendingDestroy {
        std::shared_ptr<LifeToken> life;
        Object* what;
        float at;
    };

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // Per frame hook, the components that override it, in creation order.
    std::array<std::vector<Component*>, kFrameHookCount> hookLists_;
    std::vector<Ref<GameObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<std::function<void()>> endOfFrame_;
    struct PhaseHook {
        EngineHook place;
        std::function<void()> run;
    };
    void InsertHook(PhaseHook hook);
    // Sorted by place, then by registration.
    std::vector<PhaseHook> hooks_;
    std::vector<PhaseHook> hooksAddedWhileRunning_;
    int runningHooks_ = 0;
    std::vector<std::function<void()>> resetHandlers_;
    // Destroyed objects are freed at the end of the frame, so that code still running
    // inside them (a component destroying its own object) stays safe.
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    // DestroyNow's list of the objects under the one it destroys, kept for the next call.
    std::vector<GameObject*> subtreeScratch_;
    RoutineScheduler routines_;
    // FindObjectOfType's answers per type, active only [0] and all [1], each valid while
    // its epoch is the world's.
    struct LookupAnswer {
        uint64_t epoch = 0;
        void* found = nullptr;
    };
    mutable std::unordered_map<std::type_index, std::array<LookupAnswer, 2>> lookupAnswers_;
    uint64_t lookupEpoch_ = 1;
    float fixedAccumulator_ = 0.0f;
    int activeScene_ = 1;
    bool needsCollect_ = false;
};

/// Destroys at the end of the frame (or after a delay of game time).
inline void Destroy(Object* what, float delaySeconds = 0.0f) {
    World::Get().Destroy(what, delaySeconds);
}
/// Destroys now.
inline void DestroyImmediate(Object* what) {
    World::Get().DestroyImmediate(what);
}
/// Keeps the object (a root) across scene loads.
inline void DontDestroyOnLoad(GameObject* object) {
    World::Get().DontDestroyOnLoad(object);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Get().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace satchel

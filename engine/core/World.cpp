#include "engine/core/World.h"

#include <algorithm>
#include <utility>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace satchel {

namespace {

void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
    out.push_back(object);
    for (Transform* child : object->transform()->children())
        CollectSubtree(child->gameObject(), out);
}

}  // namespace

World& World::Get() {
    static World world;
    return world;
}

void World::Adopt(std::unique_ptr<GameObject> object) {
    object->slot_ = objects_.size();
    pendingObjects_.push_back(object.get());
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    AdoptComponent(raw->transform());
}

void World::AdoptComponent(Component* component) {
    ForgetLookups();
    component->slot_ = components_.size();
    components_.push_back(component);
    for (int hook = 0; hook < kFrameHookCount; ++hook) {
        if (component->Overrides(static_cast<FrameHook>(hook)))
            hookLists_[hook].push_back(component);
    }
    if (component->gameObject()->live_) pendingComponents_.push_back(component);
}

std::vector<GameObject*> World::AllObjects() const {
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (const auto& object : objects_) {
        if (object && object->alive()) all.push_back(object.get());
    }
    return all;
}

// ---- waking and activation ----

void World::WakeObject(GameObject* object) {
    if (!object->activeInHierarchy()) return;
    for (size_t i = 0; i < object->components_.size() && object->alive(); ++i) {
        Component* c = object->components_[i].get();
        if (!c->awoken_ && c->live_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->alive() && c->live_ && c->enabled_ && !c->enableCalled_ &&
            object->activeInHierarchy())
            EnableComponent(c);
    }
}

void World::WakePending() {
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        auto objects = std::move(pendingObjects_);
        auto components = std::move(pendingComponents_);
        pendingObjects_.clear();
        pendingComponents_.clear();
        for (auto& ref : objects) {
            if (GameObject* go = ref.get()) {
                go->live_ = true;
                for (auto& c : go->components_) c->live_ = true;
            }
        }
        for (auto& ref : components) {
            if (Component* c = ref.get()) c->live_ = true;
        }
        for (auto& ref : objects) {
            if (GameObject* go = ref.get()) WakeObject(go);
        }
        for (auto& ref : components) {
            Component* c = ref.get();
            if (c && c->gameObject()->activeInHierarchy()) WakeObject(c->gameObject());
        }
    }
}

void World::EnableComponent(Component* c) {
    c->enableCalled_ = true;
    c->OnEnable();
    if (!c->started_) startQueue_.push_back(c);
}

void World::DisableComponent(Component* c) {
    c->enableCalled_ = false;
    c->OnDisable();
}

void World::ActivationChanged(GameObject* object, bool nowActive) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* go : subtree) {
        if (!go->alive() || !go->live_) continue;
        if (nowActive) {
            WakeObject(go);
            continue;
        }
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c->enableCalled_) DisableComponent(c);
            routines_.StopAllOf(c);
        }
    }
}

void World::ComponentEnabledChanged(Component* c) {
    if (c->enabled_ && c->gameObject()->activeInHierarchy()) {
        WakeObject(c->gameObject());
    } else if (!c->enabled_ && c->enableCalled_) {
        DisableComponent(c);
    }
}

// ---- the frame ----

void World::RunFrameHook(FrameHook hook, void (Component::*method)()) {
    // Components added during the pass have not started, so the pass stops where it began;
    // destroyed ones stay in the list, marked dead, until the end of the frame.
    const std::vector<Component*>& list = hookLists_[static_cast<int>(hook)];
    size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c && c->alive() && c->started_ && c->enabled_ && c->gameObject()->activeInHierarchy())
            (c->*method)();
    }
}

void World::RunHooks(FramePhase phase) {
    // A hook may register another (a subsystem created on first use): that one waits, so
    // the list stays as it is while it runs.
    ++runningHooks_;
    for (PhaseHook& hook : hooks_) {
        if (PhaseOf(hook.place) == phase) hook.run();
    }
    if (--runningHooks_ > 0) return;
    for (PhaseHook& hook : std::exchange(hooksAddedWhileRunning_, {})) InsertHook(std::move(hook));
}

void World::RunStarts() {
    while (!startQueue_.empty()) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto& ref : queue) {
            Component* c = ref.get();
            if (c && !c->started_ && c->isActiveAndEnabled()) {
                c->started_ = true;
                c->Start();
            }
        }
        WakePending();
    }
}

void World::RunFixedSteps() {
    fixedAccumulator_ += Time::deltaTime;
    float frameDelta = Time::deltaTime;
    // Frames come at the fixed step's own rate, give or take the pacer's wobble. A step that
    // is due within a quarter of its length runs now, so such a frame runs exactly one step
    // and what the fixed step moves moves on every frame; the time borrowed stays in the
    // accumulator, so the steps keep up with game time in the long run.
    constexpr float kEarlyPart = 0.25f;
    while (Time::fixedDeltaTime > 0.0f &&
           fixedAccumulator_ >= Time::fixedDeltaTime * (1.0f - kEarlyPart)) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        Time::deltaTime = Time::fixedDeltaTime;
        Time::inFixedStep = true;
        RunFrameHook(FrameHook::FixedUpdate, &Component::FixedUpdate);
        RunHooks(FramePhase::FixedStep);
        Time::inFixedStep = false;
        Time::deltaTime = frameDelta;
        WakePending();
        RunStarts();
    }
}

void World::Step(float frameSeconds) {
    ++Time::frameCount;
    Time::unscaledDeltaTime = frameSeconds;
    Time::unscaledTime += frameSeconds;
    Time::deltaTime = std::min(frameSeconds, Time::maximumDeltaTime) * Time::timeScale;
    Time::time += Time::deltaTime;

    RunHooks(FramePhase::Input);
    WakePending();
    RunStarts();
    RunFixedSteps();
    RunFrameHook(FrameHook::Update, &Component::Update);
    WakePending();
    routines_.ResumeFramePass();
    WakePending();
    RunHooks(FramePhase::Tweens);
    WakePending();
    RunFrameHook(FrameHook::LateUpdate, &Component::LateUpdate);
    WakePending();
    RunHooks(FramePhase::Render);
    routines_.ResumeEndOfFramePass();
    ProcessDestroyQueue();
    auto actions = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto& action : actions) action();
    SceneManager::EndOfFrame();
    WakePending();
    Collect();
}

// ---- destruction ----

void World::Destroy(Object* what, float delaySeconds) {
    if (!what || !what->alive()) return;
    destroyQueue_.push_back({what->life(), what, Time::time + delaySeconds});
}

void World::DestroyImmediate(Object* what) {
    if (!what || !what->alive()) return;
    if (auto* go = dynamic_cast<GameObject*>(what)) {
        DestroyNow(go);
    } else if (auto* c = dynamic_cast<Component*>(what)) {
        if (auto* t = dynamic_cast<Transform*>(c)) {
            DestroyNow(t->gameObject());
        } else {
            DestroyComponentNow(c);
        }
    }
}

void World::DestroyAndRelease(const std::vector<GameObject*>& objects) {
    // Each object is freed right after its own OnDisable and OnDestroy, while its memory is
    // still in the cache: a level is too big to stay there until the last one is done. The
    // few with a component in a frame hook's list wait for the one walk of the lists.
    std::vector<std::unique_ptr<GameObject>> listed;
    for (GameObject* object : objects) {
        if (!object || !object->alive()) continue;
        std::size_t firstDead = deadObjects_.size();
        DestroyNow(object);
        ReleaseDeadFrom(firstDead, listed);
    }
    // A frame hook pass may be walking its list right now: the dead leave their places empty
    // instead of shifting the list.
    for (auto& list : hookLists_) {
        for (Component*& c : list) {
            if (c && !c->alive()) c = nullptr;
        }
    }
    listed.clear();
    // The next level takes the places just left instead of growing the lists past them.
    CompactLists();
}

void World::ReleaseDeadFrom(std::size_t firstDead,
                            std::vector<std::unique_ptr<GameObject>>& listed) {
    for (std::size_t i = firstDead; i < deadObjects_.size(); ++i) {
        const auto& components = deadObjects_[i]->components_;
        bool inAList = std::any_of(components.begin(), components.end(),
                                   [](const auto& c) { return c->frameHooks_ != 0; });
        if (inAList) listed.push_back(std::move(deadObjects_[i]));
    }
    deadObjects_.erase(deadObjects_.begin() + static_cast<std::ptrdiff_t>(firstDead),
                       deadObjects_.end());
}

void World::ProcessDestroyQueue() {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& entry : destroyQueue_) {
        if (!entry.life->alive) continue;
        (entry.at <= Time::time ? due : later).push_back(entry);
    }
    destroyQueue_ = std::move(later);
    for (auto& entry : due) {
        if (entry.life->alive) DestroyImmediate(entry.what);
    }
}

void World::DestroyNow(GameObject* object) {
    // The list of a previous call is reused; one running inside this one (an OnDestroy that
    // destroys something else) finds it taken and makes its own.
    std::vector<GameObject*> subtree = std::move(subtreeScratch_);
    subtree.clear();
    CollectSubtree(object, subtree);
    if (object->live_ && object->activeInHierarchy()) {
        for (GameObject* go : subtree) {
            for (size_t i = 0; i < go->components_.size(); ++i) {
                Component* c = go->components_[i].get();
                if (c->enableCalled_) DisableComponent(c);
            }
        }
    }
    for (GameObject* go : subtree) {
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            routines_.StopAllOf(c);
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                c->OnDestroy();
            }
        }
    }
    object->transform()->DetachFromParent();
    object->RefreshActiveInHierarchy();
    for (GameObject* go : subtree) {
        if (!go->alive()) continue;
        for (auto& c : go->components_) {
            c->MarkDestroyed();
            components_[c->slot_] = nullptr;
        }
        go->MarkDestroyed();
        ForgetLookups();
        deadObjects_.push_back(std::move(objects_[go->slot_]));
    }
    needsCollect_ = true;
    subtreeScratch_ = std::move(subtree);
}

void World::DestroyComponentNow(Component* c) {
    if (c->enableCalled_) DisableComponent(c);
    routines_.StopAllOf(c);
    if (c->awoken_ && !c->destroyed_) {
        c->destroyed_ = true;
        c->OnDestroy();
    }
    c->MarkDestroyed();
    ForgetLookups();
    components_[c->slot_] = nullptr;
    auto& owned = c->gameObject()->components_;
    auto it = std::find_if(owned.begin(), owned.end(), [c](auto& p) { return p.get() == c; });
    if (it != owned.end()) {
        deadComponents_.push_back(std::move(*it));
        owned.erase(it);
        c->gameObject()->StampComponents();
    }
    needsCollect_ = true;
}

void World::Collect() {
    if (!needsCollect_) return;
    needsCollect_ = false;
    // The dead are still in memory here, so the hook lists can ask them.
    for (auto& list : hookLists_)
        std::erase_if(list, [](Component* c) { return !c || !c->alive(); });
    deadComponents_.clear();
    deadObjects_.clear();
    CompactLists();
}

void World::CompactLists() {
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr),
                      components_.end());
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->alive()) return;
    object->transform()->root()->gameObject()->scene_ = PersistentScene;
}

void World::UnloadSceneObjects() {
    DestroyRoots([](const GameObject& root) { return root.scene_ != PersistentScene; });
}

void World::DestroyRoots(const std::function<bool(const GameObject&)>& matches) {
    // OnDisable and OnDestroy may create objects (a death effect, a loot drop); they belong
    // to the scene going away, so the sweep repeats until none is left.
    constexpr int kMostPasses = 100;
    for (int pass = 0; pass < kMostPasses; ++pass) {
        std::vector<GameObject*> roots;
        for (const auto& go : objects_) {
            if (go && go->alive() && !go->transform()->parent() && matches(*go))
                roots.push_back(go.get());
        }
        if (roots.empty()) return;
        for (GameObject* root : roots) {
            if (root->alive()) DestroyNow(root);
        }
    }
    Log::Error("Objects kept creating objects while being destroyed; the rest are left.");
}

// ---- subsystems and reset ----

void World::AddPhaseHook(EngineHook place, std::function<void()> hook) {
    if (runningHooks_ > 0) {
        hooksAddedWhileRunning_.push_back({place, std::move(hook)});
        return;
    }
    InsertHook({place, std::move(hook)});
}

void World::InsertHook(PhaseHook hook) {
    auto after = std::upper_bound(
        hooks_.begin(), hooks_.end(), hook.place,
        [](EngineHook place, const PhaseHook& other) { return place < other.place; });
    hooks_.insert(after, std::move(hook));
}

void World::AddResetHandler(std::function<void()> handler) {
    resetHandlers_.push_back(std::move(handler));
}

void World::Reset() {
    DestroyRoots([](const GameObject&) { return true; });
    routines_.Clear();
    pendingObjects_.clear();
    pendingComponents_.clear();
    startQueue_.clear();
    destroyQueue_.clear();
    endOfFrame_.clear();
    needsCollect_ = true;
    Collect();
    fixedAccumulator_ = 0.0f;
    activeScene_ = 1;
    Time::Reset();
    Random::InitState(0);
    Layers::Reset();
    SceneManager::ResetState();
    for (auto& handler : resetHandlers_) handler();
    Log::ClearCapture();
}

}  // namespace satchel

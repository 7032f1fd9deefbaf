#pragma once
// Game objects: named, tagged, layered holders of components arranged in a hierarchy.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectStorageAllocator.h"
#include "engine/core/Transform.h"

namespace satchel {

/// A scene object: a name, a tag, a layer, an active flag, a transform and components.
/// The world owns every game object; code holds them by raw pointer within a frame and
/// by Ref across frames.
class GameObject : public Object {
public:
    /// Creates an object in the scene being built (or the parent's scene).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    /// Creates an object whose transform is of a subclass (rect transforms for the UI).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every ancestor active (kept up to date as either changes).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Switches the object on or off, calling OnEnable/OnDisable below it as that changes.
    void SetActive(bool value);
    bool CompareTag(std::string_view value) const { return tag == value; }
    /// The scene this object belongs to (that of its root).
    int sceneHandle() const;

    /// Adds a component; it wakes at the next wake point (see docs/engine-core.md).
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        raw->frameHooks_ = Component::FrameHooksOf<T>();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && typed->alive()) return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && typed->alive())
                found.push_back(typed);
        }
        return found;
    }
    /// The first T on this object or its ancestors (active ones unless includeInactive).
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (Transform* t = transform_; t; t = t->parent()) {
            GameObject* go = t->gameObject();
            if (!includeInactive && !go->activeInHierarchy()) continue;
            if (T* c = go->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    /// The first T on this object or below it, depth first (active ones unless includeInactive).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* c = GetComponent<T>()) return c;
        for (Transform* child : transform_->children()) {
            if (T* c = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return c;
        }
        return nullptr;
    }
    /// Every T on this object and below it, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    /// An object's components, kept in the object storage's pools like the objects.
    using ComponentList =
        std::vector<std::unique_ptr<Component>, ObjectStorageAllocator<std::unique_ptr<Component>>>;

    const ComponentList& components() const { return components_; }
    /// Changes whenever a component is added or removed; no two objects ever share one, so a
    /// cache of an object's components keyed on it never mistakes a new object for an old one.
    std::uint64_t componentsStamp() const { return componentsStamp_; }

    /// The first active object with this name, or nullptr.
    static GameObject* Find(std::string_view name);
    /// The first object with this name, active or not, or nullptr.
    static GameObject* FindIncludingInactive(std::string_view name);
    /// The first active object with this tag, or nullptr.
    static GameObject* FindWithTag(std::string_view tag);
    /// Every active object with this tag.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    /// Engine use: called after re-parenting, which may change activeInHierarchy.
    void OnHierarchyActiveMayHaveChanged(bool wasActiveInHierarchy);

private:
    friend class Transform;
    friend class World;
    GameObject(std::string name, std::unique_ptr<Transform> transform);
    static GameObject* Register(std::unique_ptr<GameObject> object, Transform* parent);
    void Attach(std::unique_ptr<Component> component);
    void StampComponents();
    /// Brings the cached activeInHierarchy of this object and those below it up to date.
    void RefreshActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* c : GetComponents<T>()) found.push_back(c);
        for (Transform* child : transform_->children())
            child->gameObject()->CollectInChildren(found, includeInactive);
    }

    ComponentList components_;
    std::uint64_t componentsStamp_ = 0;
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool live_ = false;  // passed a wake point
    int scene_ = 0;
    size_t slot_ = 0;  // index in the world's object list
};

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    auto transform = std::make_unique<TTransform>();
    transform->frameHooks_ = Component::FrameHooksOf<TTransform>();
    auto object =
        std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform)));
    return Register(std::move(object), parent);
}

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace satchel

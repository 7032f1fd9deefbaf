/*
 * Builds game objects, registers them with the world and keeps their cached active flags current.
 * A new object starts with its transform as its first component; Register then gives it a scene,
 * hands ownership to the world and parents it. Switching an object updates the flags of its
 * subtree first and reports the change to the world afterwards. The lookups search the world's own
 * objects.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace satchel {

GameObject::GameObject(std::string name_, std::unique_ptr<Transform> transform)
    : name(std::move(name_)), transform_(transform.get()) {
    transform->owner_ = this;
    // Room for the transform and the few components most objects have, in one allocation.
    components_.reserve(4);
    // transform_ was taken from this pointer before the move, and stays valid because the list now
    // owns the transform.
    components_.push_back(std::move(transform));
    StampComponents();
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateWith<Transform>(std::move(name), parent);
}

GameObject* GameObject::Register(std::unique_ptr<GameObject> object, Transform* parent) {
    // Kept because the world takes ownership below, which leaves `object` empty.
    GameObject* raw = object.get();
    World& world = World::Get();
    raw->scene_ = parent ? parent->gameObject()->sceneHandle() : world.activeScene();
    world.Adopt(std::move(object));
    if (parent) raw->transform_->SetParent(parent, false);
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    StampComponents();
    World::Get().AdoptComponent(raw);
}

void GameObject::StampComponents() {
    // One counter serves all objects and is raised before use, so stamps start at 1 and 0 is never
    // given out.
    static std::uint64_t next = 0;
    componentsStamp_ = ++next;
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_->parent();
    bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // then nothing below changes either
    // Must be set before the children are visited, since each child reads its parent's cached
    // flag.
    activeInHierarchy_ = now;
    World::Get().ForgetLookups();
    for (Transform* child : transform_->children()) child->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Saved before the refresh overwrites it. Switching on an object under an inactive parent
    // leaves it false before and after, so the world hears of no change.
    bool was = activeInHierarchy_;
    activeSelf_ = value;
    RefreshActiveInHierarchy();
    OnHierarchyActiveMayHaveChanged(was);
}

void GameObject::OnHierarchyActiveMayHaveChanged(bool wasActiveInHierarchy) {
    if (!live_ || !alive()) return;
    if (activeInHierarchy_ != wasActiveInHierarchy)
        World::Get().ActivationChanged(this, activeInHierarchy_);
}

int GameObject::sceneHandle() const {
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    // The root's scene is the one that counts; a scene_ stored lower down is not consulted, so a
    // whole subtree answers alike.
    return t->gameObject()->scene_;
}

namespace {

template <class Match>
GameObject* FindFirst(Match match) {
    // Adapts the pointer-taking matchers below to the world's search, which passes references.
    return World::Get().FirstObject([&](GameObject& go) { return match(&go); });
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    return FindFirst([&](GameObject* go) { return go->name == name && go->activeInHierarchy(); });
}

GameObject* GameObject::FindIncludingInactive(std::string_view name) {
    return FindFirst([&](GameObject* go) { return go->name == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FindFirst([&](GameObject* go) { return go->tag == tag && go->activeInHierarchy(); });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (GameObject* go : World::Get().AllObjects()) {
        if (go->tag == tag && go->activeInHierarchy()) found.push_back(go);
    }
    return found;
}

}  // namespace satchel

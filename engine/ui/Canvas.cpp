#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace satchel {

namespace {

// Root canvases in the order they were enabled.
std::vector<Ref<Canvas>>& Enabled() {
    static std::vector<Ref<Canvas>> canvases;
    static const bool installed = [] {
        World::Get().AddResetHandler([] { canvases.clear(); });
        return true;
    }();
    (void)installed;
    return canvases;
}

}  // namespace

Canvas* Canvas::Create(std::string name, int sortingOrder) {
    GameObject* root = GameObject::CreateWith<RectTransform>(std::move(name));
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->FitScreen();
    return canvas;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void Canvas::FitScreen() {
    RectTransform* rect = rectTransform();
    if (!rect || rect->parent()) return;
    rect->SetAnchors(Vec2::zero(), Vec2::zero());
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(kScreenSize);
    rect->SetAnchoredPosition(kScreenSize * 0.5f);
    rect->SetLocalRotation(Quat::identity());
    rect->SetLocalScale(Vec3::one());
}

void Canvas::Awake() {
    if (!rectTransform())
        Log::Error("[Canvas] '" + gameObject()->name + "' has no RectTransform; it draws nothing.");
    FitScreen();
    EventSystem::Get();
    LayoutRebuilder::Install();
}

void Canvas::OnEnable() {
    if (rectTransform() && !transform()->parent()) Enabled().emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& c : Enabled()) {
        if (c && !c->transform()->parent() && c->gameObject()->activeInHierarchy())
            roots.push_back(c.get());
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

}  // namespace satchel

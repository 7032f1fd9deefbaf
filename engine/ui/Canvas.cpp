/*
 * Keeps root canvases fitted to the screen and lists them in drawing order. Enabling a root canvas
 * adds it to a shared list and disabling removes it. RootCanvases walks that list, refits each
 * canvas whose recorded screen version or settings are out of date, and sorts the result. A hook
 * calls it every frame for the refitting alone.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace satchel {

namespace {

// Root canvases in the order they were enabled.
std::vector<Ref<Canvas>>& Enabled() {
    static std::vector<Ref<Canvas>> canvases;
    // A static initializer runs once, so the handlers are registered on the first use of the list
    // and not again.
    static const bool installed = [] {
        World::Get().AddResetHandler([] { canvases.clear(); });
        // Layouts follow a new screen shape before the frame's pointer events see them, also
        // when nothing is drawn.
        World::Get().AddPhaseHook(EngineHook::FollowScreen, [] { Canvas::RootCanvases(); });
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
    // A canvas below another object keeps the rectangle it was given.
    if (!rect || rect->parent()) return;
    // Record what this fit is based on; RootCanvases compares these values to decide whether to
    // fit again.
    fittedScreen_ = Screen::version();
    fittedSafeArea_ = fitsSafeArea;
    fittedMinimumWidth_ = minimumWidth;
    Vec2 screen = Screen::size();
    Rect area = fitsSafeArea ? Screen::safeArea() : Rect{0.0f, 0.0f, screen.x, screen.y};
    // With a minimum width of 1920 and an area of 1440 by 1080, scale is 0.75 and the rectangle
    // becomes 1920 by 1440 units, which covers the area exactly once scaled.
    const float scale = minimumWidth > area.width ? area.width / minimumWidth : 1.0f;
    rect->SetAnchors(Vec2::zero(), Vec2::zero());
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(area.size() / scale);
    rect->SetAnchoredPosition(area.center());
    rect->SetLocalRotation(Quat::identity());
    rect->SetLocalScale({scale, scale, 1.0f});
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
    // Also drops entries whose canvas is gone.
    std::erase_if(Enabled(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& c : Enabled()) {
        // The parent is checked again because a canvas can be moved below another object after it
        // was enabled.
        if (!c || c->transform()->parent() || !c->gameObject()->activeInHierarchy()) continue;
        if (c->fittedScreen_ != Screen::version() || c->fittedSafeArea_ != c->fitsSafeArea ||
            c->fittedMinimumWidth_ != c->minimumWidth)
            c->FitScreen();
        roots.push_back(c.get());
    }
    // The sort must be stable: canvases of equal order keep the order in which they were enabled.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

}  // namespace satchel

#include "engine/ui/CanvasDrawList.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasNodeCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask.h"

namespace satchel {

namespace {

// The screen bounds of a drawn graphic's rectangle.
Rect ScreenBounds(const DrawnGraphic& drawn) {
    auto corners = drawn.WorldCorners();
    Rect bounds{corners[0].x, corners[0].y, 0, 0};
    for (const Vec3& c : corners) {
        float right = std::max(bounds.max().x, c.x);
        float top = std::max(bounds.max().y, c.y);
        bounds.x = std::min(bounds.x, c.x);
        bounds.y = std::min(bounds.y, c.y);
        bounds.width = right - bounds.x;
        bounds.height = top - bounds.y;
    }
    return bounds;
}

// A graphic wholly clipped away is left out, so a long scrolled list costs what shows.
bool Shows(const DrawnGraphic& drawn) {
    if (!drawn.clip) return true;
    if (drawn.clip->width <= 0.0f || drawn.clip->height <= 0.0f) return false;
    Rect bounds = ScreenBounds(drawn);
    return bounds.x <= drawn.clip->max().x && drawn.clip->x <= bounds.max().x &&
           bounds.y <= drawn.clip->max().y && drawn.clip->y <= bounds.max().y;
}

void Walk(const Transform& node, const Mat4& parentToWorld, CanvasGroup::Effect above,
          std::optional<Rect> clip, CanvasNodeCache& cache, std::vector<DrawnGraphic>& out) {
    const GameObject& object = *node.gameObject();
    if (!object.activeSelf()) return;
    Mat4 toWorld =
        parentToWorld * Mat4::TRS(node.localPosition(), node.localRotation(), node.localScale());
    const CanvasNodeCache::Node& parts = cache.Of(object);
    CanvasGroup::Effect effect = CanvasGroup::ApplyGroups(parts.groups, above);
    if (parts.rect) {
        for (const CanvasNodeCache::Drawn& part : parts.graphics) {
            if (!part.graphic->alive() || !part.graphic->enabled()) continue;
            DrawnGraphic drawn{part.graphic,          part.image, part.text, toWorld, effect.alpha,
                               effect.blocksRaycasts, clip};
            if (Shows(drawn)) out.push_back(drawn);
        }
    }
    // The mask's own graphic lies inside its rectangle; what is below it is clipped.
    for (const RectMask* mask : parts.masks) {
        if (mask->alive() && mask->enabled()) clip = mask->Clip(clip);
    }
    for (const Transform* child : node.children()) Walk(*child, toWorld, effect, clip, cache, out);
}

}  // namespace

std::vector<DrawnGraphic> CanvasDrawList::Collect() {
    // Fitting the canvases to the screen first lets a new screen shape reach this frame's
    // layout.
    std::vector<Canvas*> canvases = Canvas::RootCanvases();
    LayoutRebuilder::RebuildDirty();
    static CanvasNodeCache cache;
    std::vector<DrawnGraphic> drawn;
    for (Canvas* canvas : canvases) {
        Walk(*canvas->transform(), Mat4::Identity(), CanvasGroup::Effect{}, std::nullopt, cache,
             drawn);
    }
    cache.EndWalk();
    return drawn;
}

}  // namespace satchel

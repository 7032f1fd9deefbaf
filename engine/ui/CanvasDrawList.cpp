#include "engine/ui/CanvasDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace satchel {

namespace {

void Walk(const Transform& node, const Mat4& parentToWorld, CanvasGroup::Effect above,
          std::vector<DrawnGraphic>& out) {
    const GameObject& object = *node.gameObject();
    if (!object.activeSelf()) return;
    Mat4 toWorld =
        parentToWorld * Mat4::TRS(node.localPosition(), node.localRotation(), node.localScale());
    CanvasGroup::Effect effect = CanvasGroup::ApplyGroupsOf(object, above);
    if (dynamic_cast<const RectTransform*>(&node)) {
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->enabled())
                out.push_back({graphic, toWorld, effect.alpha, effect.blocksRaycasts});
        }
    }
    for (const Transform* child : node.children()) Walk(*child, toWorld, effect, out);
}

}  // namespace

std::vector<DrawnGraphic> CanvasDrawList::Collect() {
    // Fitting the canvases to the screen first lets a new screen shape reach this frame's
    // layout.
    std::vector<Canvas*> canvases = Canvas::RootCanvases();
    LayoutRebuilder::RebuildDirty();
    std::vector<DrawnGraphic> drawn;
    for (Canvas* canvas : canvases)
        Walk(*canvas->transform(), Mat4::Identity(), CanvasGroup::Effect{}, drawn);
    return drawn;
}

}  // namespace satchel

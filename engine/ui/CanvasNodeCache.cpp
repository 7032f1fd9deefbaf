#include "engine/ui/CanvasNodeCache.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace satchel {

namespace {

// Entries of objects gone or out of the canvases are kept up to this many beyond those seen,
// so a panel shown every other frame is not searched again each time.
constexpr std::size_t kSpareNodes = 256;

}  // namespace

const CanvasNodeCache::Node& CanvasNodeCache::Of(const GameObject& object) {
    Node& node = nodes_[&object];
    if (node.stamp != object.componentsStamp()) Fill(object, node);
    if (node.walk != walk_) {
        node.walk = walk_;
        ++seen_;
    }
    return node;
}

void CanvasNodeCache::EndWalk() {
    if (nodes_.size() > 2 * seen_ + kSpareNodes)
        std::erase_if(nodes_, [this](const auto& entry) { return entry.second.walk != walk_; });
    ++walk_;
    seen_ = 0;
}

void CanvasNodeCache::Fill(const GameObject& object, Node& node) {
    node.stamp = object.componentsStamp();
    node.rect = dynamic_cast<const RectTransform*>(object.transform()) != nullptr;
    node.graphics.clear();
    node.groups.clear();
    node.masks.clear();
    for (const auto& component : object.components()) {
        Component* c = component.get();
        if (auto* graphic = dynamic_cast<Graphic*>(c)) {
            node.graphics.push_back(
                {graphic, dynamic_cast<const Image*>(graphic), dynamic_cast<const Text*>(graphic)});
        }
        if (auto* group = dynamic_cast<CanvasGroup*>(c)) node.groups.push_back(group);
        if (auto* mask = dynamic_cast<RectMask*>(c)) node.masks.push_back(mask);
    }
}

}  // namespace satchel

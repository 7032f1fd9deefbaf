/*
 * Wraps the inventory item template in a second one that first builds the plain item and then adds
 * a bar to its cover. The bar is a track image stretched along the cover's bottom with a fill
 * inside it, and a RevealProgressBar on the root is given both the item and the fill.
 */
#include "src/containers/ChestItemTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/containers/RevealProgressBar.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/InventoryItemTemplate.h"

namespace satchel {

namespace {

constexpr float kBarHeight = 16.0f;
constexpr float kBarInset = 14.0f;
const Color kTrackColor = Color::FromBytes(20, 22, 26, 230);
const Color kFillColor = Color::FromBytes(236, 196, 84);

// A rectangle along the bottom of the parent, `inset` units in from its sides and bottom.
RectTransform* BottomStrip(const char* name, Transform* parent, float inset, float height) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 0.0f});
    // The anchors already span the parent's width, so this width is relative to it: an inset of 14
    // gives -28, and a 100-unit parent gets a 72-unit strip, centred by the pivot.
    rect->SetSizeDelta({-2 * inset, height});
    rect->SetAnchoredPosition({0, inset});
    return rect;
}

RectTransform* Fill(Transform* track) {
    GameObject* object = GameObject::CreateWith<RectTransform>("Fill", track);
    auto* rect = static_cast<RectTransform*>(object->transform());
    // Both anchors sit on the left edge, so the fill starts with no width, while it takes the
    // track's full height.
    rect->SetAnchors({0, 0}, {0, 1});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    auto* image = object->AddComponent<Image>();
    image->color = kFillColor;
    image->raycastTarget = false;
    return rect;
}

GameObject* BuildChestItem(const Template& base, Transform* parent) {
    GameObject* root = base.Build(parent);
    auto* item = root->GetComponent<InventoryItem>();
    Transform* cover = item->revealingVisuals->transform();
    RectTransform* track = BottomStrip("ProgressBar", cover, kBarInset, kBarHeight);
    auto* trackImage = track->gameObject()->AddComponent<Image>();
    trackImage->color = kTrackColor;
    trackImage->raycastTarget = false;
    auto* bar = root->AddComponent<RevealProgressBar>();
    bar->item = item;
    bar->fill = Fill(track);
    return root;
}

}  // namespace

Template ChestItemTemplate::Create() {
    Template base = InventoryItemTemplate::Create();
    // The lambda holds its own copy of base, as it runs after Create has returned.
    return Template("ChestItem",
                    [base](Transform* parent) { return BuildChestItem(base, parent); });
}

}  // namespace satchel

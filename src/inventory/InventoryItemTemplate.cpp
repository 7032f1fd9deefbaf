/*
 * Builds the object tree of one item: a root with a background, then an icon and two hidden covers
 * stretched over it. The InventoryItem on the root gets pointers to these parts, and its
 * SetRevealState later switches between them.
 */
#include "src/inventory/InventoryItemTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/inventory/InventoryItem.h"

namespace satchel {

namespace {

constexpr float kInset = 5.0f;  // gap between neighbouring items
const Color kUnrevealedCover = Color::FromBytes(32, 34, 38, 240);
const Color kRevealingCover = Color::FromBytes(70, 74, 82, 220);

/// A child rectangle stretched over its parent, `inset` units in from every edge.
GameObject* StretchedChild(std::string name, Transform* parent, float inset) {
    GameObject* object = GameObject::CreateWith<RectTransform>(std::move(name), parent);
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetAnchors({0, 0}, {1, 1});
    // With anchors at the parent's corners, the size is the parent's size plus this delta. An
    // inset of 5 gives -10, so a 100-unit parent yields a 90-unit child, 5 in on each side.
    rect->SetSizeDelta({-2 * inset, -2 * inset});
    rect->SetAnchoredPosition({0, 0});
    return object;
}

Image* StretchedImage(std::string name, Transform* parent, Color color) {
    auto* image = StretchedChild(std::move(name), parent, kInset)->AddComponent<Image>();
    image->color = color;
    return image;
}

GameObject* Cover(const char* name, Transform* parent, Color color, std::string text, float size) {
    Image* cover = StretchedImage(name, parent, color);
    auto* label = StretchedChild("Label", cover->transform(), 0.0f)->AddComponent<Text>();
    label->SetText(std::move(text));
    label->SetFontSize(size);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->color = Color::FromBytes(220, 222, 226);
    label->raycastTarget = false;
    // Hidden at first, to match InventoryItem's default state of Revealed.
    cover->gameObject()->SetActive(false);
    return cover->gameObject();
}

GameObject* BuildItem(Transform* parent) {
    GameObject* root = GameObject::CreateWith<RectTransform>("InventoryItem", parent);
    // Added before InventoryItem so that EnsureCanvasGroup finds this group instead of adding one.
    root->AddComponent<CanvasGroup>();
    auto* background = root->AddComponent<Image>();
    background->color = Color(1, 1, 1, 0.85f);
    // Created before the covers: later siblings draw on top, so a shown cover lies over the icon.
    Image* icon = StretchedImage("Icon", root->transform(), Color::white());
    icon->raycastTarget = false;
    auto* item = root->AddComponent<InventoryItem>();
    item->background = background;
    item->itemIconImage = icon;
    item->unrevealedVisuals = Cover("Unrevealed", root->transform(), kUnrevealedCover, "?", 64);
    item->revealingVisuals = Cover("Revealing", root->transform(), kRevealingCover, "搜索中…", 28);
    return root;
}

}  // namespace

Template InventoryItemTemplate::Create() {
    return Template("InventoryItem", &BuildItem);
}

}  // namespace satchel

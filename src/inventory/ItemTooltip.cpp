/*
 * Drives a panel of item details that sits beside a clicked item and offers to use or sell it.
 * Awake must run first, since Show and Hide go through the canvas group it finds or adds. Show
 * fills and opens the panel, places it, waits for the layout, then places and clamps it again at
 * its final size. The buttons act on the item recorded in TooltipManager when pressed, and a
 * completed action closes the panel through that manager.
 */
#include "src/inventory/ItemTooltip.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "src/game/PlayerStats.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemGrid.h"
#include "src/inventory/TooltipManager.h"

namespace satchel {

namespace {

constexpr const char* kHomeBaseScene = "BaseHomeAndWorldMap";
constexpr Vec2 kRightPivot{0.0f, 0.25f};
constexpr Vec2 kLeftPivot{1.0f, 0.25f};

// Corners as GetWorldCorners gives them.
constexpr int kBottomLeft = 0;
constexpr int kTopLeft = 1;
constexpr int kTopRight = 2;

bool MaySell(const ItemData& data) {
    return data.isSellable && !data.isSpecial;
}

// Gives the shift that brings the span from low to high back between 0 and limit. With a limit of
// 1920, a span of -30 to 300 moves by 30 and one of 1700 to 1950 by -30. When both edges stick
// out, the low one wins.
float EdgeShift(float low, float high, float limit) {
    if (low < 0.0f) return -low;
    if (high > limit) return limit - high;
    return 0.0f;
}

}  // namespace

void ItemTooltip::Awake() {
    rectTransform = dynamic_cast<RectTransform*>(transform());
    parentCanvas = gameObject()->GetComponentInParent<Canvas>(true);
    if (!parentCanvas) Log::Error("<color=red>[ItemTooltip]</color> 提示框没有所在的 Canvas！");
    canvasGroup = GetComponent<CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<CanvasGroup>();
    Hide();
}

void ItemTooltip::Start() {
    gameObject()->SetActive(true);
    if (useButton) useButton->onClick.Subscribe(*this, [this] { OnUseButtonPressed(); });
    if (sellButton) sellButton->onClick.Subscribe(*this, [this] { OnSellButtonPressed(); });
}

void ItemTooltip::Hide() {
    canvasGroup->alpha = 0.0f;
    canvasGroup->blocksRaycasts = false;
    canvasGroup->interactable = false;
    if (maskBackground) maskBackground->SetActive(false);
}

Routine ItemTooltip::Show(std::shared_ptr<const ItemData> data,
                          Ref<RectTransform> itemRectTransform) {
    // The panel may be destroyed during a wait below; testing this reference afterwards keeps the
    // routine from touching a dead object.
    Ref<ItemTooltip> self = this;
    Log::Info("<color=cyan>[ItemTooltip.Show]</color> 开始显示提示框: " +
              (data ? data->itemName : std::string("（无数据）")));
    if (!data) co_return;
    Fill(*data);
    Open();
    // Placed at once by its old size, so that the two frames of waiting show it in the right
    // spot; its size is final only after the layout has run.
    if (itemRectTransform) PlaceBeside(*itemRectTransform);
    co_await EndOfFrame();
    if (!self || !rectTransform) co_return;
    // New texts and switched buttons can change the panel's size, which the final placement and
    // clamping measure.
    LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform.get());
    co_await EndOfFrame();
    // The item can go away during the waits; the panel then stays at its first placement, without
    // clamping.
    if (!self || !itemRectTransform) co_return;
    PlaceBeside(*itemRectTransform);
    co_await ApplyScreenClamping();
}

void ItemTooltip::Fill(const ItemData& data) {
    if (nameText) nameText->SetText(data.itemName);
    if (descriptionText) descriptionText->SetText(data.description);
    if (valueText) valueText->SetText(Format("价值: {0}", data.value));
    ShowButton(useButton, data.isUsable);
    ShowButton(sellButton, SceneManager::GetActiveScene().name == kHomeBaseScene && MaySell(data));
}

void ItemTooltip::ShowButton(const Ref<Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void ItemTooltip::Open() {
    canvasGroup->alpha = 1.0f;
    canvasGroup->blocksRaycasts = true;
    canvasGroup->interactable = true;
    if (maskBackground) {
        maskBackground->SetActive(true);
    } else {
        Log::Error("<color=red>[ItemTooltip]</color> 提示框的遮罩背景 (maskBackground) 未设置！");
    }
}

// To the item's right, a quarter of the panel hanging below the item's top edge; to its left
// when the right side runs past the screen.
void ItemTooltip::PlaceBeside(const RectTransform& item) {
    auto itemCorners = item.GetWorldCorners();
    // The pivot comes before the position, because the position places the pivot point. At 0.25, a
    // panel 400 high has 100 below that point.
    rectTransform->SetPivot(kRightPivot);
    rectTransform->SetPosition(itemCorners[kTopRight]);
    Vec2 topRight = GetScreenPoint(rectTransform->GetWorldCorners()[kTopRight]);
    // Measured after the move; a panel ending exactly at the screen's width stays on the right.
    // After a flip, ApplyScreenClamping handles a left edge that sticks out.
    if (topRight.x <= Screen::size().x) return;
    rectTransform->SetPivot(kLeftPivot);
    rectTransform->SetPosition(itemCorners[kTopLeft]);
    Log::Info("<color=yellow>[ItemTooltip]</color> 超出右边界，翻转到左侧。");
}

Routine ItemTooltip::ApplyScreenClamping() {
    auto corners = rectTransform->GetWorldCorners();
    Vec2 bottomLeft = GetScreenPoint(corners[kBottomLeft]);
    Vec2 topRight = GetScreenPoint(corners[kTopRight]);
    float dx = EdgeShift(bottomLeft.x, topRight.x, Screen::size().x);
    float dy = EdgeShift(bottomLeft.y, topRight.y, Screen::size().y);
    if (dx != 0.0f || dy != 0.0f) {
        Log::Info(Format("<color=green>[ItemTooltip]</color> 触发边界修正: X偏移 {0}, Y偏移 {1}",
                         dx, dy));
        Vec3 position = rectTransform->position();
        // The shift is in pixels, so the pivot is moved in screen space and then turned back into
        // a world point on the canvas. A panel whose bottom lies at -40 gets a dy of 40.
        Vec2 screen = GetScreenPoint(position) + Vec2(dx, dy);
        std::optional<Vec3> moved;
        if (parentCanvas)
            moved = RectTransformUtility::ScreenPointToWorldPointInRectangle(
                *parentCanvas->rectTransform(), screen);
        // Without a canvas or a point on its plane, the screen point itself serves as the world
        // position. The depth is kept either way.
        Vec3 target = moved.value_or(Vec3(screen.x, screen.y, position.z));
        rectTransform->SetPosition({target.x, target.y, position.z});
    }
    co_await NextFrame();
}

Vec2 ItemTooltip::GetScreenPoint(Vec3 worldPoint) const {
    return RectTransformUtility::WorldToScreenPoint(worldPoint);
}

void ItemTooltip::OnUseButtonPressed() {
    TooltipManager* manager = TooltipManager::Instance.get();
    InventoryItem* item = manager ? manager->itemForTooltipAction.get() : nullptr;
    if (!item) {
        Log::Error("使用失败：TooltipManager 中没有记录要操作的物品！");
        return;
    }
    Log::Info("'使用' 按钮被点击，目标物品: " + item->data->itemName);
    if (item->data->itemType == ItemType::Ammunition && reloadWithItem) reloadWithItem(*item);
    manager->HideTooltip();
}

void ItemTooltip::OnSellButtonPressed() {
    TooltipManager* manager = TooltipManager::Instance.get();
    InventoryItem* item = manager ? manager->itemForTooltipAction.get() : nullptr;
    if (!item) {
        Log::Error("售卖失败：TooltipManager 中没有记录要操作的物品！");
        return;
    }
    const ItemData& data = *item->data;
    // Fill's rule for offering the button is asked again; a refusal leaves the item in place and
    // the panel open.
    if (!MaySell(data)) {
        Log::Warning("物品 '" + data.itemName + "' 无法被售卖！");
        return;
    }
    if (PlayerStats::Instance) {
        PlayerStats::Instance->AddMoney(data.value);
        Log::Info(Format("<color=green>通过Tooltip售卖 '{0}'，获得 ${1}！</color>", data.itemName,
                         data.value));
    }
    // The grid lets go of the item first, so that its cells do not refer to a destroyed one.
    if (ItemGrid* grid = item->parentGrid.get()) grid->ClearGridReference(*item);
    Destroy(item->gameObject());
    manager->HideTooltip();
}

}  // namespace satchel

/*
 * Runs the loot window for one chest at a time. ShowChestContents saves and closes whatever was
 * open, stores the new chest, empties the grid and starts a routine that builds the items and
 * reveals them one by one. CloseChestAndSaveChanges stops that routine, scans the grid, hands the
 * layout and revealed count to the chest if it still exists, then clears and hides the window.
 * Both ends share currentOpenChest, itemsInGridUI and revealRoutine, while the active flag of
 * chestInterfacePanel serves as the open state. A scene load closes an open window and looks up
 * the movement controls again.
 */
#include "src/containers/PlayerChestUIManager.h"

#include <algorithm>
#include <set>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/containers/ChestController.h"
#include "src/game/PanelStack.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemGrid.h"
#include "src/inventory/TooltipManager.h"

namespace satchel {

namespace {

void SetActiveIfSet(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// ---- scene changes ----

void PlayerChestUIManager::Awake() {
    FindUIReferencesInScene();
}

void PlayerChestUIManager::OnEnable() {
    // Paired with the Unsubscribe in OnDisable, so scene loads are heard only while the component
    // is enabled.
    sceneLoadedSubscription_ = SceneManager::sceneLoaded().Subscribe(
        *this, [this](const Scene& scene) { OnSceneLoaded(scene); });
}

void PlayerChestUIManager::OnDisable() {
    SceneManager::sceneLoaded().Unsubscribe(sceneLoadedSubscription_);
}

void PlayerChestUIManager::OnSceneLoaded(const Scene& scene) {
    Log::Info("<color=orange>[PlayerChestUIManager]</color> 新场景 '" + scene.name +
              "' 加载完成，开始重新查找UI引用。");
    // A window left open as the scene changed (a death or an extraction while looting)
    // would otherwise come home over the home base's buttons; its chest is gone with the map.
    if (IsInterfaceOpen()) CloseChestAndSaveChanges();
    FindUIReferencesInScene();
}

// When nothing by that name is found, moveControlsPanel keeps its former value; ShowChestContents
// refuses to open while that reference is empty.
void PlayerChestUIManager::FindUIReferencesInScene() {
    GameObject* controls = GameObject::Find(moveControlsName);
    if (!controls) {
        Log::Warning(std::string("[PlayerChestUIManager] 在当前场景中找不到名为 '") +
                     moveControlsName + "' 的UI对象！");
        return;
    }
    moveControlsPanel = controls;
    Log::Info(
        std::string("<color=green>[PlayerChestUIManager]</color> 成功在当前场景找到并分配了 '") +
        moveControlsName + "'。");
}

void PlayerChestUIManager::Start() {
    SetActiveIfSet(chestInterfacePanel, false);
    SetActiveIfSet(playerPackagePanel, false);
    SetActiveIfSet(moveControlsPanel, true);
    if (closeButton) {
        Ref<PlayerChestUIManager> self = this;
        // Drops the listeners the button had before, so none of them runs beside this one.
        closeButton->onClick.Clear();
        closeButton->onClick.Subscribe(*this, [self] {
            if (self) self->CloseChestAndSaveChanges();
        });
    }
    if (chestNameText) ShowHeader(false);
}

// ---- header ----

void PlayerChestUIManager::ShowHeader(bool shown) {
    if (chestNameText) chestNameText->gameObject()->SetActive(shown);
    SetActiveIfSet(chestNameEmptyFather, shown);
}

// The label needs its holder: without chestNameEmptyFather it is blanked and hidden. A name set
// before ShowChestContents replaces an open chest ends up hidden, because the close in between
// hides the header.
void PlayerChestUIManager::UpdateChestHeaderName(const std::string& chestName) {
    if (chestName.empty()) {
        ShowHeader(false);
        return;
    }
    if (!chestNameEmptyFather) {
        Log::Warning("[PlayerChestUIManager] 箱子名称标签未设置，无法显示箱子名称。");
        if (chestNameText) {
            chestNameText->SetText("");
            chestNameText->gameObject()->SetActive(false);
        }
        return;
    }
    if (chestNameText) chestNameText->SetText(chestName);
    ShowHeader(true);
}

// ---- opening ----

bool PlayerChestUIManager::IsInterfaceOpen() const {
    return chestInterfacePanel && chestInterfacePanel->activeSelf();
}

void PlayerChestUIManager::SetWindowShown(bool shown) {
    SetActiveIfSet(moveControlsPanel, !shown);
    SetActiveIfSet(playerPackagePanel, shown);
    // With a stack, showing the panel is left to it, and the handler passed along makes a close
    // from the stack write the chest back too. Hiding takes the plain path below in either case.
    // The panel is dereferenced unchecked because ShowChestContents has tested it.
    if (shown && panelStack) {
        Ref<PlayerChestUIManager> self = this;
        panelStack->Open(*chestInterfacePanel, [self] {
            if (self) self->CloseChestAndSaveChanges();
        });
        return;
    }
    SetActiveIfSet(chestInterfacePanel, shown);
}

void PlayerChestUIManager::ShowChestContents(std::vector<ChestItemState> contents,
                                             ChestController* sourceChest, std::int32_t startIndex,
                                             std::int32_t gridWidth, std::int32_t gridHeight) {
    // Tested before anything changes, so a refused call leaves a chest that is already open as it
    // was.
    if (!moveControlsPanel || !playerPackagePanel || !chestInterfacePanel || !chestContentsGrid) {
        Log::Error("[PlayerChestUIManager] 关键UI引用为空！无法显示箱子内容。");
        return;
    }
    Log::Info(Format(
        "<color=orange>[UIManager]</color> ShowChestContents() 被调用，收到 {0} 个物品的布局数据。",
        contents.size()));
    // Has to run before currentOpenChest is replaced: the close writes the grid to whichever chest
    // is stored there, and the old layout would otherwise land in the new chest.
    if (IsInterfaceOpen()) {
        // The layout shown so far reaches its chest, and its reveal stops.
        Log::Info("关闭箱子并保存改变？");
        CloseChestAndSaveChanges();
    }
    currentOpenChest = sourceChest;
    ClearGrid();
    chestContentsGrid->SetGridSize(gridWidth, gridHeight);
    SetWindowShown(true);
    StartRoutine(DelayedRefreshInventory());
    // The handle is kept so that closing can stop the reveal midway.
    revealRoutine = StartRoutine(RevealProcessRoutine(std::move(contents), startIndex));
}

Routine PlayerChestUIManager::DelayedRefreshInventory() {
    co_await NextFrame();
    Log::Info("<color=yellow>[UI修复] 开始强制刷新背包...</color>");
    OnRefreshPlayerInventory.Raise();
}

// ---- revealing ----

Routine PlayerChestUIManager::RevealProcessRoutine(std::vector<ChestItemState> contents,
                                                   std::int32_t startIndex) {
    // The routine outlives the call that started it, so contents is taken by value; a reference
    // could dangle after this first suspension.
    co_await NextFrame();
    if (contents.empty()) {
        Log::Warning("要显示的物品列表为空，所以箱子看起来是空的。");
        revealRoutine = {};
        co_return;
    }
    BuildItems(contents);
    // Sorting comes before the states are set because startIndex counts items in reading order,
    // not in the order of the entries. With five items and startIndex 2, items 0 and 1 show as
    // revealed at once and the loop works through 2, 3 and 4.
    SortInReadingOrder();
    SetInitialRevealStates(startIndex);
    currentRevealIndex = startIndex;
    for (std::int32_t i = startIndex; i < static_cast<std::int32_t>(itemsInGridUI.size()); ++i) {
        Ref<InventoryItem> item = itemsInGridUI[i];
        if (!item) continue;
        item->SetRevealState(InventoryItem::RevealState::Revealing);
        co_await Seconds(item->data->revealTime);
        // The item can disappear during the wait, so the reference is tested again before use.
        if (!item) continue;
        item->SetRevealState(InventoryItem::RevealState::Revealed);
        currentRevealIndex = i + 1;
    }
    Log::Info("<color=green>[UIManager]</color> 所有物品识别完毕。");
    revealRoutine = {};
}

void PlayerChestUIManager::BuildItems(const std::vector<ChestItemState>& contents) {
    for (const ChestItemState& entry : contents) {
        // Entries without item data are skipped, so itemsInGridUI can be shorter than contents and
        // their indexes need not match.
        if (!entry.itemData) continue;
        GameObject* object = Instantiate(itemTemplate, chestContentsGrid->transform());
        auto* item = object->GetComponent<InventoryItem>();
        // Data and rotation are applied before PlaceItem, so the item is placed in its final
        // orientation.
        item->Set(entry.itemData);
        // The item lies in no grid yet, so this is a plain turn.
        if (entry.isRotated) item->Rotate();
        chestContentsGrid->PlaceItem(*item, entry.position.x, entry.position.y);
        itemsInGridUI.emplace_back(item);
    }
}

// Rows count before columns: an item at x 4, y 0 comes ahead of one at x 0, y 1. The positions are
// read from the items, so they must have been placed. The references go unchecked, which holds
// because the routine does not suspend between BuildItems and this call.
void PlayerChestUIManager::SortInReadingOrder() {
    std::stable_sort(itemsInGridUI.begin(), itemsInGridUI.end(),
                     [](const Ref<InventoryItem>& a, const Ref<InventoryItem>& b) {
                         if (a->onGridPositionY != b->onGridPositionY)
                             return a->onGridPositionY < b->onGridPositionY;
                         return a->onGridPositionX < b->onGridPositionX;
                     });
}

void PlayerChestUIManager::SetInitialRevealStates(std::int32_t startIndex) {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(itemsInGridUI.size()); ++i) {
        itemsInGridUI[i]->SetRevealState(i < startIndex ? InventoryItem::RevealState::Revealed
                                                        : InventoryItem::RevealState::Unrevealed);
    }
}

// ---- closing ----

std::vector<ChestItemState> PlayerChestUIManager::ScanGrid(std::int32_t& revealedCount) const {
    // Walks the grid's present children instead of itemsInGridUI, so the layout follows what lies
    // in the grid now, not what was built at opening.
    std::vector<ChestItemState> layout;
    std::set<const InventoryItem*> seen;
    revealedCount = 0;
    for (Transform* child : chestContentsGrid->transform()->children()) {
        auto* item = child->gameObject()->GetComponent<InventoryItem>();
        if (!item || !seen.insert(item).second) continue;
        layout.push_back(
            {item->data, {item->onGridPositionX, item->onGridPositionY}, item->rotated});
        // An item caught while being revealed starts over next time.
        if (item->GetCurrentState() == InventoryItem::RevealState::Revealed) ++revealedCount;
    }
    return layout;
}

void PlayerChestUIManager::CloseChestAndSaveChanges() {
    if (TooltipManager* tooltips = TooltipManager::Instance.get()) {
        Log::Info("关闭主界面时，强制隐藏提示框");
        tooltips->HideTooltip();
    }
    // A repeated call stops here once the panel is hidden, so the cleared grid is not written over
    // the saved layout.
    if (!IsInterfaceOpen()) return;
    // Without this, the old routine could wake after the next chest's items have filled
    // itemsInGridUI and reveal those as well.
    StopRoutine(revealRoutine);
    revealRoutine = {};
    if (ChestController* chest = currentOpenChest.get()) {
        std::int32_t revealed = 0;
        // Must come before ClearGrid, which empties the grid that is read here.
        std::vector<ChestItemState> layout = ScanGrid(revealed);
        Log::Info(
            Format("<color=orange>[UIManager]</color> 关闭时，扫描Grid得到 {0} "
                   "个物品的最终布局。更新箱子...",
                   layout.size()));
        chest->UpdateChestContents(std::move(layout), revealed);
    }
    ClearGrid();
    if (chestNameText) ShowHeader(false);
    SetWindowShown(false);
    currentOpenChest.Reset();
}

void PlayerChestUIManager::ClearGrid() {
    Log::Info("<color=grey>[UIManager]</color> ...正在清空UI网格...");
    if (chestContentsGrid) chestContentsGrid->ClearAllItems();
    itemsInGridUI.clear();
}

}  // namespace satchel

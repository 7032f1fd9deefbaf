/*
 * Takes a chest from its first use to an open window. InteractWithChest draws weighted rows from
 * the loot table, packs the items into a grid of cells and then either shows the window or, for a
 * locked safe box, passes itself to the keypad manager. ValidatePassword only sets isUnlocked;
 * opening is a separate call. The window receives this chest along with the contents, and
 * UpdateChestContents replaces the stored layout, so a later opening shows the rearranged chest
 * instead of a new draw.
 */
#include "src/containers/ChestController.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "src/containers/PlayerChestUIManager.h"
#include "src/containers/SafeBoxPasswordManager.h"
#include "src/containers/TimeBasedPassword.h"

namespace satchel {

void ChestController::Start() {
    // The windows are found when the chest is first used: a level starts thousands of chests
    // in one frame, and most are never opened.
    ValidatePasswordSettings();
}

void ChestController::ValidatePasswordSettings() {
    if (!isSafeBox || useTimeBasedPassword) return;
    if (TimeBasedPassword::IsSixDigits(safeBoxPassword)) return;
    // The line names the chest but never the password, neither the bad one nor the default.
    Log::Warning("保险箱 " + name() + " 的静态密码格式不正确（非6位纯数字），已重置为默认密码。");
    safeBoxPassword = defaultSafeBoxPassword;
}

// ---- using ----

void ChestController::InteractWithChest() {
    // Loot is drawn before the lock is looked at, so a safe box gets its contents even if the
    // password is never entered.
    if (!hasBeenGenerated) GenerateLootData();
    if (!isSafeBox || isUnlocked) {
        OpenChestNormally();
        return;
    }
    Log::Info("<color=orange>[ChestController]</color> 这是一个保险箱，需要输入密码！");
    AskForPassword();
}

void ChestController::AskForPassword() {
    if (!passwordManager) passwordManager = FindObjectOfType<SafeBoxPasswordManager>();
    if (passwordManager) {
        passwordManager->StartPasswordInput(this);
    } else {
        Log::Error("找不到 SafeBoxPasswordManager！请确保场景中存在该组件。");
    }
}

void ChestController::OpenChestNormally() {
    Log::Info(Format("<color=purple>[ChestController]</color> 正常打开箱子。格子尺寸: {0}x{1}",
                     chestGridWidth, chestGridHeight));
    if (!uiManager) uiManager = FindObjectOfType<PlayerChestUIManager>();
    if (!uiManager) {
        Log::Error("找不到 PlayerChestUIManager！请确保场景中存在该对象。");
        return;
    }
    if (isSafeBox) {
        uiManager->UpdateChestHeaderName("");
        Log::Info("这是保险箱，隐藏UI标题。");
    } else {
        uiManager->UpdateChestHeaderName(chestDisplayName);
    }
    uiManager->ShowChestContents(chestContents, this, revealProgressIndex, chestGridWidth,
                                 chestGridHeight);
}

// ---- passwords ----

std::string ChestController::ExpectedPassword() const {
    return useTimeBasedPassword ? TimeBasedPassword::GeneratePasswordForToday() : safeBoxPassword;
}

bool ChestController::ValidatePassword(const std::string& inputPassword) {
    Log::Info(std::string("<color=grey>[ChestController]</color> 正在核对") +
              (useTimeBasedPassword ? "每日密码" : "静态密码"));
    if (inputPassword != ExpectedPassword()) {
        Log::Info("<color=red>[ChestController]</color> 密码错误！");
        return false;
    }
    isUnlocked = true;
    Log::Info("<color=green>[ChestController]</color> 密码正确！保险箱已解锁。");
    return true;
}

void ChestController::ResetSafeBox() {
    if (!isSafeBox) return;
    isUnlocked = false;
    Log::Info("<color=yellow>[ChestController]</color> 保险箱已重置为锁定状态。");
}

void ChestController::UpdateChestContents(std::vector<ChestItemState> updatedContents,
                                          std::int32_t newProgressIndex) {
    Log::Info(
        Format("<color=purple>[ChestController]</color> UpdateChestContents() 被调用，收到了 {0} "
               "个物品的最新布局。",
               updatedContents.size()));
    // Replaced together, since the progress index counts through this very list.
    chestContents = std::move(updatedContents);
    revealProgressIndex = newProgressIndex;
}

// ---- loot ----

void ChestController::GenerateLootData() {
    // An empty table leaves the chest ungenerated, so the test repeats at every use.
    if (hasBeenGenerated || lootTable.empty()) return;
    LayOutCandidates(DrawCandidates());
    // Set even when the draw gave no items, so a chest that came out empty isn't drawn again.
    hasBeenGenerated = true;
}

std::vector<std::shared_ptr<const ItemData>> ChestController::DrawCandidates() const {
    // The integer range leaves out its upper end, hence the + 1: with bounds 1 and 5 the call is
    // Range(1, 6) and gives 1 to 5.
    int count = Random::Range(minItems, maxItems + 1);
    std::vector<std::shared_ptr<const ItemData>> candidates;
    for (int i = 0; i < count; ++i) {
        const LootItem* row = ChooseRandomLootItem();
        // A draw without an item is skipped, not repeated, so a chest can end up with fewer than
        // minItems.
        if (row && row->itemData) candidates.push_back(row->itemData);
    }
    return candidates;
}

void ChestController::LayOutCandidates(
    const std::vector<std::shared_ptr<const ItemData>>& candidates) {
    chestContents.clear();
    // A negative size is raised to 0, as it would otherwise turn into a huge unsigned vector
    // length.
    OccupiedSlots occupied(std::max(chestGridWidth, 0),
                           std::vector<bool>(std::max(chestGridHeight, 0), false));
    for (const auto& item : candidates) {
        std::optional<Vec2Int> place = FindSpaceInLogicalGrid(item->width, item->height, occupied);
        if (!place) {
            Log::Warning("箱子空间不足，无法为物品 '" + item->itemName + "' 找到位置。");
            continue;
        }
        chestContents.push_back({item, *place, false});
        // Marks the item's cells column by column: a 2x1 item at (1, 0) sets occupied[1][0] and
        // occupied[2][0]. FindSpaceInLogicalGrid has already kept the rectangle inside the grid.
        for (int x = place->x; x < place->x + item->width; ++x)
            std::fill_n(occupied[x].begin() + place->y, item->height, true);
    }
}

const LootItem* ChestController::ChooseRandomLootItem() const {
    float total = 0.0f;
    for (const LootItem& row : lootTable) total += row.dropChance;
    if (total <= 0.0f) return nullptr;
    // The draw walks the rows, taking off each weight it passes. With weights 1 and 3, r = 2.5 is
    // not below 1, becomes 1.5 and is below 3, so the second row wins, as it does in about 3 of 4
    // draws.
    float r = Random::Range(0.0f, total);
    for (const LootItem& row : lootTable) {
        if (r < row.dropChance) return &row;
        r -= row.dropChance;
    }
    // r came out equal to the total: the draw yields nothing.
    return nullptr;
}

std::optional<Vec2Int> ChestController::FindSpaceInLogicalGrid(
    std::int32_t itemWidth, std::int32_t itemHeight, const OccupiedSlots& occupiedSlots) const {
    // The bounds keep the rectangle in the grid: in a 4x2 chest a 2x1 item tries x from 0 to 2 and
    // y from 0 to 1. An item larger than the grid makes a bound negative, so no cell is tried.
    for (std::int32_t y = 0; y <= chestGridHeight - itemHeight; ++y) {
        for (std::int32_t x = 0; x <= chestGridWidth - itemWidth; ++x) {
            if (IsSpaceFree(x, y, itemWidth, itemHeight, occupiedSlots)) return Vec2Int{x, y};
        }
    }
    return std::nullopt;
}

bool ChestController::IsSpaceFree(std::int32_t startX, std::int32_t startY, std::int32_t itemWidth,
                                  std::int32_t itemHeight, const OccupiedSlots& occupiedSlots) {
    // The cells are indexed without a range check, so the caller must pass a rectangle that lies
    // inside the grid.
    for (std::int32_t x = startX; x < startX + itemWidth; ++x) {
        for (std::int32_t y = startY; y < startY + itemHeight; ++y) {
            if (occupiedSlots[x][y]) return false;
        }
    }
    return true;
}

}  // namespace satchel

#pragma once
// A chest in a level: a maze chest, a monster's body or a password safe box.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2Int.h"
#include "src/containers/ChestItemState.h"
#include "src/containers/LootRows.h"

namespace satchel {

class PlayerChestUIManager;
class SafeBoxPasswordManager;

/// Draws its contents from its loot table the first time it is used, lays them out in a
/// small grid and keeps them (with the reveal progress) for as long as the scene lives. A
/// safe box asks for its six-digit password before it opens.
class ChestController : public Component {
public:
    /// The password a safe box gets when its own setting is malformed.
    static constexpr const char* defaultSafeBoxPassword = "480915";
    /// Which cells of the chest's grid are taken, indexed [x][y].
    using OccupiedSlots = std::vector<std::vector<bool>>;

    /// Name shown in the chest window's header (not for safe boxes).
    std::string chestDisplayName = "普通箱子";
    /// The chest is a password safe box.
    bool isSafeBox = false;
    /// A safe box's fixed password: six decimal digits. Never logged.
    std::string safeBoxPassword = defaultSafeBoxPassword;
    /// The safe box takes the daily password instead of its fixed one.
    bool useTimeBasedPassword = false;
    /// A safe box has been opened with the right password.
    bool isUnlocked = false;
    /// The scene's keypad, found when a locked safe box is first used.
    Ref<SafeBoxPasswordManager> passwordManager;
    /// Size of the chest's grid in cells.
    std::int32_t chestGridWidth = 4;
    std::int32_t chestGridHeight = 2;
    /// Rows to draw from, shared with the other chests of its kind.
    LootRows lootTable;
    /// Inclusive bounds of the number of draws.
    std::int32_t minItems = 1;
    std::int32_t maxItems = 5;
    /// Current contents and layout.
    std::vector<ChestItemState> chestContents;
    /// The contents have been drawn.
    bool hasBeenGenerated = false;
    /// How many of the contents have been revealed, in reading order.
    std::int32_t revealProgressIndex = 0;
    /// The scene's chest window, found when the chest is first opened.
    Ref<PlayerChestUIManager> uiManager;

    /// The player used the chest: draws its loot if needed, then opens it or asks for the
    /// password.
    void InteractWithChest();
    /// Opens the chest window on the contents.
    void OpenChestNormally();
    /// Compares a typed password with the expected one and unlocks on a match.
    bool ValidatePassword(const std::string& inputPassword);
    /// Takes the layout and reveal progress the chest window hands back when it closes.
    void UpdateChestContents(std::vector<ChestItemState> updatedContents,
                             std::int32_t newProgressIndex);
    /// Locks a safe box again.
    void ResetSafeBox();

    /// Draws the contents once from the loot table and lays them out unturned.
    void GenerateLootData();
    /// One weighted draw from the loot table; none when the draw yields nothing.
    const LootItem* ChooseRandomLootItem() const;
    /// The first free top-left cell, row by row from the top, for an item of this size.
    std::optional<Vec2Int> FindSpaceInLogicalGrid(std::int32_t itemWidth, std::int32_t itemHeight,
                                                  const OccupiedSlots& occupiedSlots) const;
    /// True when no cell of the rectangle is taken.
    static bool IsSpaceFree(std::int32_t startX, std::int32_t startY, std::int32_t itemWidth,
                            std::int32_t itemHeight, const OccupiedSlots& occupiedSlots);
    /// Gives a safe box with a malformed fixed password the default one.
    void ValidatePasswordSettings();
    /// Replaces the contents by drawn items laid out in draw order, each at its first free
    /// place unturned; an item that finds no room is left out with a warning.
    void LayOutCandidates(const std::vector<std::shared_ptr<const ItemData>>& candidates);

    void Start() override;

private:
    std::vector<std::shared_ptr<const ItemData>> DrawCandidates() const;
    void AskForPassword();
    std::string ExpectedPassword() const;
};

}  // namespace satchel

#pragma once
// The player's own grids, by the names content files use for them.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "src/inventory/ItemEnums.h"

namespace satchel {

/// The grids the player carries.
enum class PlayerGrid : std::int32_t { WeaponSlot = 0, ChestRig = 1, Backpack = 2 };

/// How many player grids there are.
inline constexpr int PlayerGridCount = 3;

/// The name, size and kind of one player grid: the scene builds the grid from it and the
/// content check tests the starting loadout against it.
struct PlayerGridShape {
    std::string_view name;  // as content files write it
    std::int32_t width;     // columns
    std::int32_t height;    // rows
    GridType type;
};

/// The shapes, indexed by PlayerGrid.
inline constexpr std::array<PlayerGridShape, PlayerGridCount> playerGridShapes = {{
    {"weaponSlot", 4, 2, GridType::FirearmOnly},
    {"chestRig", 4, 1, GridType::Any},
    {"backpack", 6, 3, GridType::Any},
}};

/// The shape of a player grid.
constexpr const PlayerGridShape& PlayerGridShapeOf(PlayerGrid grid) {
    return playerGridShapes[static_cast<size_t>(grid)];
}

/// The player grid with this content name, or none.
constexpr std::optional<PlayerGrid> ParsePlayerGrid(std::string_view name) {
    for (size_t i = 0; i < playerGridShapes.size(); ++i) {
        if (playerGridShapes[i].name == name) return static_cast<PlayerGrid>(i);
    }
    return std::nullopt;
}

}  // namespace satchel

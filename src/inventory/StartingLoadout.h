#pragma once
// Items placed into the player's grids when a map starts, so the player arrives equipped.

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "src/inventory/LoadoutEntry.h"

namespace satchel {

class ItemDatabase;
class ItemGrid;

/// Fills the backpack grids and the weapon slot once, when the game starts, with the entries
/// of the loadout asset: each names a catalogue item, a player grid, the top-left cell, and
/// whether it lies turned.
class StartingLoadout : public Component {
public:
    /// Builds each item.
    Template itemTemplate;
    /// Where the entries' names are looked up.
    const ItemDatabase* itemDatabase = nullptr;
    /// The player's grids, indexed by PlayerGrid.
    std::array<Ref<ItemGrid>, PlayerGridCount> grids;
    /// The items, placed in this order.
    std::vector<LoadoutEntry> entries;
    /// Runs once every entry is placed; may be empty.
    std::function<void()> onPlaced;

    void Start() override;

private:
    void Place(const LoadoutEntry& entry);
};

}  // namespace satchel

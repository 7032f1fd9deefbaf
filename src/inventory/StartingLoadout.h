#pragma once
// Items placed into grids when a map starts, so the player arrives equipped.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace satchel {

class ItemGrid;

/// Fills the backpack grids and the weapon slot once, when the game starts: each entry names
/// a catalogue item, the grid and the top-left cell, and whether it lies turned.
class StartingLoadout : public Component {
public:
    /// One starting item.
    struct Entry {
        std::string itemName;  // catalogue name
        Ref<ItemGrid> grid;    // where it goes
        int x = 0;             // top-left cell
        int y = 0;
        bool rotated = false;  // lies turned by 90 degrees
    };

    /// Builds each item.
    Template itemTemplate;
    /// The items, placed in this order.
    std::vector<Entry> entries;

    void Start() override;

private:
    void Place(const Entry& entry);
};

}  // namespace satchel

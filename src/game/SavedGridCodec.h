#pragma once
// Grids to saved records and back, shared by the save game and the grid pages.

#include "src/game/GameSaveData.h"

namespace satchel {

class ItemGrid;

/// Reads a grid into a SavedGridData and rebuilds a grid from one.
class SavedGridCodec {
public:
    /// The grid's items, each once, in the order a scan column by column (x, then y) meets
    /// their first cell.
    static SavedGridData Capture(const ItemGrid& grid);
    /// Replaces the grid's items by the saved ones; names the catalogue does not hold are
    /// dropped. A grid without a catalogue or item template stays empty with an error line.
    static void Restore(ItemGrid& grid, const SavedGridData& saved);
};

}  // namespace satchel

#pragma once
// A safe box page kept in its own file in the data folder.

#include <string>

namespace satchel {

class ItemGrid;
struct SerializableGridData;

/// Writes a safe box grid as a page file and fills it back from one.
class SafeBoxPageFile {
public:
    /// Writes the grid's items to the named file of the data folder.
    static void Save(const ItemGrid& grid, const std::string& saveFileName);
    /// Replaces the grid's items by the named file's. A file that cannot be read is moved
    /// aside (NAME.unreadable), so the next close writes a fresh page instead of losing it.
    static void Load(ItemGrid& grid, const std::string& saveFileName);
    /// The grid's items as a page record.
    static SerializableGridData Capture(const ItemGrid& grid);
};

}  // namespace satchel

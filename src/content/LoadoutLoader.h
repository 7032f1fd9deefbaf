#pragma once
// Reads the starting loadout file and checks each entry against the catalogue and the grids.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/inventory/LoadoutEntry.h"

namespace satchel {

class FieldReader;
class ItemDatabase;

/// Reads loadout.json: an "items" array of entries with "itemName" (a catalogue name),
/// "grid" (weaponSlot, chestRig or backpack), "x" and "y" (the top-left cell) and an
/// optional "rotated". Every entry must lie inside its grid, clear of the entries before it,
/// and by the weapon slot's rules; each problem becomes one line.
class LoadoutLoader {
public:
    /// Names are resolved in `catalogue`, which must outlive the loader.
    explicit LoadoutLoader(const ItemDatabase& catalogue);

    /// The entries in the text; `sourceName` names the file in problem lines.
    std::vector<LoadoutEntry> Parse(std::string_view text, const std::string& sourceName,
                                    std::vector<std::string>& problems) const;
    /// The entries in the file.
    std::vector<LoadoutEntry> Load(const std::filesystem::path& file, const std::string& sourceName,
                                   std::vector<std::string>& problems) const;

private:
    std::vector<LoadoutEntry> Read(const nlohmann::ordered_json& root, const std::string& source,
                                   std::vector<std::string>& problems) const;
    static std::optional<LoadoutEntry> ReadEntry(FieldReader& fields);

    const ItemDatabase& catalogue_;
};

}  // namespace satchel

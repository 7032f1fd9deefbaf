/*
 * Turns the starting loadout JSON into entries and checks each against the item catalogue and the
 * cells taken by the entries before it. Load and Parse both end in Read, which has ReadEntry read
 * the fields, looks up the item and places it on trial in a LoadoutCells made for that call. File
 * order matters: of two overlapping entries, the later one is reported. Entries with a bad name or
 * position stay in the result while those without a usable grid are dropped, so the problem list
 * decides whether the result can be used.
 */
#include "src/content/LoadoutLoader.h"

#include <array>
#include <memory>

#include "engine/core/Format.h"
#include "src/content/ContentFile.h"
#include "src/content/FieldReader.h"
#include "src/content/ItemCatalogueLoader.h"
#include "src/inventory/GridOccupancy.h"
#include "src/inventory/ItemDatabase.h"

namespace satchel {

namespace {

/// An entry standing in the cells while the entries after it are checked.
class PlacedEntry : public GridItem {
public:
    // The name is the entry's place in the file, so an overlap message can say which entry is in
    // the way, such as items[0].
    PlacedEntry(std::shared_ptr<const ItemData> kind, bool turned, size_t index)
        : name_(Format("items[{0}]", index)) {
        data = std::move(kind);
        rotated = turned;
    }
    const std::string& ObjectName() const override { return name_; }
    const std::shared_ptr<LifeToken>& life() const override { return life_; }

private:
    std::string name_;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

// Built from the shapes table, so the message stays in step with the grids. The separator goes
// before every name but the first.
std::string GridNames() {
    std::string names;
    for (const PlayerGridShape& shape : playerGridShapes)
        names += (names.empty() ? "" : ", ") + std::string(shape.name);
    return names;
}

/// The player's grids filled with the entries read so far.
class LoadoutCells {
public:
    LoadoutCells() {
        // Place picks the cells by the enum value of the grid, so the shapes table must be in enum
        // order.
        for (size_t i = 0; i < playerGridShapes.size(); ++i)
            cells_[i].Reset(playerGridShapes[i].width, playerGridShapes[i].height);
    }

    // The rules the grids apply when the items are placed at start, so that a loadout that
    // passes here arrives whole.
    void Place(FieldReader& fields, const LoadoutEntry& entry,
               const std::shared_ptr<const ItemData>& item, size_t index) {
        const PlayerGridShape& shape = PlayerGridShapeOf(entry.grid);
        GridOccupancy& cells = cells_[static_cast<size_t>(entry.grid)];
        auto placed = std::make_unique<PlacedEntry>(item, entry.rotated, index);
        // FitsTheWeaponSlot has already written the problem line when it returns false.
        if (shape.type == GridType::FirearmOnly && !FitsTheWeaponSlot(fields, entry, *item)) return;
        // The start cell is tested alone first, so a huge x or y cannot overflow the sum.
        if (!cells.PositionCheck(entry.x, entry.y) ||
            !cells.StrictBoundryCheck(entry.x, entry.y, placed->WIDTH(), placed->HEIGHT()))
            return fields.Problem(
                "x", Format("'{0}' ({1} × {2}) at ({3}, {4}) does not fit the {5} × {6} {7}",
                            item->itemName, placed->WIDTH(), placed->HEIGHT(), entry.x, entry.y,
                            shape.width, shape.height, shape.name));
        // Runs only after the bounds check, so the cells it looks at lie inside the grid.
        if (GridItem* other = FirstItemUnder(cells, *placed, entry))
            return fields.ObjectProblem(Format("'{0}' overlaps {1} in the {2}", item->itemName,
                                               other->ObjectName(), shape.name));
        // Written only once every check has passed. A rejected entry takes no cells and so causes
        // no overlap reports for the entries after it.
        cells.Write(*placed, entry.x, entry.y);
        // Moving the pointer leaves the PlacedEntry where it is, so what the cells refer to stays
        // valid as this vector grows.
        placed_.push_back(std::move(placed));
    }

private:
    // Reports the first broken rule only, so an entry gets at most one line from here. A second
    // unturned firearm at (0, 0) passes these rules; if it fits the slot, the overlap check in
    // Place catches it.
    static bool FitsTheWeaponSlot(FieldReader& fields, const LoadoutEntry& entry,
                                  const ItemData& item) {
        if (item.itemType != ItemType::Firearm) {
            fields.Problem("grid", Format("'{0}' is not a firearm, and the weapon slot takes only "
                                          "firearms",
                                          item.itemName));
        } else if (entry.rotated) {
            fields.Problem("rotated", "a firearm lies unturned in the weapon slot");
        } else if (entry.x != 0 || entry.y != 0) {
            fields.Problem("x", "the weapon slot holds its one firearm at (0, 0)");
        } else {
            return true;
        }
        return false;
    }
    static GridItem* FirstItemUnder(const GridOccupancy& cells, const GridItem& placed,
                                    const LoadoutEntry& entry) {
        // Goes down one column after another, so of several items underneath it finds the one in
        // the leftmost column. A footprint 2 wide and 3 high at (1, 0) is tried at (1, 0), (1, 1),
        // (1, 2), then (2, 0), (2, 1), (2, 2).
        for (std::int32_t x = entry.x; x < entry.x + placed.WIDTH(); ++x) {
            for (std::int32_t y = entry.y; y < entry.y + placed.HEIGHT(); ++y) {
                if (GridItem* other = cells.GetItem(x, y)) return other;
            }
        }
        return nullptr;
    }

    std::array<GridOccupancy, PlayerGridCount> cells_;
    std::vector<std::unique_ptr<PlacedEntry>> placed_;  // the cells refer to these
};

// Uses the same limits as the catalogue's own check, which reports a bad size but keeps the item:
// a side of 10 passes, 0 and 11 fail.
bool HasSaneSize(const ItemData& item) {
    auto sane = [](std::int32_t side) {
        return side >= 1 && side <= ItemCatalogueLoader::kMaxItemSide;
    };
    return sane(item.width) && sane(item.height);
}

}  // namespace

LoadoutLoader::LoadoutLoader(const ItemDatabase& catalogue) : catalogue_(catalogue) {}

std::vector<LoadoutEntry> LoadoutLoader::Load(const std::filesystem::path& file,
                                              const std::string& sourceName,
                                              std::vector<std::string>& problems) const {
    std::optional<nlohmann::ordered_json> root = ContentFile::Read(file, sourceName, problems);
    return root ? Read(*root, sourceName, problems) : std::vector<LoadoutEntry>{};
}

std::vector<LoadoutEntry> LoadoutLoader::Parse(std::string_view text, const std::string& sourceName,
                                               std::vector<std::string>& problems) const {
    std::optional<nlohmann::ordered_json> root = ContentFile::Parse(text, sourceName, problems);
    return root ? Read(*root, sourceName, problems) : std::vector<LoadoutEntry>{};
}

std::vector<LoadoutEntry> LoadoutLoader::Read(const nlohmann::ordered_json& root,
                                              const std::string& source,
                                              std::vector<std::string>& problems) const {
    if (!root.is_object()) {
        problems.push_back(source + ": expected an object with \"items\"");
        return {};
    }
    FieldReader top(root, source, "the top level", problems);
    const nlohmann::ordered_json* items = top.Field("items");
    top.ReportUnknownFields();
    if (!items || !items->is_array()) {
        top.Problem("items", items ? "expected an array" : "missing");
        return {};
    }
    // Lives for this call only, so entries of one file never collide with those of another.
    LoadoutCells cells;
    std::vector<LoadoutEntry> entries;
    for (size_t index = 0; index < items->size(); ++index) {
        std::string where = Format("items[{0}]", index);
        if (!(*items)[index].is_object()) {
            problems.push_back(Format("{0} at {1}: expected an object", source, where));
            continue;
        }
        FieldReader fields((*items)[index], source, where, problems);
        std::optional<LoadoutEntry> entry = ReadEntry(fields);
        // Comes before the early exit, so a dropped entry still has its unknown fields reported.
        fields.ReportUnknownFields();
        if (!entry) continue;
        // A name that is found goes on to the cells, and an unknown one is reported below. An
        // empty name has its line from ReadEntry and gets no second one.
        if (auto item = catalogue_.GetItemByName(entry->itemName)) {
            // An item of impossible size was reported by the catalogue; it has no place here.
            if (HasSaneSize(*item)) cells.Place(fields, *entry, item, index);
        } else if (!entry->itemName.empty()) {
            fields.Problem("itemName",
                           Format("no item named '{0}' in the catalogue", entry->itemName));
        }
        // Kept even when the name or the position was reported. The move comes last because the
        // steps above still read the entry.
        entries.push_back(std::move(*entry));
    }
    return entries;
}

// None when the entry names no grid of the player's: it could go nowhere.
std::optional<LoadoutEntry> LoadoutLoader::ReadEntry(FieldReader& fields) {
    // The other fields are read before the grid is judged, so an entry that is dropped for its
    // grid still gets their problems reported.
    LoadoutEntry entry;
    fields.Read("itemName", entry.itemName);
    if (entry.itemName.empty()) fields.Problem("itemName", "missing or empty");
    fields.Read("x", entry.x);
    fields.Read("y", entry.y);
    fields.Read("rotated", entry.rotated);
    std::optional<std::string> grid = fields.ReadText("grid");
    if (!grid) {
        // ReadText also gives nothing for a key that is present but unusable; "missing" is said
        // only when the key is absent.
        if (!fields.Has("grid")) fields.Problem("grid", "missing");
        return std::nullopt;
    }
    std::optional<PlayerGrid> parsed = ParsePlayerGrid(*grid);
    if (!parsed) {
        fields.Problem("grid", Format("unknown grid '{0}' (one of {1})", *grid, GridNames()));
        return std::nullopt;
    }
    entry.grid = *parsed;
    return entry;
}

}  // namespace satchel

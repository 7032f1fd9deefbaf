/*
 * Turns loot table JSON into a library whose rows refer to catalogue items. Load and Parse pass
 * the root to Read, and from there ReadTables, ReadTable and ReadRow each handle one level, with
 * places such as lootTables[0].rows[2] carried down for the problem lines. Item names are resolved
 * on the way, so the item database must be filled and indexed before loading. Faulty tables and
 * rows are kept as long as they are objects, so the library is fit for play only when no problem
 * was added.
 */
#include "src/content/LootTableLoader.h"

#include <cmath>
#include <map>

#include "engine/core/Format.h"
#include "src/content/ContentFile.h"
#include "src/content/FieldReader.h"
#include "src/inventory/ItemDatabase.h"

namespace satchel {

LootTableLoader::LootTableLoader(const ItemDatabase& items) : items_(items) {}

LootTableLibrary LootTableLoader::Load(const std::filesystem::path& file,
                                       const std::string& sourceName,
                                       std::vector<std::string>& problems) const {
    std::optional<nlohmann::ordered_json> root = ContentFile::Read(file, sourceName, problems);
    return root ? Read(*root, sourceName, problems) : LootTableLibrary{};
}

LootTableLibrary LootTableLoader::Parse(std::string_view text, const std::string& sourceName,
                                        std::vector<std::string>& problems) const {
    std::optional<nlohmann::ordered_json> root = ContentFile::Parse(text, sourceName, problems);
    return root ? Read(*root, sourceName, problems) : LootTableLibrary{};
}

LootTableLibrary LootTableLoader::Read(const nlohmann::ordered_json& root,
                                       const std::string& sourceName,
                                       std::vector<std::string>& problems) const {
    LootTableLibrary library;
    if (!root.is_object()) {
        problems.push_back(sourceName + ": expected an object with \"lootTables\"");
        return library;
    }
    FieldReader top(root, sourceName, "the top level", problems);
    const nlohmann::ordered_json* tables = top.Field("lootTables");
    top.ReportUnknownFields();
    if (!tables || !tables->is_array()) {
        top.Problem("lootTables", tables ? "expected an array" : "missing");
    } else {
        ReadTables(*tables, sourceName, library, problems);
    }
    return library;
}

void LootTableLoader::ReadTables(const nlohmann::ordered_json& tables, const std::string& source,
                                 LootTableLibrary& library,
                                 std::vector<std::string>& problems) const {
    // Holds the first index of each name; later duplicates do not replace it, so they are all
    // reported against the first.
    std::map<std::string, size_t> firstIndexOfName;
    for (size_t index = 0; index < tables.size(); ++index) {
        std::string where = Format("lootTables[{0}]", index);
        if (!tables[index].is_object()) {
            problems.push_back(Format("{0} at {1}: expected an object", source, where));
            continue;
        }
        FieldReader fields(tables[index], source, where, problems);
        LootTable table = ReadTable(fields, source, where, problems);
        fields.ReportUnknownFields();
        auto [first, isNew] = firstIndexOfName.try_emplace(table.name, index);
        // ReadTable has already reported an empty name, so two nameless tables are not called
        // duplicates as well.
        if (!isNew && !table.name.empty())
            fields.ObjectProblem(
                Format("duplicate loot table name '{0}' (first at lootTables[{1}])", table.name,
                       first->second));
        // Duplicates are kept too, though a lookup by name reaches only the first of them.
        library.tables.push_back(std::move(table));
    }
}

LootTable LootTableLoader::ReadTable(FieldReader& fields, const std::string& source,
                                     const std::string& where,
                                     std::vector<std::string>& problems) const {
    LootTable table;
    fields.Read("name", table.name);
    if (table.name.empty()) fields.Problem("name", "missing or empty");
    const nlohmann::ordered_json* rows = fields.Field("rows");
    // The null test must come first, since the other two use the pointer. The table returned from
    // here keeps its name, so ReadTables can still check it for duplicates.
    if (!rows || !rows->is_array() || rows->empty()) {
        // A table without rows leaves every chest that uses it empty for good.
        fields.Problem("rows", !rows              ? "missing"
                               : rows->is_array() ? "empty"
                                                  : "expected an array");
        return table;
    }
    // Gathered in a plain vector and handed to the table in one piece, in file order, which is the
    // draw order.
    std::vector<LootItem> read;
    for (size_t index = 0; index < rows->size(); ++index) {
        std::string rowWhere = Format("{0}.rows[{1}]", where, index);
        if (!(*rows)[index].is_object()) {
            problems.push_back(Format("{0} at {1}: expected an object", source, rowWhere));
            continue;
        }
        FieldReader rowFields((*rows)[index], source, rowWhere, problems);
        read.push_back(ReadRow(rowFields));
        rowFields.ReportUnknownFields();
    }
    table.rows = std::move(read);
    return table;
}

// Returns a row in every case: with an absent or unknown item it has no itemData, and the problem
// line is the only sign of that.
LootItem LootTableLoader::ReadRow(FieldReader& fields) const {
    LootItem row;
    std::optional<std::string> name = fields.ReadText("item");
    // The assignment inside the condition below is meant: it stores the found item in the row and
    // tests it for null in one step.
    if (!name) {
        if (!fields.Has("item")) fields.Problem("item", "missing");
    } else if (!(row.itemData = items_.GetItemByName(*name))) {
        fields.Problem("item", Format("unknown item '{0}'", *name));
    }
    if (!fields.Has("dropChance")) fields.Problem("dropChance", "missing");
    fields.Read("dropChance", row.dropChance);
    // NaN compares false with everything and would pass the test for negatives, hence isfinite.
    // Zero is allowed and there is no upper limit, so 1.5 or 40 passes.
    if (!std::isfinite(row.dropChance) || row.dropChance < 0.0f)
        fields.Problem("dropChance",
                       Format("must be a finite number, not negative (is {0})", row.dropChance));
    return row;
}

}  // namespace satchel

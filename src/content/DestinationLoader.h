#pragma once
// Reads the world map's destinations and resolves their loot tables.

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "src/content/DestinationList.h"

namespace satchel {

class FieldReader;
class LootTableLibrary;

/// Reads destinations.json: a non-empty "destinations" array of objects with a unique
/// "scene", a "title" and a "description" (not empty), a "staminaCost" (not negative),
/// "highRisk", a "mapPoint" {"x", "y"} within the picture (0 to 1) and "lootTables", an object
/// naming for each kind of chest on the map a table of the loot file. Every problem becomes
/// one line.
class DestinationLoader {
public:
    /// Whether a scene of that name can be loaded.
    using SceneCheck = std::function<bool(std::string_view)>;

    /// Resolves table names in this library, which must outlive the loader; when `knownScene`
    /// is set, every destination must name a scene it knows.
    DestinationLoader(const LootTableLibrary& lootTables, SceneCheck knownScene);

    /// The destinations in the file; `sourceName` names it in problem lines.
    DestinationList Load(const std::filesystem::path& file, const std::string& sourceName,
                         std::vector<std::string>& problems) const;
    /// The destinations in the text.
    DestinationList Parse(std::string_view text, const std::string& sourceName,
                          std::vector<std::string>& problems) const;

private:
    DestinationList Read(const nlohmann::ordered_json& root, const std::string& source,
                         std::vector<std::string>& problems) const;
    ExpeditionDestination ReadDestination(FieldReader& fields, const std::string& where,
                                          const std::string& source,
                                          std::vector<std::string>& problems) const;
    void ReadMapPoint(FieldReader& fields, const std::string& where, const std::string& source,
                      std::vector<std::string>& problems, Vec2& point) const;
    void ReadLootTables(FieldReader& fields, ExpeditionDestination& place) const;

    const LootTableLibrary& lootTables_;
    SceneCheck knownScene_;
};

}  // namespace satchel

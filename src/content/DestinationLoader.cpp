/*
 * Builds the destination list from JSON and checks each field on the way. Load and Parse differ
 * only in where the text comes from and meet in Read, which hands each array element to
 * ReadDestination. A problem adds a line to the shared list but does not stop the walk, so one run
 * reports as much as it can. Destinations with problems stay in the list, so a caller must look at
 * the problems before relying on the result.
 */
#include "src/content/DestinationLoader.h"

#include "engine/core/Format.h"
#include "src/content/ContentFile.h"
#include "src/content/FieldReader.h"
#include "src/content/LootTableLibrary.h"
#include "src/content/ObjectArray.h"

namespace satchel {

// The library is kept by reference and searched during loading, so it has to be filled before Load
// or Parse is called.
DestinationLoader::DestinationLoader(const LootTableLibrary& lootTables, SceneCheck knownScene)
    : lootTables_(lootTables), knownScene_(std::move(knownScene)) {}

DestinationList DestinationLoader::Load(const std::filesystem::path& file,
                                        const std::string& sourceName,
                                        std::vector<std::string>& problems) const {
    std::optional<nlohmann::ordered_json> root = ContentFile::Read(file, sourceName, problems);
    // Without a root the reason is already in the problems, so an empty list is returned with no
    // further line.
    return root ? Read(*root, sourceName, problems) : DestinationList{};
}

DestinationList DestinationLoader::Parse(std::string_view text, const std::string& sourceName,
                                         std::vector<std::string>& problems) const {
    std::optional<nlohmann::ordered_json> root = ContentFile::Parse(text, sourceName, problems);
    return root ? Read(*root, sourceName, problems) : DestinationList{};
}

DestinationList DestinationLoader::Read(const nlohmann::ordered_json& root,
                                        const std::string& source,
                                        std::vector<std::string>& problems) const {
    DestinationList list;
    if (!root.is_object()) {
        problems.push_back(source + ": expected an object with \"destinations\"");
        return list;
    }
    FieldReader top(root, source, "the top level", problems);
    bool walked = ObjectArray::ForEach(
        top, "destinations", source, problems, [&](FieldReader& fields, std::size_t index) {
            ExpeditionDestination place =
                ReadDestination(fields, Format("destinations[{0}]", index), source, problems);
            // The search comes before the push_back, or each destination would find itself. With
            // scenes "a", "b", "a" only the element at index 2 is reported. An empty scene is
            // skipped because ReadDestination has already complained about it.
            if (!place.scene.empty() && list.Find(place.scene))
                fields.Problem("scene", "'" + place.scene + "' is given twice");
            list.destinations.push_back(std::move(place));
        });
    // With no destination the world map offers no way out of the home base.
    if (walked && list.destinations.empty()) top.Problem("destinations", "empty");
    // Has to come after the fields were read: whatever the reader was not asked for by then counts
    // as unknown.
    top.ReportUnknownFields();
    return list;
}

ExpeditionDestination DestinationLoader::ReadDestination(FieldReader& fields,
                                                         const std::string& where,
                                                         const std::string& source,
                                                         std::vector<std::string>& problems) const {
    ExpeditionDestination place;
    fields.Read("scene", place.scene);
    // A scene of the wrong type also leaves the name empty, so it gets this line besides the one
    // from Read. The knownScene_ test comes before the call because calling an empty std::function
    // throws.
    if (place.scene.empty())
        fields.Problem("scene", "missing or empty");
    else if (knownScene_ && !knownScene_(place.scene))
        fields.Problem("scene", "no scene named '" + place.scene + "'");
    // Title and description follow the same rule; each pointer leads into place, so the loop fills
    // the fields directly.
    for (auto [key, text] :
         {std::pair{"title", &place.title}, std::pair{"description", &place.description}}) {
        fields.Read(key, *text);
        if (text->empty()) fields.Problem(key, "missing or empty");
    }
    // Read leaves the default 0 when the key is absent, and 0 is a valid cost, so only Has can
    // tell a missing cost from a free trip.
    if (!fields.Has("staminaCost")) fields.Problem("staminaCost", "missing");
    fields.Read("staminaCost", place.staminaCost);
    // A value of the wrong type leaves the cost at 0 and gets no second line here; -5 is read as
    // given and then reported.
    if (place.staminaCost < 0)
        fields.Problem("staminaCost", Format("must not be negative (is {0})", place.staminaCost));
    // False is a valid answer as well as the default, so absence needs its own test.
    if (!fields.Has("highRisk")) fields.Problem("highRisk", "missing");
    fields.Read("highRisk", place.highRisk);
    ReadMapPoint(fields, where, source, problems, place.mapPoint);
    ReadLootTables(fields, place);
    return place;
}

void DestinationLoader::ReadMapPoint(FieldReader& fields, const std::string& where,
                                     const std::string& source, std::vector<std::string>& problems,
                                     Vec2& point) const {
    // Field marks the key as read even when its value is unusable, so a malformed mapPoint is not
    // also listed as unknown.
    const nlohmann::ordered_json* value = fields.Field("mapPoint");
    if (!value || !value->is_object()) {
        fields.Problem("mapPoint", value ? "expected an object with \"x\" and \"y\"" : "missing");
        return;
    }
    // The nested object gets its own reader, with a longer location such as
    // "destinations[2].mapPoint", so its lines point at the exact place.
    FieldReader coordinates(*value, source, where + ".mapPoint", problems);
    for (auto [key, coordinate] : {std::pair{"x", &point.x}, std::pair{"y", &point.y}}) {
        if (!coordinates.Has(key)) coordinates.Problem(key, "missing");
        coordinates.Read(key, *coordinate);
        // A marker off the picture could not be tapped.
        if (*coordinate < 0.0f || *coordinate > 1.0f)
            coordinates.Problem(key, Format("must be between 0 and 1 (is {0})", *coordinate));
    }
    // Both coordinates have been asked for by now, so only extra keys such as "z" are reported.
    coordinates.ReportUnknownFields();
}

void DestinationLoader::ReadLootTables(FieldReader& fields, ExpeditionDestination& place) const {
    const nlohmann::ordered_json* tables = fields.Field("lootTables");
    if (!tables || !tables->is_object() || tables->empty()) {
        // The null test comes first because the later ones look at the value; the three cases
        // share one exit but keep separate reasons.
        fields.Problem("lootTables", !tables               ? "missing"
                                     : tables->is_object() ? "empty"
                                                           : "expected an object");
        return;
    }
    for (const auto& [kind, name] : tables->items()) {
        if (!name.is_string()) {
            fields.Problem("lootTables", "'" + kind + "': expected the name of a loot table");
            // Only this entry is dropped; the remaining kinds of chest are still read and checked.
            continue;
        }
        const std::string table = name.get<std::string>();
        if (!lootTables_.Contains(table))
            fields.Problem("lootTables", "'" + kind + "': no loot table named '" + table + "'");
        // An unknown table name is reported but still stored. Entries keep the order of the file,
        // which ordered_json preserves.
        place.lootTables.emplace_back(kind, table);
    }
}

}  // namespace satchel

/*
 * Answers questions about the loaded destinations by walking the list in file order, so the first
 * match wins.
 */
#include "src/content/DestinationList.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace satchel {

// The pointer leads into the vector, so adding or removing destinations can leave it dangling.
const ExpeditionDestination* DestinationList::Find(std::string_view scene) const {
    auto found = std::ranges::find(destinations, scene, &ExpeditionDestination::scene);
    return found == destinations.end() ? nullptr : &*found;
}

std::string DestinationList::LootTableOf(std::string_view scene, std::string_view chestKind) const {
    if (const ExpeditionDestination* place = Find(scene)) {
        for (const auto& [kind, table] : place->lootTables) {
            if (kind == chestKind) return table;
        }
    }
    // Reached both when the scene is unknown and when the scene is known but has no entry for this
    // kind of chest.
    Log::Error(Format("<color=red>[DestinationList]</color> 地图 '{0}' 没有为 '{1}' 指定战利品表。",
                      scene, chestKind));
    return {};
}

std::vector<std::string> DestinationList::HighRiskScenes() const {
    std::vector<std::string> scenes;
    for (const ExpeditionDestination& place : destinations) {
        if (place.highRisk) scenes.push_back(place.scene);
    }
    return scenes;
}

}  // namespace satchel

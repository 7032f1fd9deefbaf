#pragma once
// One row of a weighted spawn table: what to build and how likely it is.

#include <vector>

#include "engine/core/Template.h"

namespace satchel {

/// A weighted spawn row (chests, monsters, loose items).
struct SpawnSetting {
    Template templateObject;    // what is instantiated when this row is chosen
    float spawnWeight = 10.0f;  // relative weight in the weighted choice
};

using ChestSpawnSetting = SpawnSetting;
using MonsterSpawnSetting = SpawnSetting;
using ItemSpawnSetting = SpawnSetting;

/// Sum of the rows' weights.
float TotalWeight(const std::vector<SpawnSetting>& rows);
/// Draws r in [0, total] and returns the first row whose running weight reaches r
/// (the last row when rounding leaves r above every sum); nullptr for no rows.
const SpawnSetting* ChooseWeighted(const std::vector<SpawnSetting>& rows, float totalWeight);

}  // namespace satchel

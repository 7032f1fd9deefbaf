/*
 * Adds up spawn weights and makes the weighted draw over the same rows.
 */
#include "src/maze/SpawnSetting.h"

#include "engine/core/Random.h"

namespace satchel {

float TotalWeight(const std::vector<SpawnSetting>& rows) {
    float total = 0.0f;
    for (const auto& row : rows) total += row.spawnWeight;
    return total;
}

const SpawnSetting* ChooseWeighted(const std::vector<SpawnSetting>& rows, float totalWeight) {
    if (rows.empty()) return nullptr;
    float r = Random::Range(0.0f, totalWeight);
    float sum = 0.0f;
    for (const auto& row : rows) {
        sum += row.spawnWeight;
        // With weights 10 and 30, r = 12 passes the first sum, 10, and stops at 40.
        if (r <= sum) return &row;
    }
    return &rows.back();
}

}  // namespace satchel

// What a drag over the backpack costs: the validated placement decision at every cell under
// the pointer, the free-space search that looted items go through, and the rotation search.
// Every decision writes its log lines, as in the game; the log keeps nothing here.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/inventory/GridItem.h"
#include "src/inventory/GridOccupancy.h"

namespace satchel {
namespace {

class BenchItem : public GridItem {
public:
    BenchItem(std::string name, int width, int height) : name_(std::move(name)) {
        auto kind = std::make_shared<ItemData>();
        kind->itemName = name_;
        kind->width = width;
        kind->height = height;
        data = std::move(kind);
    }
    const std::string& ObjectName() const override { return name_; }
    const std::shared_ptr<LifeToken>& life() const override { return life_; }

private:
    std::string name_;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

void QuietLog() {
    Log::SetConsoleEnabled(false);
    Log::SetCaptureEnabled(false);
}

// A 10 × 6 grid where every other column pair holds a 2 × 1 item: mixed free, swap and
// refused targets.
struct PackedGrid {
    GridOccupancy grid;
    std::vector<std::unique_ptr<BenchItem>> items;
    PackedGrid() {
        grid.Reset(10, 6);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 10; x += 4) {
                items.push_back(std::make_unique<BenchItem>("Bar", 2, 1));
                grid.Write(*items.back(), x, y);
            }
        }
    }
};

void BM_DecidePlacementOverEveryCell(benchmark::State& state) {
    QuietLog();
    PackedGrid packed;
    BenchItem& moving = *packed.items.front();
    for (auto _ : state) {
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 10; ++x) {
                PlacementDecision decision =
                    packed.grid.DecidePlacement(moving, x, y, GridType::Any, true, &packed.grid);
                benchmark::DoNotOptimize(decision);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_DecidePlacementOverEveryCell);

void BM_FindSpaceInAFullGrid(benchmark::State& state) {
    QuietLog();
    GridOccupancy grid;
    grid.Reset(10, 6);
    BenchItem filler("Filler", 10, 6);
    grid.Write(filler, 0, 0);
    BenchItem probe("Probe", 2, 2);
    for (auto _ : state) benchmark::DoNotOptimize(grid.FindSpaceForObject(probe));
}
BENCHMARK(BM_FindSpaceInAFullGrid);

void BM_RotationSearchWithoutRoom(benchmark::State& state) {
    QuietLog();
    PackedGrid packed;
    for (auto _ : state) benchmark::DoNotOptimize(packed.grid.FindRotationOffset({4, 2}, 1, 3));
}
BENCHMARK(BM_RotationSearchWithoutRoom);

}  // namespace
}  // namespace satchel

BENCHMARK_MAIN();

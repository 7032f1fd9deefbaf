/*
 * Checks a table that maps a 64-bit cell key to a set of ids. One test fills and empties a single
 * cell; the other runs a long random mix of changes on the table and on a plain map, then compares
 * the two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "engine/physics/CellTable.h"

namespace satchel {
namespace {

using Ids = std::vector<std::uint32_t>;

// Sorting a copy keeps the tests independent of the order in which the table holds its ids.
Ids Sorted(std::span<const std::uint32_t> ids) {
    Ids sorted(ids.begin(), ids.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

TEST(CellTableTest, ManyIdsInOneCellSpillOverAndComeBackOut) {
    CellTable table;
    for (std::uint32_t id = 0; id < 9; ++id) table.Add(5, id);
    EXPECT_EQ(Sorted(table.Find(5)), (Ids{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    for (std::uint32_t id = 0; id < 9; id += 2) table.Remove(5, id);
    EXPECT_EQ(Sorted(table.Find(5)), (Ids{1, 3, 5, 7}));
    table.Remove(5, 42);  // not there: nothing changes
    for (std::uint32_t id = 1; id < 9; id += 2) table.Remove(5, id);
    EXPECT_TRUE(table.Find(5).empty());
    EXPECT_TRUE(table.Find(6).empty());
}

TEST(CellTableTest, AgreesWithAPlainMapThroughGrowthAndRemovals) {
    CellTable table;
    std::map<std::uint64_t, Ids> expected;
    std::mt19937 random(3);
    // Few distinct keys close together, so probe runs collide and removals shift slots back.
    std::uniform_int_distribution<std::uint64_t> key(1, 300);
    std::uniform_int_distribution<std::uint32_t> id(0, 7);
    for (int step = 0; step < 20000; ++step) {
        // The shift leaves the low 21 bits zero, so the keys differ only in higher bits.
        std::uint64_t k = key(random) << 21;
        std::uint32_t i = id(random);
        Ids& ids = expected[k];
        auto found = std::find(ids.begin(), ids.end(), i);
        // Each step toggles an id, so no id is added twice or removed while absent.
        if (found == ids.end()) {
            table.Add(k, i);
            ids.push_back(i);
        } else {
            table.Remove(k, i);
            ids.erase(found);
        }
    }
    // Keys whose ids were all removed stay in the map with an empty list, so emptied cells are
    // compared too.
    for (auto& [k, ids] : expected) {
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(Sorted(table.Find(k)), ids) << "key " << k;
    }
}

}  // namespace
}  // namespace satchel

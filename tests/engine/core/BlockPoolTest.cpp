/*
 * Checks how fixed-size blocks are handed out and taken back, first on a pool by itself and then
 * through the object storage behind game objects. That storage is reached through static calls, so
 * the level test resets the engine before and after its work, and it measures reuse by comparing
 * addresses.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/ObjectStorage.h"
#include "engine/core/Ref.h"

namespace satchel {
namespace {

TEST(BlockPoolTest, HandsOutDistinctAlignedBlocksAcrossChunksAndReusesReleasedOnes) {
    BlockPool pool(40, 256);
    EXPECT_EQ(pool.blockSize(), 48u);
    // Five blocks of 48 would fit in 256 bytes (240), but the map leaves room for only four, so
    // the ten blocks below need three chunks.
    EXPECT_EQ(pool.blocksPerChunk(), 4u);  // after the chunk's map of free blocks
    std::vector<void*> blocks;
    blocks.reserve(10);
    for (int i = 0; i < 10; ++i) blocks.push_back(pool.Allocate());
    EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
    for (void* block : blocks) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u);
        std::fill_n(static_cast<char*>(block), pool.blockSize(), 'x');  // the whole block is ours
    }
    EXPECT_EQ(pool.inUse(), 10u);
    pool.Release(blocks[3]);
    EXPECT_EQ(pool.inUse(), 9u);
    EXPECT_EQ(pool.Allocate(), blocks[3]);
    for (void* block : blocks) pool.Release(block);
    EXPECT_EQ(pool.inUse(), 0u);
}

TEST(BlockPoolTest, HandsOutTheLowestFreeBlockWhateverOrderTheyCameBackIn) {
    BlockPool pool(16, 256);
    std::vector<void*> made;
    made.reserve(40);
    for (int i = 0; i < 40; ++i) made.push_back(pool.Allocate());
    // Given back scattered, as a level's objects are: youngest first, parts before wholes.
    for (int i = 0; i < 40; ++i) pool.Release(made[(i * 7) % 40]);
    // 7 and 40 share no factor, so each block was released exactly once, in the order 0, 7, 14 and
    // so on, ending with 33. A last-in, first-out list would return 33 first.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(pool.Allocate(), made[i]) << "block " << i;
    pool.Release(made[30]);
    pool.Release(made[2]);
    EXPECT_EQ(pool.Allocate(), made[2]);
    EXPECT_EQ(pool.Allocate(), made[30]);
}

TEST(ObjectStorageTest, ServesEverySizeAndHandsLargeOnesToTheAllocator) {
    for (std::size_t size : {1u, 16u, 17u, 200u, 1024u, 1025u, 5000u}) {
        void* memory = ObjectStorage::Allocate(size);
        ASSERT_NE(memory, nullptr);
        std::fill_n(static_cast<char*>(memory), size, 'x');
        ObjectStorage::Release(memory, size);
    }
}

TEST(ObjectStorageTest, ObjectsMadeAfterALevelWasDroppedReuseItsMemory) {
    ResetEngineState();
    // Kept as bare addresses to compare later; the objects behind them die in the reset.
    std::set<const void*> first;  // objects and their transforms
    auto make = [] { return GameObject::Create("block"); };
    Ref<GameObject> watched(make());
    first.insert({watched.get(), watched->transform()});
    for (int i = 1; i < 50; ++i) {
        GameObject* made = make();
        first.insert({made, made->transform()});
    }
    ResetEngineState();
    EXPECT_FALSE(watched);  // the life token outlives the object it told of
    int reused = 0;
    for (int i = 0; i < 50; ++i) {
        GameObject* made = make();
        reused += static_cast<int>(first.count(made) + first.count(made->transform()));
    }
    // Fifty objects and their fifty transforms, each at an address the first batch had.
    EXPECT_EQ(reused, 100);
    ResetEngineState();
}

}  // namespace
}  // namespace satchel

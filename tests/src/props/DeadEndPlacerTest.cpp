/*
 * Generates one small maze with chests and two placers, then checks that the placed objects take
 * separate dead ends, free of chests and as near to the spawn as allowed. Helpers bind each placer
 * to the fixture's generator and turn world positions back into grid cells. The placers are set up
 * before the maze is generated, and two frames run before any result is read.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/physics/BoxCollider.h"
#include "src/props/DeadEndPlacer.h"
#include "tests/src/maze/MazeFixture.h"

namespace satchel::testing {
namespace {

Template Solid(const std::string& name) {
    // The factory captures the name by value, so it stays valid when the template is called after
    // this function has returned.
    return Template(name, [name](Transform* parent) {
        GameObject* object = GameObject::Create(name, parent);
        object->AddComponent<BoxCollider>()->SetSize({0.6f, 0.8f, 0.6f});
        return object;
    });
}

class DeadEndPlacerTest : public MazeFixture {
protected:
    DeadEndPlacer* Placer(const char* name, Template what) {
        auto* placer = GameObject::Create(name)->AddComponent<DeadEndPlacer>();
        placer->maze = generator;
        placer->objectTemplate = std::move(what);
        return placer;
    }
    Vec2Int CellOf(const DeadEndPlacer* placer) const {
        // Needs an object already placed; the test asserts both `placed` pointers before it calls
        // this.
        return generator->WorldToGridPosition(placer->placed->transform()->position());
    }
    int Distance(Vec2Int cell) const {
        Vec2Int spawn = generator->WorldToGridPosition(generator->GetPlayerSpawnPosition());
        // Counts grid steps along both axes and ignores walls: from (1, 1) to (4, 3) is 3 + 2 = 5.
        return std::abs(cell.x - spawn.x) + std::abs(cell.y - spawn.y);
    }
};

TEST_F(DeadEndPlacerTest, ObjectsTakeTheNearestFreeDeadEndsFacingTheWayOut) {
    generator->width = generator->height = 11;
    generator->chestSettings = {{Solid("Chest"), 1.0f}};
    generator->chestSpawnProbability = 0.5f;
    DeadEndPlacer* safe = Placer("SafePlacer", Solid("Safe"));
    DeadEndPlacer* note = Placer("NotePlacer", Named("Note"));
    generator->GenerateMaze();
    HeadlessRunner().Step(2);
    ASSERT_TRUE(safe->placed && note->placed);
    Vec2Int safeCell = CellOf(safe);
    Vec2Int noteCell = CellOf(note);
    EXPECT_NE(safeCell, noteCell);
    std::vector<Vec2Int> chests;
    for (Transform* chest : Built("Chest"))
        chests.push_back(generator->WorldToGridPosition(chest->position()));
    for (Vec2Int cell : {safeCell, noteCell}) {
        EXPECT_TRUE(generator->IsDeadEnd(cell));
        EXPECT_EQ(std::count(chests.begin(), chests.end(), cell), 0);
        EXPECT_GE(Distance(cell), safe->minimumDistance);
    }
    Vec2Int open = generator->GetDeadOpenDirection(safeCell);
    Vec3 facing = safe->placed->transform()->forward();
    // The grid's y runs along the world's z, so the second component is compared with facing.z.
    EXPECT_NEAR(facing.x, open.x, 1e-4f);
    EXPECT_NEAR(facing.z, open.y, 1e-4f);
    // No free dead end lies nearer to the spawn than the safe box's.
    for (int x = 1; x <= generator->width; ++x) {
        for (int y = 1; y <= generator->height; ++y) {
            Vec2Int cell{x, y};
            // Drops walls, corridors, chest cells and cells too close to the spawn, leaving only
            // real rivals. The note's cell is not dropped, so the safe must also lie no farther
            // out than the note.
            if (generator->mazeGrid.At(x, y) != Cell::Path || !generator->IsDeadEnd(cell) ||
                std::count(chests.begin(), chests.end(), cell) || Distance(cell) < 2)
                continue;
            EXPECT_GE(Distance(cell), Distance(safeCell)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace satchel::testing

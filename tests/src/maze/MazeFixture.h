#pragma once
// A generator on a fresh world with simple named templates.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "src/maze/UnifiedMazeGenerator.h"
#include "src/monsters/MonsterController.h"

namespace satchel::testing {

/// A template that builds one empty object with this name.
inline Template Named(const std::string& name) {
    return Template(name, [name](Transform* parent) { return GameObject::Create(name, parent); });
}

/// A template of a monster with this name: an object with a MonsterController.
inline Template Monster(const std::string& name = "Monster") {
    return Template(name, [name](Transform* parent) {
        auto* monster = GameObject::Create(name, parent);
        monster->AddComponent<MonsterController>();
        return monster;
    });
}

/// Compares a text with its stored copy in tests/fixtures; SATCHEL_UPDATE_GOLDEN=1 rewrites
/// the copy instead, for a change made on purpose.
inline void ExpectMatchesGolden(const std::string& actual, const std::string& fixture) {
    std::string path = std::string(SATCHEL_FIXTURES) + "/" + fixture;
    if (std::getenv("SATCHEL_UPDATE_GOLDEN")) std::ofstream(path) << actual;
    std::ifstream in(path);
    ASSERT_TRUE(in) << "missing golden file " << path;
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(actual, golden.str())
        << fixture << " changed; if on purpose, rerun with SATCHEL_UPDATE_GOLDEN=1";
}

/// A generator of this kind that does not generate on its own, on a world seeded 12345.
template <class Generator>
class GeneratorFixture : public ::testing::Test {
protected:
    void SetUp() override { Reset(12345); }
    /// A fresh world seeded anew, with a new generator.
    void Reset(std::uint32_t seed) {
        ResetEngineState();
        Random::InitState(seed);
        generator = GameObject::Create("Maze")->AddComponent<Generator>();
        generator->generateOnStart = false;
        World::Get().WakePending();
    }
    /// Children of the generator with this name.
    std::vector<Transform*> Built(const std::string& name) const {
        std::vector<Transform*> found;
        for (Transform* child : generator->transform()->children()) {
            if (child->gameObject()->name == name) found.push_back(child);
        }
        return found;
    }
    using Cell = typename Generator::CellType;
    Generator* generator = nullptr;
};

using MazeFixture = GeneratorFixture<UnifiedMazeGenerator>;

}  // namespace satchel::testing

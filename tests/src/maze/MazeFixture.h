#pragma once
// A generator on a fresh world with simple named templates.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "src/maze/UnifiedMazeGenerator.h"

namespace satchel::testing {

/// A template that builds one empty object with this name.
inline Template Named(const std::string& name) {
    return Template(name, [name](Transform* parent) { return GameObject::Create(name, parent); });
}

class MazeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        Random::InitState(12345);
        generator = GameObject::Create("Maze")->AddComponent<UnifiedMazeGenerator>();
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
    using Cell = UnifiedMazeGenerator::CellType;
    UnifiedMazeGenerator* generator = nullptr;
};

}  // namespace satchel::testing

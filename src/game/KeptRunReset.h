#pragma once
// Back in the main menu from a run: the run's objects kept across scenes are taken down.

#include <functional>

#include "engine/core/Component.h"

namespace satchel {

/// Sits in the main menu. When the menu is reached from a run (the player canvas still
/// exists), everything the run kept across scenes goes: the avatar, its canvas and minimap,
/// the managers. The scene load has saved the run by then, so the menu gets the screen and
/// a run continued or begun from here starts exactly as after a fresh launch.
class KeptRunReset : public Component {
public:
    /// Makes the managers the menu needs again (statistics, day counter, save game).
    std::function<void()> rebuild;

    void Start() override;
};

}  // namespace satchel

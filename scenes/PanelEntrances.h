#pragma once
// The entrances of the run's dialogs, set up in one place so that they all feel alike.

#include <vector>

namespace satchel {

class GameObject;

/// Each time `dialog` is shown its `items` fade in one after another, in order, in their
/// places: nothing moves, so a button can be pressed the moment it is there.
void FadeInWhenShown(GameObject* dialog, const std::vector<GameObject*>& items);

}  // namespace satchel

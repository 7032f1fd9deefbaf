#pragma once
// The chest panels of the home base.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace satchel {

/// In the home base the backpack is always on screen and the movement controls are hidden;
/// an interface button closes the base's chest panels again.
class ChestUIManager : public Component {
public:
    /// The backpack panel.
    Ref<GameObject> packageCanvas;
    /// The chest panel.
    Ref<GameObject> faceBoxInterface;
    /// The movement controls.
    Ref<GameObject> moveControls;
    /// The scene that was active when the component was created.
    std::string currentScene;

    /// Hides the chest and backpack panels and shows the movement controls.
    void CloseCurrentChest();

    void Awake() override;
    void Start() override;
};

}  // namespace satchel

#pragma once
// Scene changes during play: a loading panel whose bar always takes a minimum time.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace satchel {

class GameObject;
class Slider;

/// Shows the loading panel, loads the next scene in the background with its activation
/// held, and switches only once the bar has filled over `minLoadingTime` and the load is ready.
class LevelLoader : public Component {
public:
    /// The active loader; a loader of a newly loaded scene takes over once the old one is gone.
    static inline Ref<LevelLoader> Instance;

    /// The loading screen.
    Ref<GameObject> loadingPanel;
    /// The progress bar, 0 .. 1.
    Ref<Slider> slider;
    /// Easing of the progress bar.
    Ease progressEase = Ease::Linear;
    /// Seconds the bar takes to fill, hence the shortest load.
    float minLoadingTime = 1.5f;

    /// Loads the scene behind the loading panel.
    void LoadScene(const std::string& sceneName);

    void Awake() override;
    void Start() override;

private:
    Routine LoadRoutine(std::string sceneName);
    void HidePanel();
};

}  // namespace satchel

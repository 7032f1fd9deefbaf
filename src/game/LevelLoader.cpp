/*
 * Runs a scene change behind a progress panel. LoadScene checks the name and starts LoadRoutine,
 * which waits for both the bar's tween and the background load before the new scene may activate.
 * Awake claims the shared Instance, and a second loader destroys itself.
 */
#include "src/game/LevelLoader.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Slider.h"

namespace satchel {

namespace {

/// Background loads report this progress while their activation is held.
constexpr float ReadyProgress = 0.9f;

}  // namespace

void LevelLoader::Awake() {
    if (Instance && Instance.get() != this) {
        Destroy(this);
        return;
    }
    Instance = this;
}

void LevelLoader::Start() {
    HidePanel();
}

void LevelLoader::HidePanel() {
    if (loadingPanel) loadingPanel->SetActive(false);
    if (slider) slider->SetValue(0.0f);
}

void LevelLoader::LoadScene(const std::string& sceneName) {
    if (!SceneManager::IsRegistered(sceneName)) {
        // An unknown destination keeps the player where they are.
        Log::Error("[LevelLoader] 场景 '" + sceneName + "' 不存在，取消加载。");
        return;
    }
    StartRoutine(LoadRoutine(sceneName));
}

// Takes the name by value, since the coroutine can outlive the caller's string.
Routine LevelLoader::LoadRoutine(std::string sceneName) {
    if (loadingPanel) loadingPanel->SetActive(true);
    if (slider) slider->SetValue(0.0f);
    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(sceneName);
    load->allowSceneActivation = false;
    // Shared by the coroutine and the tween callback. Without a slider it starts true, so only the
    // load is waited for.
    auto barFilled = std::make_shared<bool>(!slider);
    if (slider) {
        // Unscaled time lets the bar fill even while the game's time scale is 0.
        UiTweens::SliderValue(slider.get(), 1.0f, minLoadingTime)
            .SetEase(progressEase)
            .SetUpdate(TweenTime::Unscaled)
            .OnComplete([barFilled] { *barFilled = true; });
    }
    while (!(*barFilled && load->progress >= ReadyProgress)) co_await NextFrame();
    load->allowSceneActivation = true;
    co_await EndOfFrame();
    HidePanel();
}

}  // namespace satchel

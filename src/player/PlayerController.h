#pragma once
// The player's avatar: steps and turns cell by cell, and re-arrives in every scene.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Key.h"
#include "engine/math/Vec3.h"
#include "src/maze/BaseMazeGenerator.h"

namespace satchel {

struct Scene;

/// The avatar. It stands on cell centres and moves one cell at a time, forward, backward
/// or sideways, and turns in steps of 90 degrees, from the keyboard or on-screen buttons;
/// every step is tested against cliffs and walls first. One avatar lives for the whole run.
class PlayerController : public Component {
public:
    // ---- movement ----
    Ref<BaseMazeGenerator> mazeGenerator;
    bool positionInitialized = false;
    float WalkSpeedUsingTweenTime = 0.2f;
    bool smoothTransition = true;
    float transitionSpeed = 5.0f;
    float transitionRotationSpeed = 500.0f;
    float raycastDistance = 1.5f;
    float cliffCheckAngle = 40.0f;
    float cliffCheckDistance = 1.5f;
    std::optional<std::vector<std::string>> scenesToIgnoreCliffDetection;
    Key forwardKey = Key::W;
    Key backwardKey = Key::S;
    Key leftKey = Key::Q;
    Key rightKey = Key::E;
    Key rotateLeftKey = Key::A;
    Key rotateRightKey = Key::D;
    Key godModeToggle = Key::G;
    bool godMode = false;
    Vec3 targetGridPos;
    Vec3 targetRotation;
    bool isBouncing = false;

    // ---- scene arrival ----
    Ref<GameObject> moveInterface;
    Ref<GameObject> PackageInHomeIsShowToPlayer;
    Ref<GameObject> packageCloseButton;
    Ref<GameObject> miniMapObject;
    std::optional<std::vector<std::string>> scenesToShowMinimap;

    /// No tween runs on the avatar's transform and no bounce is playing.
    bool AtRest() const;
    /// Attempts one step along a world vector.
    void TryMove(Vec3 direction);
    void MoveForward();
    void MoveBackward();
    void MoveLeft();
    void MoveRight();
    void RotateLeft();
    void RotateRight();
    /// Places the avatar: on the maze's spawn once it is ready, or where it stands.
    Routine InitializePosition();
    /// Reconnects the avatar to a newly loaded scene.
    void OnSceneLoaded(const Scene& scene);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    Routine WallBounceEffect(Vec3 direction);
    bool CliffAhead(Vec3 direction) const;
    void Turn(float degrees);
    void HandleKeyboard();
    void MovePlayer();
    void ShowInterfaceFor(const std::string& sceneName);
    static Vec3 RoundedAxis(Vec3 eulerDegrees, Vec3 axis);

    Subscription sceneLoadedSubscription_;
    RoutineHandle placing_;
};

}  // namespace satchel

#pragma once
// The save game: one file in the data folder, written on scene changes and read on continue.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace satchel {

struct GameSaveData;
struct Scene;
class ItemGrid;
class PlayerController;

/// Keeps `game-save.json` (with its two previous versions beside it): the day, the player's
/// quantities, where the player was, and the weapon slot and backpack grids. Saves on every
/// scene load that has a player (cutscenes excepted) and restores a requested load in the
/// first such scene.
class SaveManager : public Component {
public:
    /// The live instance (the first one that woke), empty when none exists.
    static inline Ref<SaveManager> Instance;
    /// A continue waits for the next scene that has a player.
    static inline bool isLoadRequested = false;

    /// The save file's name in the data folder.
    std::string saveFileName = "game-save.json";
    /// The data folder joined with saveFileName; set when waking.
    std::string saveFilePath;
    /// 1 at the home base, 2 in any other scene with a player.
    std::int32_t currentLocationId = 1;
    /// The home base scene.
    std::string baseSceneName = "BaseHomeAndWorldMap";
    /// Scenes that neither save nor change the location.
    std::vector<std::string> cutsceneSceneNames;

    /// Writes the file now.
    void SaveGame();
    /// Reads the file and restores it into the current scene.
    void LoadGame();
    /// Requests a load and switches to the scene, when a save exists.
    void LoadGameAndSwitchScene(const std::string& sceneName);
    /// The save file's full path.
    const std::string& GetSaveFilePath() const { return saveFilePath; }

    void Awake() override;
    void Start() override;

private:
    void OnSceneLoaded(const Scene& scene);
    bool IsCutscene(const std::string& sceneName) const;
    GameSaveData Snapshot() const;
    void Restore(const GameSaveData& data) const;
    static std::vector<ItemGrid*> GridsOf(const PlayerController& player);
};

}  // namespace satchel

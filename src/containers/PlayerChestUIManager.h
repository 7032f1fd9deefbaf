#pragma once
// The chest window: a chest's grid beside the backpack, revealing its items one at a time.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "src/containers/ChestItemState.h"

namespace satchel {

class Button;
class ChestController;
class InventoryItem;
class ItemGrid;
class PanelStack;
class Text;
struct Scene;

/// Shows one chest at a time on the player's interface. Opening builds an item per content
/// entry in the window's grid and reveals them in reading order, each taking its own reveal
/// time; closing scans the grid and writes the layout and the number of revealed items back
/// to the chest. Lives on the persistent interface and finds each scene's movement controls.
class PlayerChestUIManager : public Component {
public:
    /// The name the movement controls of a scene go by.
    static constexpr const char* moveControlsName = "Down_MoveButtonInterface";

    /// The window; while it is active a chest is open.
    Ref<GameObject> chestInterfacePanel;
    /// The chest's name in the header.
    Ref<Text> chestNameText;
    /// The header holder around the name.
    Ref<GameObject> chestNameEmptyFather;
    /// The backpack panel shown beside the chest.
    Ref<GameObject> playerPackagePanel;
    /// The current scene's movement controls.
    Ref<GameObject> moveControlsPanel;
    /// The chest's grid in the window.
    Ref<ItemGrid> chestContentsGrid;
    /// Closes the window.
    Ref<Button> closeButton;
    /// Instantiated for each content entry.
    Template itemTemplate;
    /// The interface's open panels: the window opens on top of them, so that Escape closes
    /// it (with the write-back) like any panel. Optional.
    Ref<PanelStack> panelStack;
    /// The chest being shown.
    Ref<ChestController> currentOpenChest;
    /// The reveal in progress.
    RoutineHandle revealRoutine;
    /// Index in itemsInGridUI of the next item to reveal.
    std::int32_t currentRevealIndex = 0;
    /// The items built from the chest's entries, in reading order once sorted.
    std::vector<Ref<InventoryItem>> itemsInGridUI;
    /// Raised a frame after a chest opens, for the player to redraw the backpack's items.
    Event<> OnRefreshPlayerInventory;

    /// Opens the window on a chest's contents (closing any chest shown first).
    void ShowChestContents(std::vector<ChestItemState> contents, ChestController* sourceChest,
                           std::int32_t startIndex, std::int32_t gridWidth,
                           std::int32_t gridHeight);
    /// Writes the layout and reveal progress back to the chest and closes the window.
    void CloseChestAndSaveChanges();
    /// Shows the chest's name in the header; an empty name hides the header.
    void UpdateChestHeaderName(const std::string& chestName);
    /// True while a chest is open.
    bool IsInterfaceOpen() const;
    /// Empties the window's grid, destroying its items.
    void ClearGrid();
    /// Finds the current scene's movement controls.
    void FindUIReferencesInScene();
    /// One frame later, asks for the backpack's items to be redrawn.
    Routine DelayedRefreshInventory();
    /// Builds the items and reveals those from startIndex on, one after another.
    Routine RevealProcessRoutine(std::vector<ChestItemState> contents, std::int32_t startIndex);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnSceneLoaded(const Scene& scene);
    void BuildItems(const std::vector<ChestItemState>& contents);
    void SortInReadingOrder();
    void SetInitialRevealStates(std::int32_t startIndex);
    std::vector<ChestItemState> ScanGrid(std::int32_t& revealedCount) const;
    void ShowHeader(bool shown);
    void SetWindowShown(bool shown);

    Subscription sceneLoadedSubscription_;
};

}  // namespace satchel

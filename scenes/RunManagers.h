#pragma once
// The run's managers that live across scenes, built by the first scene that needs them.

namespace satchel {

/// The statistics, the day counter and the save game: what the main menu needs already.
/// Built once; later scenes find them and build nothing.
void BuildRunManagers();
/// The daily quests, drawn from the content's pools; built once, after the day counter.
void BuildQuestManager();
/// The loading screen over everything and its `LevelLoader`; built once.
void BuildLoadingScreen();

}  // namespace satchel

#pragma once
// The dialogue box: the conversation presenter with its box, name plate, portrait slots,
// choices and backlog, on a canvas of its own that outlives scene loads.

namespace satchel {

class GameObject;

/// Builds the persistent dialogue layer once (a later call finds it and builds nothing) and
/// returns its "Ink Dialogue Manager", which stays switched off until a conversation opens.
GameObject* BuildDialogueBox();

}  // namespace satchel

#pragma once
// The look of a shot: the trail the avatar draws and the spark where a shot lands.

#include "engine/core/Template.h"

namespace satchel {

/// Templates of the shot's effects, shared by the avatar and each map's effect pool.
namespace ShotEffects {

/// A thin yellow line that fades towards its end.
Template Trail();
/// A small glowing ball.
Template Impact();

}  // namespace ShotEffects

}  // namespace satchel

#pragma once
// The home safe box: four pages of one grid, beside the backpack.

namespace satchel {

class HomeSafeBoxManager;
class RectTransform;

/// Builds the safe box panel filling `area` (hidden until opened) with its grid, four page
/// buttons and a close button, and its manager.
HomeSafeBoxManager* BuildSafeBox(RectTransform* area);

}  // namespace satchel

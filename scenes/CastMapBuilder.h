#pragma once
// The characters on duty on the home base's world map.

namespace satchel {

class Image;
class RectTransform;

/// Makes the map picture inside `frame` a map that pans, zooms and glides (`MapController`),
/// puts the seven character buttons ("NPCButton1".."NPCButton7") on it and the schedule
/// manager that deals the day's cast onto them when the scene starts.
void AddCastToMap(RectTransform* frame, Image* picture);

}  // namespace satchel

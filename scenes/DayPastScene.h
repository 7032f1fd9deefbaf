#pragma once
// The calendar scene between two days.

namespace satchel {

/// Builds "DayPastScene": a wall calendar of a leap February (with March beside it), a marker
/// and a camera that glides from the day that ended to the new one, then returns.
void BuildDayPastScene();

}  // namespace satchel

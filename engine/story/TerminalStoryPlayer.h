#pragma once
// Plays a compiled story in a terminal: `satchel --play-story FILE.json`.

#include <iosfwd>
#include <string>

namespace satchel::story {

/// Plays the story at `jsonPath`: prints each line and its tags ("# tag"), the waiting choices
/// ("[i] text"), reads one choice index a line from `in` and echoes it ("> i"); ends with
/// "-- end" or, when input runs out at a choice, "-- stop". Returns 0 on success; a file that
/// cannot be read or run, or a bad choice index, prints one line to `err` and returns 1.
int PlayStoryInTerminal(const std::string& jsonPath, std::istream& in, std::ostream& out,
                        std::ostream& err);

}  // namespace satchel::story

#pragma once
// Input scripts: plain-text lists of key, pointer and touch commands that drive the game.

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputCommand.h"
#include "engine/io/Result.h"

namespace satchel {

/// A parsed input script (docs/input-script.md). One command a line, '#' starts a comment,
/// times in seconds of game time, positions in virtual-screen units.
class InputScript {
public:
    /// Reads a script (a leading byte-order mark is skipped). The first bad line fails it with
    /// one line naming `sourceName`, the line number and what is wrong.
    static Result<InputScript> Parse(std::string_view text, std::string_view sourceName);
    /// Reads a script file; fails as Parse does, or when the file cannot be read (a folder
    /// included).
    static Result<InputScript> Load(const std::string& path);

    /// The commands in file order.
    const std::vector<InputCommand>& commands() const { return commands_; }

private:
    std::vector<InputCommand> commands_;
};

}  // namespace satchel

#pragma once
// Input scripts: plain-text lists of key, pointer and touch commands that drive the game.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputCommand.h"

namespace satchel {

/// A parsed input script (docs/input-script.md). One command a line, '#' starts a comment,
/// times in seconds of game time, positions in virtual-screen units.
class InputScript {
public:
    /// Reads a script. On the first bad line the result is empty and `error` is one line
    /// naming `sourceName`, the line number and what is wrong.
    static std::optional<InputScript> Parse(std::string_view text, std::string_view sourceName,
                                            std::string& error);
    /// Reads a script file; fails as Parse does, or when the file cannot be read.
    static std::optional<InputScript> Load(const std::string& path, std::string& error);

    /// The commands in file order.
    const std::vector<InputCommand>& commands() const { return commands_; }

private:
    std::vector<InputCommand> commands_;
};

}  // namespace satchel

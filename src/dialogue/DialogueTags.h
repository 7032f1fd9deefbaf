#pragma once
// The tags of one line: who speaks, with which portrait, in which slot.

#include <optional>
#include <string>
#include <vector>

#include "src/dialogue/AllExpressions.h"

namespace satchel {

/// Who is speaking and where the portrait stands.
struct Speaker {
    /// Empty: no speaker.
    std::string name;
    /// The portrait's sprite, none when the speaker has no picture.
    std::optional<std::string> portrait;
    /// The portrait slot.
    int slot = 2;
};

/// What the tags of one line say, read over the speaker before it.
struct TagReading {
    Speaker speaker;
    /// A CHAR or clear tag was read.
    bool speakerSet = false;
    /// A POS tag was read.
    bool slotSet = false;
};

/// Reads the tag language of conversations: "clear", "CHAR:name[:expression]",
/// "CHAR:none", "POS:n". Unknown tags are ignored; later tags override earlier ones.
class DialogueTags {
public:
    /// The reading of `tags` starting from `current`; portraits are looked up in `portraits`.
    static TagReading Read(const std::vector<std::string>& tags, const Speaker& current,
                           const std::vector<AllExpressions>& portraits);
    /// The first portrait of `name` with exactly this expression, or none.
    static std::optional<std::string> FindPortrait(const std::vector<AllExpressions>& portraits,
                                                   const std::string& name,
                                                   const std::string& expression);

private:
    static void ReadFields(const std::vector<std::string>& fields, TagReading& reading,
                           const std::vector<AllExpressions>& portraits);
    static void ReadCharacter(const std::vector<std::string>& fields, TagReading& reading,
                              const std::vector<AllExpressions>& portraits);
};

}  // namespace satchel

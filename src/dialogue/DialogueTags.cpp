/*
 * Turns the tags of a line into a reading laid over the speaker before it. Read starts from a copy
 * of the current speaker, so whatever the tags leave out carries over, and the two flags tell the
 * caller which parts were really set. Tags with a colon are split into fields and sent on by their
 * first field.
 */
#include "src/dialogue/DialogueTags.h"

#include <charconv>

#include "engine/core/Log.h"
#include "src/dialogue/TextTrim.h"

namespace satchel {

namespace {

// Keeps empty fields and returns one field more than there are colons: "CHAR:Ann:" gives "CHAR",
// "Ann" and an empty field.
std::vector<std::string> SplitAtColons(const std::string& tag) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t colon = tag.find(':'); colon != std::string::npos;
         colon = tag.find(':', start)) {
        fields.push_back(tag.substr(start, colon - start));
        start = colon + 1;
    }
    fields.push_back(tag.substr(start));
    return fields;
}

// The slot stays as it was; speakerSet makes the caller take over the empty speaker.
void Clear(TagReading& reading) {
    reading.speaker.name.clear();
    reading.speaker.portrait.reset();
    reading.speakerSet = true;
}

}  // namespace

TagReading DialogueTags::Read(const std::vector<std::string>& tags, const Speaker& current,
                              const std::vector<AllExpressions>& portraits) {
    TagReading reading{current};
    for (const std::string& raw : tags) {
        std::string tag = TextTrim::Trim(raw);
        if (TextTrim::EqualsIgnoringCase(tag, "clear")) {
            Clear(reading);
        } else if (tag.find(':') != std::string::npos) {
            // The colon guarantees at least two fields, which the readers index without checking.
            ReadFields(SplitAtColons(tag), reading, portraits);
        }
    }
    return reading;
}

void DialogueTags::ReadFields(const std::vector<std::string>& fields, TagReading& reading,
                              const std::vector<AllExpressions>& portraits) {
    // Keywords must match in case, unlike "clear". Only the tag as a whole was trimmed, so spaces
    // next to a colon stay in the fields.
    if (fields[0] == "CHAR") {
        ReadCharacter(fields, reading, portraits);
    } else if (fields[0] == "POS") {
        // A slot that is no number is the story's authoring error; it is read as far as it goes.
        int slot = 0;
        // Reads leading digits and leaves slot at 0 if there are none: "POS:3a" gives 3, "POS:x"
        // gives 0.
        std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), slot);
        reading.speaker.slot = slot;
        reading.slotSet = true;
    }
}

void DialogueTags::ReadCharacter(const std::vector<std::string>& fields, TagReading& reading,
                                 const std::vector<AllExpressions>& portraits) {
    const std::string& name = fields[1];
    if (TextTrim::EqualsIgnoringCase(name, "null") || TextTrim::EqualsIgnoringCase(name, "none"))
        return Clear(reading);
    std::string expression = fields.size() > 2 ? fields[2] : "";
    if (!expression.empty()) Log::Info("表情: " + expression);
    reading.speaker.name = name;
    reading.speaker.portrait = FindPortrait(portraits, name, expression);
    if (!reading.speaker.portrait)
        Log::Warning("[InkManager] 警告：在配置列表中未找到角色 '" + name +
                     "' 的配置或对应表情。将显示名字但隐藏立绘。");
    reading.speakerSet = true;
}

std::optional<std::string> DialogueTags::FindPortrait(const std::vector<AllExpressions>& portraits,
                                                      const std::string& name,
                                                      const std::string& expression) {
    for (const AllExpressions& character : portraits) {
        // Goes on past an entry that lacks the expression, so one character may be spread over
        // several entries of the table.
        if (character.characterName != name) continue;
        for (const Expression& face : character.expressions) {
            if (face.expression == expression) return face.img;
        }
    }
    return std::nullopt;
}

}  // namespace satchel

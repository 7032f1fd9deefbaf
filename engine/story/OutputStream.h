#pragma once
// What the story has printed since the last Continue(): text, newlines, glue, tags and
// string captures, with the rules that decide which newlines and spaces survive.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace satchel::story {

/// The output of the line being built, and its whitespace rules.
class OutputStream {
public:
    /// One pushed piece of output.
    struct Item {
        enum class Kind : std::uint8_t { Text, Newline, Glue, BeginTag, EndTag, BeginString, Tag };
        Kind kind = Kind::Text;
        std::string text;
    };

    /// Appends text ("\n" is a newline). A newline is dropped after pending glue, at the start
    /// of a function that printed nothing yet, at the start of the output and after another
    /// newline. True when the text was visible (not only spaces), which cancels pending glue.
    bool PushText(const std::string& text, bool functionPrintedNothing);
    /// Appends glue: the newline before it, if any, goes, and the next one is dropped.
    void PushGlue();
    /// Opens a tag: output up to EndTag() is the tag's text.
    void BeginTag() { Push(Item::Kind::BeginTag); }
    /// Closes the open tag.
    void EndTag() { Push(Item::Kind::EndTag); }
    /// Appends a complete tag with that text as it stands.
    void PushTag(const std::string& text);
    /// Starts capturing output into a string value.
    void BeginString() {
        Push(Item::Kind::BeginString);
        ++openStrings;
    }
    /// Takes everything since the last BeginString() out of the output: its text, raw, and the
    /// tags inside it.
    void EndString(std::string& text, std::vector<std::string>& tags);
    /// True while a string capture is open.
    bool CapturingString() const { return openStrings > 0; }
    /// Removes trailing whitespace and newlines a returning function printed, none before `start`.
    void TrimFunctionOutput(std::size_t start);
    /// True when the output ends in a newline, looking back over spaces only.
    bool EndsInNewline() const;

    /// The text of the output, each line trimmed and its runs of spaces collapsed.
    std::string Text() const;
    /// The tags of the output, in order, each trimmed; empty ones are dropped.
    std::vector<std::string> Tags() const { return TagsFrom(0); }
    /// Counts every change, so a reader can tell that nothing changed since it last looked.
    std::uint64_t version() const { return changes; }
    /// Starts watching for removals: lowWater() is then the fewest pieces held since.
    void MarkLowWater() { lowestSize = items.size(); }
    /// The fewest pieces held since MarkLowWater(); below the size then means something was
    /// taken out (by glue or a function return), not only added.
    std::size_t lowWater() const { return lowestSize; }
    /// True when the pieces from `start` on add visible text, a newline or a tag.
    bool AddsContentFrom(std::size_t start) const;
    /// Number of pieces held.
    std::size_t size() const { return items.size(); }
    /// The pieces held, in order.
    const std::vector<Item>& pieces() const { return items; }
    /// Replaces the pieces (used when a saved state is loaded).
    void Restore(std::vector<Item> pieces, bool gluePending);
    /// True when glue waits for the next visible text.
    bool gluePending() const { return glueWaiting; }
    /// Forgets everything.
    void Clear();

    /// A line with its ends trimmed of spaces and tabs and inner runs collapsed to one space.
    static std::string CleanLine(const std::string& line);

private:
    void Push(Item::Kind kind, std::string text = {});
    bool HoldsAnyString() const;
    std::vector<std::string> TagsFrom(std::size_t start) const;
    void Shrunk() { lowestSize = std::min(lowestSize, items.size()); }

    std::vector<Item> items;
    bool glueWaiting = false;
    int openStrings = 0;
    std::uint64_t changes = 0;
    std::size_t lowestSize = 0;
};

}  // namespace satchel::story

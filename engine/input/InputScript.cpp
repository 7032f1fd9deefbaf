/*
 * Turns the text of an input script into a list of InputCommand values, or into a Failure naming
 * the source and line. Load reads a file and hands it to Parse, which cuts the text into lines,
 * strips comments and blanks, and passes what is left to ParseLine. That looks the first word up
 * in a table, whose row gives the argument form ReadArguments then checks. The first bad line ends
 * the parse, so a caller never gets part of a script.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/input/KeyNames.h"
#include "engine/io/Files.h"
#include "engine/io/PrintableText.h"

namespace satchel {

namespace {

using Kind = InputCommand::Kind;

// The argument shapes commands take.
enum class Form { Seconds, Count, KeyName, Point, Drag, Name, Touch, Scroll, File, Nothing };

// One row of the command table: `form` chooses how the arguments are read, and `usage` is quoted
// in the error when they do not fit.
struct CommandSyntax {
    std::string_view name;
    Kind kind;
    Form form;
    std::string_view usage;
};

// Names are matched exactly, so case matters. A new command with a known argument shape needs just
// a row here and its Kind; a new shape also needs a Form and a case in ReadArguments.
constexpr CommandSyntax kCommands[] = {
    {"wait", Kind::Wait, Form::Seconds, "wait S"},
    {"frames", Kind::Frames, Form::Count, "frames N"},
    {"key", Kind::Key, Form::KeyName, "key K"},
    {"down", Kind::Down, Form::KeyName, "down K"},
    {"up", Kind::Up, Form::KeyName, "up K"},
    {"tap", Kind::Tap, Form::Point, "tap X Y"},
    {"press", Kind::Press, Form::Point, "press X Y"},
    {"move", Kind::Move, Form::Point, "move X Y"},
    {"release", Kind::Release, Form::Point, "release X Y"},
    {"drag", Kind::Drag, Form::Drag, "drag X1 Y1 X2 Y2 S"},
    {"click", Kind::Click, Form::Name, "click NAME"},
    {"touch", Kind::Touch, Form::Touch, "touch I press|move|release X Y"},
    {"scroll", Kind::Scroll, Form::Scroll, "scroll DY"},
    {"screenshot", Kind::Screenshot, Form::File, "screenshot FILE"},
    {"quit", Kind::Quit, Form::Nothing, "quit"},
};

// '\r' counts as a blank so that lines ending in "\r\n" parse alike; '\n' is absent because Parse
// has already split on it.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The words are views into `s`, so the text behind it must outlive them.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsSpace(s[i])) ++i;
        size_t start = i;
        while (i < s.size() && !IsSpace(s[i])) ++i;
        // Trailing blanks leave `start` at the end of the text; without this test they would add
        // an empty word.
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

// The whole word must be the number: "12px" fails because reading stops at the 'p', and "2.5"
// fails as an int. A value too large for T is refused too, as is a leading '+', which from_chars
// does not take.
template <class T>
std::optional<T> NumberFrom(std::string_view word) {
    T value{};
    auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (problem != std::errc() || end != word.data() + word.size()) return std::nullopt;
    // from_chars reads "nan" and "inf"; no time, position or distance is either.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// Reads `words` as numbers into `out`; false when any is not one.
bool Numbers(const std::vector<std::string_view>& words, std::vector<float>& out) {
    for (std::string_view w : words) {
        auto value = NumberFrom<float>(w);
        if (!value) return false;
        // On a later bad word `out` keeps what was added so far, so callers use it only after
        // true.
        out.push_back(*value);
    }
    return true;
}

std::optional<InputCommand::TouchAction> TouchActionFrom(std::string_view word) {
    if (word == "press") return InputCommand::TouchAction::Press;
    if (word == "move") return InputCommand::TouchAction::Move;
    if (word == "release") return InputCommand::TouchAction::Release;
    return std::nullopt;
}

// Fills the arguments of `command` from the text after its name. False when they do not
// fit the form; `error` is set instead when the problem is more specific than the usage.
bool ReadArguments(Form form, std::string_view rest, InputCommand& command, std::string& error) {
    std::vector<std::string_view> words = Words(rest);
    std::vector<float> n;
    switch (form) {
        case Form::Seconds:
        case Form::Scroll:
            if (words.size() != 1 || !Numbers(words, n)) return false;
            command.amount = n[0];
            // A scroll may be negative but a time may not: "scroll -1" passes and "wait -1" fails.
            return form == Form::Scroll || n[0] >= 0.0f;
        case Form::Count: {
            auto count = words.size() == 1 ? NumberFrom<int>(words[0]) : std::nullopt;
            // Zero is accepted, so "frames 0" is a valid command.
            if (!count || *count < 0) return false;
            command.count = *count;
            return true;
        }
        case Form::KeyName: {
            if (rest.empty()) return false;
            // Takes the whole rest of the line rather than one word, so inner spaces reach the key
            // lookup.
            auto key = KeyNames::Parse(rest);
            if (!key) error = "unknown key '" + PrintableText::Of(rest) + "'";
            // The fallback key goes no further, since ParseLine discards the command when this
            // returns false.
            command.key = key.value_or(Key::A);
            return key.has_value();
        }
        case Form::Point:
            if (words.size() != 2 || !Numbers(words, n)) return false;
            command.position = {n[0], n[1]};
            return true;
        case Form::Drag:
            // The size test comes first, so n[4] exists when it is read. "drag 10 20 30 40 0.5"
            // starts at (10, 20), ends at (30, 40) and lasts 0.5 seconds.
            if (words.size() != 5 || !Numbers(words, n) || n[4] < 0.0f) return false;
            command.position = {n[0], n[1]};
            command.target = {n[2], n[3]};
            command.amount = n[4];
            return true;
        case Form::Touch: {
            if (words.size() != 4) return false;
            auto finger = NumberFrom<int>(words[0]);
            auto action = TouchActionFrom(words[1]);
            // Only the last two words go into `n`, so "touch 1 move 30 40" gives finger 1 and
            // position (30, 40) from n[0] and n[1].
            if (!finger || *finger < 0 || !action || !Numbers({words[2], words[3]}, n))
                return false;
            command.count = *finger;
            command.touchAction = *action;
            command.position = {n[0], n[1]};
            return true;
        }
        case Form::Name:
        case Form::File:
            // The text is kept whole, inner spaces included: "click Play Button" looks for "Play
            // Button". It cannot hold a '#', because Parse cuts the line there first.
            command.text = std::string(rest);
            return !rest.empty();
        case Form::Nothing:
            return words.empty();
    }
    return false;
}

// Reads one non-empty line; an empty result with `error` set when it is bad.
std::optional<InputCommand> ParseLine(std::string_view line, int number, std::string& error) {
    // The line arrives trimmed and not empty, so the name has at least one character.
    size_t nameEnd = 0;
    while (nameEnd < line.size() && !IsSpace(line[nameEnd])) ++nameEnd;
    std::string_view name = line.substr(0, nameEnd);
    std::string_view rest = Trim(line.substr(nameEnd));
    for (const CommandSyntax& syntax : kCommands) {
        if (syntax.name != name) continue;
        InputCommand command;
        command.kind = syntax.kind;
        command.line = number;
        if (ReadArguments(syntax.form, rest, command, error)) return command;
        // A message already set by ReadArguments, such as the unknown key, is kept in place of the
        // usage.
        if (error.empty())
            error = "expected '" + std::string(syntax.usage) + "', got '" +
                    PrintableText::Of(line) + "'";
        return std::nullopt;
    }
    error = "unknown command '" + PrintableText::Of(name) + "'";
    return std::nullopt;
}

}  // namespace

Result<InputScript> InputScript::Parse(std::string_view text, std::string_view sourceName) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, these bytes would become part of the first command's name, which would then
    // match no row.
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    InputScript script;
    int number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline leaves `text` empty, which ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the file.
        ++number;
        // With no '#' find gives npos and substr keeps the whole line.
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        std::string why;
        auto command = ParseLine(line, number, why);
        if (!command) {
            return Failure{std::string(sourceName) + " line " + std::to_string(number) + ": " +
                           why};
        }
        script.commands_.push_back(std::move(*command));
    }
    // Text with no commands at all is a valid, empty script.
    return script;
}

Result<InputScript> InputScript::Load(const std::string& path) {
    Result<std::string> text = Files::ReadAll(path);
    if (!text.Ok()) return Failure{"input script " + text.Error()};
    // The path doubles as the source name, so parse errors begin with it.
    return Parse(text.Value(), path);
}

}  // namespace satchel

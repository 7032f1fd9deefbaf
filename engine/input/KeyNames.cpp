/*
 * Keeps one table of key names, indexed by the value of Key, and uses it for both directions: Name
 * reads an entry directly, while Parse searches the table for a match.
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <string>

namespace satchel {

namespace {

using NameTable = std::array<std::string, kKeyCount>;

// The loops depend on letters, digits, keypad digits and function keys each being consecutive in
// Key. A key added there without an entry here would keep an empty name, which Parse would match
// to empty text.
NameTable BuildNames() {
    NameTable names;
    auto at = [&names](Key key) -> std::string& { return names[static_cast<int>(key)]; };
    // The i-th key of a run of keys that follow each other in the enumeration.
    auto nth = [](Key first, int i) { return static_cast<Key>(static_cast<int>(first) + i); };
    for (int i = 0; i < 26; ++i) at(nth(Key::A, i)) = std::string(1, static_cast<char>('A' + i));
    for (int i = 0; i < 10; ++i) {
        at(nth(Key::Digit0, i)) = std::to_string(i);
        at(nth(Key::Keypad0, i)) = "Keypad " + std::to_string(i);
    }
    // Function keys count from 1, so i = 0 gives F1 and i = 11 gives F12.
    for (int i = 0; i < 12; ++i)
        at(nth(Key::F1, i)) = std::string("F").append(std::to_string(i + 1));
    at(Key::Return) = "Return";
    at(Key::KeypadEnter) = "Keypad Enter";
    at(Key::Backspace) = "Backspace";
    at(Key::Escape) = "Escape";
    at(Key::Space) = "Space";
    at(Key::Tab) = "Tab";
    at(Key::Up) = "Up";
    at(Key::Down) = "Down";
    at(Key::Left) = "Left";
    at(Key::Right) = "Right";
    return names;
}

// Built on first use and kept until the program ends, so the views returned by Name stay valid.
const NameTable& Names() {
    static const NameTable names = BuildNames();
    return names;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Only ASCII letters are folded, whatever the locale.
        auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<Key> KeyNames::Parse(std::string_view name) {
    const NameTable& names = Names();
    for (int i = 0; i < kKeyCount; ++i) {
        if (SameIgnoringCase(names[i], name)) return static_cast<Key>(i);
    }
    return std::nullopt;
}

std::string_view KeyNames::Name(Key key) {
    return Names()[static_cast<int>(key)];
}

}  // namespace satchel

/*
 * Pins the text form of keys from three sides: picked names in mixed case must parse, each key
 * must parse back from its own name, and near misses must give no key.
 */
#include <gtest/gtest.h>

#include "engine/input/KeyNames.h"

namespace satchel {
namespace {

TEST(KeyNamesTest, ReadsSdlNamesIgnoringCase) {
    struct Case {
        const char* name;
        Key key;
    };
    const Case cases[] = {
        {"W", Key::W},
        {"w", Key::W},
        {"Return", Key::Return},
        {"Keypad Enter", Key::KeypadEnter},
        {"keypad enter", Key::KeypadEnter},
        {"Backspace", Key::Backspace},
        {"Escape", Key::Escape},
        {"F11", Key::F11},
        {"0", Key::Digit0},
        {"9", Key::Digit9},
        {"Keypad 0", Key::Keypad0},
        {"Keypad 9", Key::Keypad9},
        {"Space", Key::Space},
        {"Left", Key::Left},
        {"R", Key::R},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyNames::Parse(c.name), c.key) << c.name;
    }
}

TEST(KeyNamesTest, EveryKeyReadsBackFromItsName) {
    // The cast relies on Key values running from 0 to kKeyCount - 1 without gaps.
    for (int i = 0; i < kKeyCount; ++i) {
        Key key = static_cast<Key>(i);
        EXPECT_EQ(KeyNames::Parse(KeyNames::Name(key)), key) << KeyNames::Name(key);
    }
}

TEST(KeyNamesTest, UnknownNamesAreRefused) {
    // "Enter" is no alias of Return, and the doubled space in "Keypad  0" is not collapsed.
    for (const char* name : {"", "Enter", "Keypad10", "F13", "WW", "Keypad  0"}) {
        EXPECT_FALSE(KeyNames::Parse(name).has_value()) << name;
    }
}

}  // namespace
}  // namespace satchel

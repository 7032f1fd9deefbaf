#pragma once
// The keys the game reads, named as SDL names them (see KeyNames).

namespace satchel {

/// A key of the keyboard: letters, the main-row digits, the keypad digits and Enter, the
/// editing and navigation keys the game binds, and the function keys.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    Return, KeypadEnter, Backspace, Escape, Space, Tab,
    Up, Down, Left, Right,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

/// How many keys there are.
inline constexpr int kKeyCount = static_cast<int>(Key::F12) + 1;

}  // namespace satchel

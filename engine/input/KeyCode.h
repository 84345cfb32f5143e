// The keys the engine reports, by what they mean rather than by keyboard layout position.
// Escape is also the back key: Android's back button arrives as it. Menu is the device's menu
// or settings button (the context-menu key on a desktop keyboard).
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
    None,
    Escape,
    Menu,
    Return,
    Space,
    Tab,
    Backspace,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftControl,
    RightControl,
    LeftShift,
    RightShift,
    LeftAlt,
    RightAlt,
    KeypadPlus,
    KeypadMinus,
    BackQuote,
    LeftBracket,
    RightBracket,
    Slash,
    Minus,
    Equals,
    Comma,
    Period,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count  // not a key: the number of codes
};

constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// "Escape", "KeypadPlus", "A", "Alpha1"...: the enumerator's own name.
std::string_view KeyCodeName(KeyCode key);
// The code with that name, matched without regard to case; nothing for an unknown name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine

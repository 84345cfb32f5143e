/*
 * Converts between key codes and their names through one table indexed by the enumerator's value.
 * Both directions depend on kNames having the same order as KeyCode, so a key added to one must be
 * added at the same place in the other.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// In the order of the enumerators.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None", "Escape", "Menu", "Return", "Space", "Tab", "Backspace", "Delete", "UpArrow", "DownArrow",
    "LeftArrow", "RightArrow", "LeftControl", "RightControl", "LeftShift", "RightShift", "LeftAlt", "RightAlt",
    "KeypadPlus", "KeypadMinus", "BackQuote", "LeftBracket", "RightBracket", "Slash", "Minus", "Equals", "Comma",
    "Period", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The cast matters because std::tolower is undefined for negative char values other than
        // EOF.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    const int i = static_cast<int>(key);
    // Count and values outside the enum read as "None".
    return i >= 0 && i < kKeyCodeCount ? kNames[i] : "None";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // Starts at 1 so that the text "None" gives no key.
    for (int i = 1; i < kKeyCodeCount; ++i) {
        if (SameIgnoringCase(kNames[i], name)) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

}  // namespace engine

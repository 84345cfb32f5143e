// The text form of a value in a developer-log line: numbers in their shortest exact form,
// text as it is, true/false, engine objects by their description, vectors and colours in
// brackets; an absent value (null pointer, empty optional) reads "null".
#pragma once

#include <charconv>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

namespace lib {

inline constexpr std::string_view kAbsentText = "null";

inline std::string LogText(std::string_view text) { return std::string(text); }
inline std::string LogText(const std::string& text) { return text; }
inline std::string LogText(const char* text) { return text ? std::string(text) : std::string(kAbsentText); }
inline std::string LogText(std::nullptr_t) { return std::string(kAbsentText); }
inline std::string LogText(bool value) { return value ? "true" : "false"; }
inline std::string LogText(char value) { return std::string(1, value); }

template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
std::string LogText(T value) {
    return std::to_string(value);
}

template <std::floating_point T>
std::string LogText(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// "prefix(a, b, ...)" of the components. Appended piece by piece: GCC 12 at -O3 misreads
// "literal" + std::string as an overlapping copy (-Wrestrict).
inline std::string Components(std::string_view prefix, std::initializer_list<float> components) {
    std::string text(prefix);
    text += '(';
    const char* separator = "";
    for (float component : components) {
        text += separator;
        text += LogText(component);
        separator = ", ";
    }
    text += ')';
    return text;
}

inline std::string LogText(engine::Vector2 v) { return Components("", {v.x, v.y}); }
inline std::string LogText(engine::Vector3 v) { return Components("", {v.x, v.y, v.z}); }
inline std::string LogText(const engine::Color& c) { return Components("RGBA", {c.r, c.g, c.b, c.a}); }

template <class T>
    requires std::is_base_of_v<engine::Object, T>
std::string LogText(const T* object) {
    return object ? object->Description() : std::string(kAbsentText);
}

template <class T>
std::string LogText(const std::optional<T>& value) {
    return value ? LogText(*value) : std::string(kAbsentText);
}

// Anything else that can be written to a stream.
template <class T>
    requires(!std::is_arithmetic_v<T> && !std::is_pointer_v<T> && !std::is_convertible_v<const T&, std::string_view> &&
             requires(std::ostream& out, const T& v) { out << v; })
std::string LogText(const T& value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace lib

/*
 * Builds colours from hex text, 8-bit channels or random draws, and paints an object's renderers.
 * Each shorter overload forwards to a fuller one, and hex text is read pair by pair, with any
 * failure giving red.
 */
#include "lib/platform/colour/Colours.h"

#include <charconv>

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/platform/maths/Maths.h"

namespace lib {

namespace {
constexpr float kChannelMax = 255.0f;
constexpr std::size_t kHexDigits = 6;

// Needs at least two characters in digits. "80" reads as 128 and gives about 0.502.
bool ReadHexPair(std::string_view digits, float& channel) {
    unsigned value = 0;  // unsigned: a sign is not a hex digit
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + 2, value, 16);
    // from_chars stops quietly at the first character that is no hex digit, so "8G" would pass as
    // 8 without the check on end.
    if (error != std::errc{} || end != digits.data() + 2) return false;
    channel = static_cast<float>(value) / kChannelMax;
    return true;
}
}  // namespace

engine::Color Colours::fromHex(std::string_view hex) {
    // Only longer text can carry a prefix: "0xFF80" already has six characters, keeps its "0x" and
    // fails as a hex pair, giving red.
    if (hex.size() > kHexDigits) {
        if (hex.starts_with("0x")) hex.remove_prefix(2);
        if (hex.starts_with("#")) hex.remove_prefix(1);
    }
    engine::Color colour;
    if (hex.size() != kHexDigits || !ReadHexPair(hex.substr(0, 2), colour.r) || !ReadHexPair(hex.substr(2, 2), colour.g) ||
        !ReadHexPair(hex.substr(4, 2), colour.b)) {
        return engine::Color::Red();
    }
    return colour;
}

engine::Color Colours::fromRGB(int r, int g, int b) { return fromRGBA(r, g, b, 255); }

engine::Color Colours::fromRGBA(int r, int g, int b, int a) {
    // Dividing by a float avoids integer division. Nothing is clamped, so 510 gives 2.0.
    return {r / kChannelMax, g / kChannelMax, b / kChannelMax, a / kChannelMax};
}

engine::Color Colours::RandomNoAlpha() { return RandomNoAlpha(0.0f, 1.0f); }

engine::Color Colours::RandomNoAlpha(float min, float max) {
    const float r = Maths::RandomFloat(min, max);
    const float g = Maths::RandomFloat(min, max);
    const float b = Maths::RandomFloat(min, max);
    return {r, g, b, 1.0f};
}

engine::Color Colours::RandomWithAlpha() { return RandomWithAlpha(0.0f, 1.0f); }

engine::Color Colours::RandomWithAlpha(float min, float max) {
    const float r = Maths::RandomFloat(min, max);
    const float g = Maths::RandomFloat(min, max);
    const float b = Maths::RandomFloat(min, max);
    const float a = Maths::RandomFloat(min, max);
    return {r, g, b, a};
}

// Overwrites the whole colour, alpha included, on each renderer found; a null item is logged and
// nothing is painted.
void Colours::change(engine::GameObject* item, engine::Color colour) {
    if (item == nullptr) {
        DevLog::Log("Colours.change: Missing item");
        return;
    }
    for (engine::Renderer* renderer : item->GetComponentsInChildren<engine::Renderer>()) {
        renderer->material().color = colour;
    }
}

}  // namespace lib

// A sprite's settings file ("NAME.sprite.json" beside the picture NAME.png).
#include <cstdint>
#include <vector>

#include "FuzzTarget.h"
#include "FuzzEngine.h"
#include "engine/image/PngCodec.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace {
constexpr int kPictureSide = 4;  // pixels

// The picture is the same for every input, so one write serves the whole process; Clear unloads
// resources but leaves the written files in place.
void WritePicture() {
    static bool written = false;
    if (written) return;
    const engine::Image image(kPictureSide, kPictureSide, engine::PixelFormat::RGBA32);
    const std::vector<std::uint8_t> png = engine::PngCodec::Encode(image);
    woolfuzz::FuzzEngine::WriteResource("Fuzz/Sprite.png", {reinterpret_cast<const char*>(png.data()), png.size()});
    written = true;
}
}  // namespace

WOOL_FUZZ_TARGET(sprite) {
    woolfuzz::FuzzEngine::Get();
    // The picture is written ahead of the load below, and only the settings file changes from
    // input to input.
    WritePicture();
    woolfuzz::FuzzEngine::WriteResource("Fuzz/Sprite.sprite.json", woolfuzz::Text(data, size));
    if (auto sprite = engine::Resources::Load<engine::Sprite>("Fuzz/Sprite", /*quiet=*/true)) sprite->uvRect();
    woolfuzz::FuzzEngine::Clear();
}

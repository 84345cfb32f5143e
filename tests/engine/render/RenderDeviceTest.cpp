#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <iostream>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of live heap bytes (its runtime provides it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <SDL2/SDL.h>

#include "RenderTestScene.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace wooltest {
namespace {

// The process's memory in use, in bytes: the resident memory as the system counts it, or,
// under the address sanitizer (which keeps freed memory aside for a while, so that resident
// memory climbs for a long time), the bytes its allocator holds for live allocations.
long MemoryInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
#endif
}

class RenderDeviceTest : public RenderTest {
protected:
    // The memory in use once the renderer has caught up: reading the screen back waits for the
    // frame still in flight, so the measure does not depend on how busy the machine is.
    static long SettledMemoryInUse() {
        Capture();
        return MemoryInUse();
    }
};

// Every frame is carried out by the renderer, headless too: frames of dozens of
// overlapping sprites leave the process's memory where it was after the first frames.
// Queued, never executed drawing grew by megabytes every few frames.
TEST_F(RenderDeviceTest, HeadlessFramesKeepMemoryFlat) {
    MakeCamera();
    constexpr int kSprites = 80;
    for (int i = 0; i < kSprites; ++i) {
        MakeSprite("Sprite", {static_cast<float>(i % 8) * 0.5f - 2.0f, static_cast<float>(i / 8) * 0.5f - 4.0f, 0},
                   1.5f, engine::Color(1, 1, 1, 0.5f));
    }
    constexpr int kWarmUpFrames = 200;
    constexpr int kMeasuredFrames = 1800;
    Step();
    engine::RenderDevice::Current()->SkipUnchangedFrames(false);  // the same picture, drawn every frame
    constexpr long kAllowedGrowth = 20L << 20;  // bytes: room for allocator and driver caches (about 10 MB)
    Step(kWarmUpFrames);
    const long before = SettledMemoryInUse();
    Step(kMeasuredFrames);
    const long after = SettledMemoryInUse();
    engine::RenderDevice::Current()->SkipUnchangedFrames(true);
    std::cout << "memory in use " << (before >> 20) << " MB after " << kWarmUpFrames << " frames, "
              << (after >> 20) << " MB after " << kWarmUpFrames + kMeasuredFrames << "\n";
    EXPECT_LT(after - before, kAllowedGrowth) << "memory in use went from " << (before >> 20) << " MB to "
                                              << (after >> 20) << " MB";
}

// A screen of the window's size is drawn straight into the window; one of another size, or
// one that must stay readable after it is shown, offscreen and scaled in. Each reads back
// the frame it drew, also after it was shown.
TEST_F(RenderDeviceTest, TheScreenIsTheWindowWhenItFitsAndOffscreenOtherwise) {
    MakeCamera("Camera", engine::Color(0, 0, 1, 1));
    MakeSprite("Sprite", {0, 0, 0}, 2.0f, engine::Color(1, 0, 0, 1));
    Step();
    int windowWidth = 0, windowHeight = 0;
    SDL_GL_GetDrawableSize(engine::Display::Current()->window(), &windowWidth, &windowHeight);
    auto* render = engine::RenderSystem::Current();
    struct Case {
        const char* name;
        int width, height;
        bool keepShown, intoWindow;
    };
    const Case cases[] = {{"the window's size", windowWidth, windowHeight, false, true},
                          {"another size", windowWidth / 2 + 3, windowHeight / 3 + 1, false, false},
                          {"the window's size, kept", windowWidth, windowHeight, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetSize(c.width, c.height);
        if (c.keepShown) render->KeepShownScreen();
        Step();  // the device takes the choice up at the next frame
        std::vector<engine::DeviceCommand> kept;
        engine::RenderDevice::Current()->KeepCommands(&kept);
        Step();
        engine::RenderDevice::Current()->KeepCommands(nullptr);
        ASSERT_FALSE(kept.empty());
        ASSERT_EQ(kept.front().kind, engine::DeviceCommand::Kind::Target);
        EXPECT_EQ(kept.front().texture == nullptr, c.intoWindow);
        engine::Texture screen(c.width, c.height);
        screen.ReadPixels({0, 0, static_cast<float>(c.width), static_cast<float>(c.height)}, 0, 0);
        EXPECT_EQ(screen.GetPixel32(c.width / 2, c.height / 2), kRed);
        EXPECT_EQ(screen.GetPixel32(1, 1), kBlue);
        EXPECT_EQ(screen.GetPixel32(c.width - 2, c.height - 2), kBlue);
    }
}

// A frame that would look as the one shown last is neither drawn nor shown, and the screen
// still holds its picture; each kind of change shows the next frame, and the frame after it
// rests again. With skipping off every frame is shown.
TEST_F(RenderDeviceTest, AFrameLikeTheLastShownIsNeitherDrawnNorShown) {
    MakeCamera("Camera", engine::Color(0, 0, 1, 1));
    engine::SpriteRenderer* sprite = MakeSprite("Sprite", {0, 0, 0}, 2.0f, engine::Color(1, 0, 0, 1));
    Step(2);
    engine::RenderDevice* device = engine::RenderDevice::Current();
    auto* render = engine::RenderSystem::Current();
    const long long shown = device->framesShown();
    Step();
    EXPECT_FALSE(render->frameShown());
    EXPECT_EQ(device->framesShown(), shown);
    EXPECT_EQ(At(Capture(), 0, 0), kRed) << "the screen keeps the picture of a frame at rest";

    struct Case {
        const char* name;
        std::function<void()> change;
        engine::Color32 centre;  // afterwards
    };
    const Case cases[] = {
        {"a sprite moved", [&] { sprite->transform()->SetPosition({3, 0, 0}); }, kBlue},
        {"a sprite came back", [&] { sprite->transform()->SetPosition({0, 0, 0}); }, kRed},
        {"a texture's pixels changed",
         [&] {
             auto texture = sprite->sprite->texture;
             texture->SetPixels(std::vector<engine::Color>(64, engine::Color(0, 1, 0, 1)));
             texture->Apply();
         },
         kGreen},
        {"the window may have lost its pixels", [&] { device->Invalidate(); }, kGreen},
        {"the screen's size changed", [&] { engine::Screen::SetSize(kWidth, kHeight + 2); }, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long long before = device->framesShown();
        c.change();
        Step();
        EXPECT_TRUE(render->frameShown());
        EXPECT_EQ(device->framesShown(), before + 1);
        EXPECT_EQ(At(Capture(), 0, 0), c.centre);
        Step();
        EXPECT_FALSE(render->frameShown()) << "at rest again";
    }
    device->SkipUnchangedFrames(false);
    const long long before = device->framesShown();
    Step(3);
    device->SkipUnchangedFrames(true);
    EXPECT_EQ(device->framesShown(), before + 3);
}

// A screen drawn at a share of its pixels (a slow machine's quality) is drawn offscreen and
// scaled up: read back it has its full size and the same picture but for the sprite's edges.
TEST_F(RenderDeviceTest, AScreenDrawnSmallerReadsBackAtItsFullSize) {
    MakeCamera("Camera", engine::Color(0, 0, 1, 1));
    MakeSprite("Sprite", {0, 0, 0}, 2.0f, engine::Color(1, 0, 0, 1));
    const engine::Texture full = Frame();
    auto* render = engine::RenderSystem::Current();
    for (float scale : {0.5f, 0.75f}) {
        SCOPED_TRACE(scale);
        render->SetQuality({scale, 1.0f});
        std::vector<engine::DeviceCommand> kept;
        engine::RenderDevice::Current()->KeepCommands(&kept);
        const engine::Texture small = Frame();
        engine::RenderDevice::Current()->KeepCommands(nullptr);
        EXPECT_FLOAT_EQ(engine::RenderDevice::Current()->resolutionScale(), scale);
        ASSERT_FALSE(kept.empty());
        EXPECT_NE(kept.front().texture, nullptr) << "a screen drawn smaller is never the window";
        int differing = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) differing += small.GetPixel32(x, y) != full.GetPixel32(x, y);
        }
        // The sprite's square is 40 pixels a side: its edges are 160 pixels long.
        EXPECT_LE(differing, 160 * 3) << "only the sprite's edges may move";
        EXPECT_EQ(At(small, 0, 0), kRed);
        EXPECT_EQ(small.GetPixel32(1, 1), kBlue);
        EXPECT_EQ(small.GetPixel32(kWidth - 2, kHeight - 2), kBlue);
    }
    render->SetQuality({});
    Step();
    EXPECT_FLOAT_EQ(engine::RenderDevice::Current()->resolutionScale(), 1.0f);
}

// Draws one textured triangle pair (or untextured, without a texture) over a coloured
// screen and reads the screen back.
class DeviceDrawTest : public RenderTest, public testing::WithParamInterface<bool> {
protected:
    // One texture for the whole test, so that what a draw leaves set on it carries over.
    engine::GpuTexture* Gradient() {
        if (gradient_) return gradient_->UploadedCopy();
        gradient_ = std::make_shared<engine::Texture>(16, 16);
        std::vector<engine::Color32> pixels;
        for (int i = 0; i < 16 * 16; ++i) {
            pixels.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                              static_cast<std::uint8_t>(i * 7), 255});
        }
        gradient_->SetPixels32(pixels);
        gradient_->Apply();
        return gradient_->UploadedCopy();
    }

    engine::Texture Drawn(engine::BlendMode blend, std::uint8_t alpha = 255) {
        engine::RenderDevice* device = engine::RenderDevice::Acquire();
        EXPECT_TRUE(device && device->BindTarget(nullptr));
        device->SetViewport(0, 0, kWidth, kHeight);
        device->Clear(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
        const std::vector<engine::Vertex2D> vertices = {{7.3f, 11.6f, 250, 200, 150, alpha, 0, 0},
                                                        {93.1f, 20.2f, 250, 200, 150, alpha, 1, 0},
                                                        {88.4f, 187.9f, 250, 200, 150, alpha, 1, 1},
                                                        {12.7f, 170.5f, 250, 200, 150, alpha, 0, 1}};
        const std::vector<int> indices = {0, 1, 2, 0, 2, 3};
        device->Draw(GetParam() ? Gradient() : nullptr, vertices, indices, blend);
        return Capture();
    }

    static void ExpectSamePixels(const engine::Texture& a, const engine::Texture& b) {
        const auto pa = a.GetPixels32(), pb = b.GetPixels32();
        ASSERT_EQ(pa.size(), pb.size());
        int differing = 0;
        for (std::size_t i = 0; i < pa.size(); ++i) differing += pa[i] == pb[i] ? 0 : 1;
        EXPECT_EQ(differing, 0);
    }

    std::shared_ptr<engine::Texture> gradient_;
};

// Written without blending, a fully opaque drawing leaves the very pixels a blended one
// leaves, and is counted apart from the blended pixels.
// The areas worked out later from the kept commands are those counted as they were drawn.
TEST_P(DeviceDrawTest, AnOpaqueDrawWritesWhatABlendedDrawOfFullAlphaWrites) {
    std::vector<engine::DeviceCommand> kept;
    engine::RenderDevice::Acquire()->KeepCommands(&kept);
    engine::RenderDevice::Acquire()->CountPixels(true);
    engine::RenderDevice::Acquire()->ResetCounts();
    const engine::Texture blended = Drawn(engine::BlendMode::Blend);
    const engine::DrawCounts afterBlended = engine::RenderDevice::Current()->counts();
    const engine::Texture opaque = Drawn(engine::BlendMode::Opaque);
    const engine::DrawCounts afterOpaque = engine::RenderDevice::Current()->counts();
    engine::RenderDevice::Current()->KeepCommands(nullptr);
    engine::DrawCounts fromKept;
    engine::RenderDevice::AddPixelsOf(kept, fromKept);
    EXPECT_DOUBLE_EQ(fromKept.pixelsBlended, afterOpaque.pixelsBlended);
    EXPECT_DOUBLE_EQ(fromKept.pixelsOpaque, afterOpaque.pixelsOpaque);
    ExpectSamePixels(blended, opaque);
    EXPECT_NE(At(blended, 0, 0), At(Drawn(engine::BlendMode::Blend, 0), 0, 0)) << "the drawing covers the middle";
    EXPECT_GT(afterBlended.pixelsBlended, 10000.0);
    EXPECT_EQ(afterBlended.pixelsOpaque, 0.0);
    EXPECT_EQ(afterOpaque.pixelsBlended, afterBlended.pixelsBlended);
    EXPECT_DOUBLE_EQ(afterOpaque.pixelsOpaque, afterBlended.pixelsBlended);
}

// An opaque draw leaves blending on for what comes next: a half-transparent drawing after it
// still mixes with what lies beneath.
TEST_P(DeviceDrawTest, DrawingBlendsAgainAfterAnOpaqueDraw) {
    const engine::Color32 beneath = At(Drawn(engine::BlendMode::Blend, 0), 0, 0);
    const engine::Color32 full = At(Drawn(engine::BlendMode::Blend), 0, 0);
    Drawn(engine::BlendMode::Opaque);
    const engine::Color32 half = At(Drawn(engine::BlendMode::Blend, 128), 0, 0);
    EXPECT_NEAR(half.r, (beneath.r + full.r) / 2, 2);
    EXPECT_NEAR(half.g, (beneath.g + full.g) / 2, 2);
    EXPECT_NEAR(half.b, (beneath.b + full.b) / 2, 2);
}

INSTANTIATE_TEST_SUITE_P(TexturedOrNot, DeviceDrawTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Textured" : "Untextured"; });

}  // namespace
}  // namespace wooltest

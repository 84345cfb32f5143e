// Draws the frame shown last again through OpenGL and through the processor's compositor,
// reads the screen back after each, and says how far the two pictures are apart. The engine
// must have opened its device on the compositor's path (RenderDevice::ChoosePath), so that
// textures keep their pixels for it; the frame must draw into the screen only.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/application/Application.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace wooltest {

struct PathDifference {
    int pixels = 0;
    int largest = 0;     // the largest difference of a channel, 0..255
    int over = 0;        // pixels with a channel further apart than the tolerance
    double mean = 0.0;   // the mean of every channel's difference
};

// Pictures are the same within this: no channel of more than kOverShare of the pixels more
// than kTolerance levels apart (those lie along edges, where the two rasterisers may give a
// pixel whose centre is a hair from the edge to different triangles), and on average less
// than kMeanLevels apart.
inline constexpr int kPathTolerance = 8;
inline constexpr double kPathOverShare = 0.005;
inline constexpr double kPathMeanLevels = 0.5;

inline engine::Texture DrawAgain(const std::vector<engine::DeviceCommand>& commands, bool software) {
    engine::RenderDevice* device = engine::RenderDevice::Current();
    device->UseSoftware(software);
    for (const engine::DeviceCommand& c : commands) {
        switch (c.kind) {
            case engine::DeviceCommand::Kind::Target: device->BindTarget(nullptr); break;
            case engine::DeviceCommand::Kind::Viewport:
                device->SetViewport(c.x, device->targetHeight() - c.y - c.height, c.width, c.height);
                break;
            case engine::DeviceCommand::Kind::Clear: device->Clear(c.color); break;
            case engine::DeviceCommand::Kind::Draw: device->Draw(c.texture, c.vertices, c.indices, c.blend); break;
        }
    }
    const int width = engine::Screen::width(), height = engine::Screen::height();
    engine::Texture shot(width, height);
    shot.ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    device->Present();
    return shot;
}

inline PathDifference CompareShownFrameOnBothPaths() {
    engine::RenderDevice* device = engine::RenderDevice::Current();
    PathDifference difference;
    if (!device) {
        ADD_FAILURE() << "no render device";
        return difference;
    }
    const bool wasSoftware = device->software();
    std::vector<engine::DeviceCommand> commands;
    device->TakeShownCommands(commands);
    for (const engine::DeviceCommand& c : commands) {
        if (c.kind == engine::DeviceCommand::Kind::Target && c.width != engine::Screen::width()) {
            ADD_FAILURE() << "the frame draws into a render texture";
            return difference;
        }
    }
    const engine::Texture gl = DrawAgain(commands, false);
    const engine::Texture soft = DrawAgain(commands, true);
    device->UseSoftware(wasSoftware);
    if (!device->software()) ADD_FAILURE() << "the device did not open on the processor's path";
    const std::vector<engine::Color32> a = gl.GetPixels32(), b = soft.GetPixels32();
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int d = std::max({std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b),
                                std::abs(a[i].a - b[i].a)});
        sum += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) +
               std::abs(a[i].a - b[i].a);
        difference.largest = std::max(difference.largest, d);
        difference.over += d > kPathTolerance ? 1 : 0;
    }
    difference.pixels = static_cast<int>(a.size());
    difference.mean = a.empty() ? 0.0 : sum / (4.0 * static_cast<double>(a.size()));
    return difference;
}

// Expects the frame shown last to look the same on both paths.
inline void ExpectSameOnBothPaths(const char* what) {
    const PathDifference d = CompareShownFrameOnBothPaths();
    EXPECT_GT(d.pixels, 0) << what;
    EXPECT_LE(d.over, static_cast<int>(kPathOverShare * d.pixels))
        << what << ": " << d.over << " of " << d.pixels << " pixels more than " << kPathTolerance
        << " levels apart (largest " << d.largest << ")";
    EXPECT_LT(d.mean, kPathMeanLevels) << what;
    std::printf("%s: both paths: mean %.3f levels, %d pixels over %d, largest %d\n", what, d.mean, d.over,
                kPathTolerance, d.largest);
}

}  // namespace wooltest

// Draws a frame's recorded commands on the processor, for machines whose OpenGL is itself a
// software rasteriser: there a general-purpose GL pipeline costs many times what blending the
// frame's pixels does. Pictures are RGBA bytes in memory, rows top first as the targets count
// (for a texture: row 0 is texture coordinate v = 0). Triangles are filled where a pixel's
// centre lies inside them (a pixel on an edge shared by two triangles goes to one of them),
// with colours and texture coordinates interpolated across them, the texture sampled at the
// pixel's centre (nearest, or bilinear with its edges clamped) and tinted by the colour, then
// blended (colour = source * alpha + target * (1 - alpha); alpha = source + target * (1 -
// source alpha)) or written as it is, as OpenGL does for the same commands.
// The target is split into bands of rows shared between two threads (one when the machine has
// one core); each thread walks every command and draws only its own rows, so nothing is
// shared while they draw. A change of target waits for both, since a later draw may read it.
// A large textured quad drawn the same way two frames running (a backdrop: the same texture
// pixels, corners, target and viewport) keeps its sampled, tinted pixels: from then on it is
// drawn by copying or blending them, as a plain loop would, until it changes or a frame goes
// without it. The picture is the same to the bit as drawing it afresh.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

class SoftCompositor {
public:
    SoftCompositor();
    ~SoftCompositor();
    SoftCompositor(const SoftCompositor&) = delete;
    SoftCompositor& operator=(const SoftCompositor&) = delete;

    // Carries out `commands`. A target command naming null or `screenTexture` draws into
    // `screen`, whose vertices and viewports are scaled by `screenScale` (a screen drawn at a
    // share of its pixels); any other target draws into that texture's picture.
    void Compose(std::span<const DeviceCommand> commands, GpuTexture* screenTexture, SoftPicture& screen,
                 float screenScale);

    // The end of a frame: quads kept that it did not draw are let go.
    void EndFrame();
    // With false, nothing is kept and every quad is drawn afresh (for comparing both ways).
    void KeepStillQuads(bool keep);
    // Draws of kept quads made from their kept pixels since the compositor was made.
    long long keptDraws() const { return keptDraws_; }

    int threads() const { return static_cast<int>(workers_.size()) + 1; }

    struct Viewport {
        int x = 0, y = 0, width = 0, height = 0;  // in the target's own pixels, origin top left
    };
    // A still quad: what it was drawn from and where, and once kept its pixels in the target's
    // frame with each row's drawn columns.
    struct KeptQuad {
        const GpuTexture* texture = nullptr;
        std::uint64_t content = 0;
        const SoftPicture* target = nullptr;
        int targetWidth = 0, targetHeight = 0;
        float scale = 1.0f;
        Viewport viewport;
        Vertex2D corners[4];
        int indices[6];
        BlendMode blend = BlendMode::Blend;
        bool Matches(const KeptQuad& other) const;

        SoftPicture pixels;             // empty until it is kept
        std::vector<int> first, end;    // per row of the target: the columns drawn, [first, end)
        bool ready = false;             // pixels filled by an earlier frame
        std::uint64_t frame = 0;        // the last frame that drew it
    };

private:
    // Draws this thread's rows of commands that share one target; `kept` holds, beside each
    // command, its kept quad or null.
    void ComposeRun(std::span<const DeviceCommand> run, std::span<KeptQuad* const> kept, int thread);
    // Finds (or starts) the kept quads of the run's commands.
    void FindKept(std::span<const DeviceCommand> run, std::vector<KeptQuad*>& kept);
    // Runs `work(thread)` on every thread and waits for all.
    void RunShared(const std::function<void(int)>& work);
    void WorkerLoop(int thread);

    // Where the commands draw, kept from one call to the next as the device's state is.
    SoftPicture* target_ = nullptr;
    float scale_ = 1.0f;
    Viewport viewport_;

    std::vector<std::unique_ptr<KeptQuad>> keptQuads_;
    std::vector<KeptQuad*> runKept_;
    std::uint64_t frame_ = 1;
    bool keepQuads_ = true;
    long long keptDraws_ = 0;

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* work_ = nullptr;
    std::uint64_t round_ = 0;
    int pending_ = 0;
    bool stopping_ = false;
};

}  // namespace engine

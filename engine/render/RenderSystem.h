// The rendering module. After LateUpdate it draws every enabled camera, in depth order, into
// its target: the renderers of the camera's layers, sorted and batched (SpriteBatch). The
// screen is left as the target for the GUI pass. At the end of the frame it shows the frame
// in the window; the screen keeps it, GUI included, until the next frame draws. A frame that
// would look as the one shown before is neither drawn nor shown (RenderDevice).
// It opens the renderer only when a camera first has something to draw, so engine runs that
// never render never start OpenGL.
#pragma once

#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

class Camera;
class Engine;
class Renderer;
class Transform;

// What the drawing may give up on a slow machine; the defaults are full quality.
struct RenderQuality {
    float resolutionScale = 1.0f;  // share of the screen's pixels a side that are drawn, 0.25..1
    float particleShare = 1.0f;    // share of particle systems' emission and particles alive, 0..1
};

class RenderSystem final : public EngineModule {
public:
    explicit RenderSystem(Engine& engine);

    // The module of the current engine, or null.
    static RenderSystem* Current();

    void Render() override;
    void EndFrame() override;

    // Draws one camera now into its target; with `within`, only the renderers of that object
    // and those under it (a page's decorations drawn over another picture, say).
    void RenderCamera(Camera& camera, const Transform* within = nullptr);
    // Writes the screen as it stands (the last frame, after its GUI pass) as a PNG file.
    // False, with one console line, when nothing was drawn or the file cannot be written.
    bool SaveScreenshot(const std::string& path);
    // Keep the screen readable after each frame is shown, for a screenshot after the last
    // frame: a window may lose what it showed (headless, the offscreen window keeps it).
    void KeepShownScreen() { keepShownScreen_ = true; }
    // Waits until the frames shown so far are drawn (a run that ends reports its end then).
    void WaitUntilDrawn();

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    std::vector<Camera*> CamerasInOrder() const;

    // Takes effect from the next frame drawn.
    void SetQuality(const RenderQuality& quality) { quality_ = quality; }
    const RenderQuality& quality() const { return quality_; }
    // The particle share in force: that of the current engine's module, or 1 without one.
    static float ParticleShare();

    // Geometry calls and quads of the last frame (all cameras).
    int drawCalls() const { return drawCalls_; }
    int quadsDrawn() const { return quads_; }
    // Whether the last frame was drawn and shown (false: it looked as the one before).
    bool frameShown() const { return frameShown_; }

private:
    bool Holds(const Renderer& renderer) const;
    void CloseGaps();

    std::vector<Camera*> cameras_;      // in the order they were enabled
    // Likewise; ties in the draw order keep it. Renderers come and go by the thousand as pieces
    // is cut and regrown, so each knows its place here and neither costs a search: one that
    // leaves empties its place, and the gaps are closed (the order kept) before drawing, or
    // once half the list is gaps.
    std::vector<Renderer*> renderers_;
    std::size_t gaps_ = 0;
    SpriteBatch batch_;
    int drawCalls_ = 0;
    int quads_ = 0;
    bool keepShownScreen_ = false;
    bool frameShown_ = false;
    RenderQuality quality_;
};

}  // namespace engine

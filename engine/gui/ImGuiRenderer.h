// Draws Dear ImGui's draw data with SDL's renderer: every command list as textured,
// coloured triangles (SDL_RenderGeometryRaw) under its clip rectangle, and the font atlas as
// one SDL texture. Debian's Dear ImGui ships the header of its SDL-renderer backend but not
// its code, so this small one takes its place. The renderer's own texture handles
// (SDL_Texture*) are the ImTextureID of images.
#pragma once

struct SDL_Renderer;
struct SDL_Texture;
struct ImDrawData;

namespace engine {

class ImGuiRenderer {
public:
    ImGuiRenderer() = default;
    ~ImGuiRenderer();
    ImGuiRenderer(const ImGuiRenderer&) = delete;
    ImGuiRenderer& operator=(const ImGuiRenderer&) = delete;

    // Draws into the renderer's current target. Makes the font texture on first need, and
    // again after the atlas was rebuilt (see FontsChanged).
    void Draw(SDL_Renderer* renderer, ImDrawData* data);
    // The atlas was rebuilt: its old texture goes.
    void FontsChanged();

private:
    bool MakeFontTexture(SDL_Renderer* renderer);

    SDL_Texture* fontTexture_ = nullptr;
};

}  // namespace engine

/*
 * Turns one frame of Dear ImGui draw data into SDL geometry calls, one for each command with a
 * visible area. Draw uploads the font atlas when no texture is held, and FontsChanged drops the
 * texture so that the next Draw uploads the atlas again. The texture pointer and the atlas's
 * texture ID are set together and cleared together.
 */
#include "engine/gui/ImGuiRenderer.h"

#include <SDL.h>
#include <imgui.h>

#include <cstddef>

namespace engine {

// SDL_DestroyRenderer frees the renderer's textures itself, so this object must go before the
// renderer it drew with.
ImGuiRenderer::~ImGuiRenderer() { FontsChanged(); }

void ImGuiRenderer::FontsChanged() {
    if (fontTexture_) SDL_DestroyTexture(fontTexture_);
    fontTexture_ = nullptr;
    // GetIO needs a context, and the context may already be gone when the destructor gets here.
    if (ImGui::GetCurrentContext()) ImGui::GetIO().Fonts->SetTexID(nullptr);
}

bool ImGuiRenderer::MakeFontTexture(SDL_Renderer* renderer) {
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // ABGR8888 names a packed 32-bit value: on a little-endian machine its bytes lie in memory as
    // R, G, B, A, the order the atlas is delivered in.
    fontTexture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!fontTexture_) return false;
    SDL_UpdateTexture(fontTexture_, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(fontTexture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(fontTexture_, SDL_ScaleModeLinear);
    io.Fonts->SetTexID(fontTexture_);
    return true;
}

void ImGuiRenderer::Draw(SDL_Renderer* renderer, ImDrawData* data) {
    if (!renderer || !data || data->CmdListsCount == 0) return;
    if (!fontTexture_ && !MakeFontTexture(renderer)) return;
    // SDL takes clip rectangles and vertices relative to the viewport, so one left by earlier
    // drawing would shift the GUI.
    SDL_RenderSetViewport(renderer, nullptr);
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        const ImDrawIdx* indices = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) continue;  // we register none
            const ImVec2 origin = data->DisplayPos;
            // ClipRect holds two corners, SDL wants a corner and a size: (10, 20, 110, 70) with
            // origin (0, 0) becomes 100 by 50 at (10, 20).
            const SDL_Rect clip{static_cast<int>(cmd.ClipRect.x - origin.x), static_cast<int>(cmd.ClipRect.y - origin.y),
                                static_cast<int>(cmd.ClipRect.z - cmd.ClipRect.x),
                                static_cast<int>(cmd.ClipRect.w - cmd.ClipRect.y)};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(renderer, &clip);
            // A command's indices count from its own first vertex, so the vertex count shrinks by
            // the same offset: 5000 vertices at offset 4000 leave 1000.
            const ImDrawVert* v = vertices + cmd.VtxOffset;
            // ImDrawVert's colour is four bytes R, G, B, A in memory: the layout of SDL_Color.
            SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(cmd.GetTexID()),
                                  reinterpret_cast<const float*>(reinterpret_cast<const char*>(v) + offsetof(ImDrawVert, pos)),
                                  sizeof(ImDrawVert),
                                  reinterpret_cast<const SDL_Color*>(reinterpret_cast<const char*>(v) + offsetof(ImDrawVert, col)),
                                  sizeof(ImDrawVert),
                                  reinterpret_cast<const float*>(reinterpret_cast<const char*>(v) + offsetof(ImDrawVert, uv)),
                                  sizeof(ImDrawVert), list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                                  indices + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
        }
    }
    // The clip rectangle is renderer state and would crop whatever is drawn next.
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine

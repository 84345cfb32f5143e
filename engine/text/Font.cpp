/*
 * Opens font files through SDL_ttf and turns text into textures or pixel sizes. FromFile starts
 * the library and opens one size as a check before it hands out a font. Render and Measure then
 * both cut the text with Bounded and take their handle from AtSize, so they work on the same bytes
 * at the same size. The handles stay in sizes_ until the destructor closes them.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Console.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

constexpr int kMinSize = 1;    // pixels
constexpr int kMaxSize = 512;  // pixels; larger sizes are drawn at this one

bool StartTtf() {
    // TTF_Init counts its calls, so it is skipped when the library already runs.
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() == 0) return true;
    Console::LogError(std::string("Font: SDL_ttf cannot start: ") + TTF_GetError());
    return false;
}

int WrappedAlign(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlignment::Left: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// Copies a rendered surface into white RGBA pixels, bottom row first as textures keep them.
std::shared_ptr<Texture> ToTexture(SDL_Surface* rendered) {
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    // This function owns the rendered surface and frees it even when the conversion failed;
    // callers must not use it afterwards.
    SDL_FreeSurface(rendered);
    if (!surface) return nullptr;
    Image image(surface->w, surface->h, PixelFormat::RGBA32);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows lie pitch bytes apart, which can be more than width * 4.
        const auto* src = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        // Flips the picture: with a height of 3, source row 0 lands in image row 2.
        std::uint8_t* dst = image.Row(surface->h - 1 - y);
        for (int x = 0; x < surface->w; ++x) {
            dst[x * 4 + 0] = dst[x * 4 + 1] = dst[x * 4 + 2] = 255;
            dst[x * 4 + 3] = src[x * 4 + 3];
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return std::make_shared<Texture>(std::move(image));
}

}  // namespace

std::shared_ptr<Font> Font::FromFile(const std::string& file) {
    if (!StartTtf()) return nullptr;
    std::shared_ptr<Font> font(new Font(file));
    // Opening one size now makes a bad file fail at load instead of at the first draw.
    if (!font->AtSize(16)) return nullptr;
    font->name = std::filesystem::path(file).stem().string();
    return font;
}

Font::~Font() {
    for (auto& [size, handle] : sizes_) TTF_CloseFont(handle);
}

TTF_Font* Font::AtSize(int size) const {
    // Clamping comes before the lookup, so sizes 600 and 512 share one handle.
    size = std::clamp(size, kMinSize, kMaxSize);
    auto it = sizes_.find(size);
    if (it != sizes_.end()) return it->second;
    TTF_Font* handle = TTF_OpenFont(file_.c_str(), size);
    if (!handle) {
        Console::LogError("Font: cannot open '" + file_ + "': " + TTF_GetError());
        return nullptr;
    }
    sizes_[size] = handle;
    return handle;
}

std::string_view Font::Bounded(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // With maxBytes 4, "abcé" (5 bytes) would be cut inside the é; end steps from 4 to 3 and "abc"
    // is left.
    std::size_t end = maxBytes;
    // A byte 10xxxxxx continues a character: step back to the start of the one cut through.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::shared_ptr<Texture> Font::Render(std::string_view text, int size, int wrapWidth, TextAlignment alignment) const {
    text = Bounded(text);
    TTF_Font* handle = AtSize(size);
    if (!handle || text.empty()) return nullptr;
    // The view need not end in a null byte, which the C call requires.
    const std::string utf8(text);
    // Alignment is a setting of the cached handle, so it is set again for every render.
    TTF_SetFontWrappedAlign(handle, WrappedAlign(alignment));
    // A negative wrapWidth would turn into a huge unsigned one; 0 breaks lines at line feeds only.
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended_Wrapped(handle, utf8.c_str(), SDL_Color{255, 255, 255, 255},
                                       static_cast<Uint32>(std::max(0, wrapWidth)));
    if (!rendered) return nullptr;
    std::shared_ptr<Texture> texture = ToTexture(rendered);
    if (texture) texture->name = name + " text";
    return texture;
}

Vector2 Font::Measure(std::string_view text, int size) const {
    text = Bounded(text);
    TTF_Font* handle = AtSize(size);
    if (!handle) return {};
    float widest = 0.0f;
    int lines = 0;
    std::size_t start = 0;
    // The <= counts a last empty line: "ab\n" gives two lines, and empty text gives one.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string line(text.substr(start, end - start));
        int w = 0;
        int h = 0;
        if (!line.empty() && TTF_SizeUTF8(handle, line.c_str(), &w, &h) == 0) widest = std::max(widest, static_cast<float>(w));
        ++lines;
        start = end + 1;
    }
    return {widest, static_cast<float>(lines * TTF_FontLineSkip(handle))};
}

static const ResourceLoaderRegistrar<Font> fontLoader("Font", {".ttf", ".otf", ".ttc"}, &Font::FromFile);

}  // namespace engine

#include "engine/platform/Display.h"

#include <SDL2/SDL.h>

#include "engine/device/SystemInfo.h"

namespace engine {

namespace {

// SDL's OpenGL driver first; its GLES2 driver serves machines that only have GLES.
constexpr const char* kRenderDrivers[] = {"opengl", "opengles2"};

// A plain pointer, never freed: the display outlives every engine and texture. (Closing it
// at exit would only make Mesa's own leftovers show up as leaks.)
Display* instance = nullptr;

SDL_Renderer* CreateRenderer(SDL_Window* window, bool headless, std::string* driverName) {
    // SDL turns its command batching off when a driver is named, unless asked to keep it.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                         (headless ? 0u : static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC));
    for (const char* driver : kRenderDrivers) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags)) {
            *driverName = driver;
            return renderer;
        }
    }
    return nullptr;
}

// The GL renderer's own name for the device reports, read while its context is current.
GraphicsFacts ReadGraphicsFacts() {
    constexpr unsigned kGlVendor = 0x1F00;
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    auto text = [getString](unsigned name) {
        const unsigned char* value = getString ? getString(name) : nullptr;
        return value ? std::string(reinterpret_cast<const char*>(value)) : std::string("Unknown");
    };
    return {text(kGlRenderer), text(kGlVendor)};
}

}  // namespace

void Display::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

Display* Display::Current() { return instance; }

Display* Display::Open(bool headless, int width, int height, std::string* error) {
    if (instance) {
        SystemInfo::SetGraphicsSource([graphics = instance->graphics_] { return graphics; });
        return instance;
    }
    auto fail = [error](std::string reason) -> Display* {
        if (error) *error = std::move(reason);
        return nullptr;
    };
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(SDL_GetError());
    // Without a display server SDL falls back on drivers that show nothing: no window then.
    const std::string videoDriver = SDL_GetCurrentVideoDriver();
    if (!headless && (videoDriver == "offscreen" || videoDriver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("no display to show a window on (SDL found only its '" + videoDriver + "' video driver)");
    }
    const Uint32 windowFlags = SDL_WINDOW_OPENGL | (headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          windowFlags);
    if (!window) {
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(reason);
    }
    std::string driverName;
    SDL_Renderer* renderer = CreateRenderer(window, headless, &driverName);
    if (!renderer) {
        std::string reason = std::string("no OpenGL renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(reason);
    }
    instance = new Display(window, renderer, headless, driverName);
    instance->graphics_ = ReadGraphicsFacts();
    SystemInfo::SetGraphicsSource([graphics = instance->graphics_] { return graphics; });
    return instance;
}


}  // namespace engine

// The program's one window and SDL's renderer on it, opened on first need and kept for the
// life of the process (the system closes it at exit), so that textures uploaded by one
// engine stay valid for the next.
// With a display it is a resizable portrait window; headless it is a window of SDL's
// "offscreen" video driver (EGL on Mesa's software OpenGL), with no display server at all.
// The renderer is SDL2's OpenGL driver, or its OpenGL ES 2 driver where that is missing.
#pragma once

#include <string>

#include "engine/device/SystemInfo.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Display {
public:
    // Opens video, the window and the renderer, or returns the one already open, and names
    // the graphics device for SystemInfo. Null, with the reason in `error`, when they cannot
    // be opened; a later call tries again.
    static Display* Open(bool headless, int width, int height, std::string* error = nullptr);
    // The window's title (the program's name); the window opens without one.
    void SetTitle(const std::string& title);
    // The open display, or null.
    static Display* Current();

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool headless() const { return headless_; }
    const std::string& driverName() const { return driverName_; }
    const GraphicsFacts& graphics() const { return graphics_; }

private:
    Display(SDL_Window* window, SDL_Renderer* renderer, bool headless, std::string driverName)
        : window_(window), renderer_(renderer), headless_(headless), driverName_(std::move(driverName)) {}

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool headless_;
    std::string driverName_;
    GraphicsFacts graphics_;  // the GL renderer's device name and vendor, for reports
};

}  // namespace engine

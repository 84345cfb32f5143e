// The reference for the start-up benchmark: a bare SDL program that opens what the game
// opens to draw (SDL's offscreen video driver, a hidden 540 x 960 OpenGL window and SDL's
// OpenGL renderer with the same hints), draws one frame (a clear and a filled rectangle),
// presents it and waits until it is drawn by reading one pixel back. Like the game it leaves
// the window and renderer to the system at exit.
#include <SDL2/SDL.h>

#include <cstdio>

int main() {
    constexpr int kWidth = 540, kHeight = 960;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare start-up: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare start-up: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 40, 120, 200, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 250, 220, 90, 255);
    const SDL_Rect button{kWidth / 4, kHeight / 2, kWidth / 2, kHeight / 8};
    SDL_RenderFillRect(renderer, &button);
    SDL_RenderPresent(renderer);
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    return SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4) == 0 ? 0 : 1;
}

// The program's options. Every option is listed once here, with its help line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"

struct CommandLine {
    engine::EngineOptions engine;
    std::string scene = "woolgame";  // the game's own scene
    int frames = -1;                 // headless: how many frames (-1: until it quits)
    float dt = 1.0f / 60.0f;         // headless: seconds per frame
    std::string screenshot;          // write the last frame here
    std::string language;            // system language by name, e.g. French
    int screenWidth = 0;             // pixels; 0: the engine's default screen (or the window's)
    int screenHeight = 0;
    bool help = false;

    // Parses argv; on a bad option fills `error`.
    static CommandLine Parse(const std::vector<std::string>& args, std::string& error);
    static std::string HelpText();
};

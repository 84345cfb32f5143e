// The program's options: one table lists every option once, with its help line and the
// check of its value, and serves both parsing and --help. Every value is checked here, once,
// before anything starts: a bad one ends the run with one line naming the option and what it
// takes (exit status 2). The engine receives the checked values as typed fields.
//
// It does not check what only running can tell: whether the scene loads or the screenshot can
// be written (MainLoop says so, exit status 1).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/RenderDevice.h"

struct CommandLine {
    static constexpr int kMaximumScreenSide = 16384;   // pixels, for --size
    static constexpr float kMaximumFrameSeconds = 10;   // for --dt

    engine::EngineOptions engine;    // the product, folders, seed, platform and device stand-ins
    std::string scene = "woolgame";  // the game's own scene, or a name or file given
    int frames = -1;                 // stop after this many frames, 0..; -1: headless 600, windowed until closed
    float dt = 1.0f / 60.0f;         // headless: seconds per frame, 0 < dt <= kMaximumFrameSeconds
    bool fixedStep = false;          // --dt given: windowed frames last dt too (a recorded play)
    bool paced = false;              // headless: each frame also lasts its step in real time
    std::string screenshot;          // write the last frame here (PNG); empty: none
    std::optional<engine::SystemLanguage> language;  // instead of the locale's
    int screenWidth = 0;             // pixels, 1..kMaximumScreenSide; 0: the engine's default (or the window's)
    int screenHeight = 0;
    bool help = false;
    bool verbose = false;            // print the debug lines of the log too
    engine::RenderPath renderPath = engine::RenderPath::Auto;  // how frames are drawn

    // Parses the arguments after the program's name; on a bad option or value `error` holds
    // the one line to print (without the program's name) and the rest is not read.
    static CommandLine Parse(const std::vector<std::string>& args, std::string& error);
    static std::string HelpText();
};

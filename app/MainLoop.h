// Runs the engine: windowed at the pace of the display, or headless for a number of frames
// at a fixed step. Returns the process exit status.
#pragma once

#include "app/CommandLine.h"

int RunGame(const CommandLine& options);

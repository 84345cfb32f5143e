#include "engine/platform/DisplayServer.h"

namespace engine {

// SDL draws on the page's canvas (#canvas), which the page always has.
bool DisplayServer::Reachable() { return true; }

std::string DisplayServer::Missing() { return "the page has no canvas"; }

}  // namespace engine

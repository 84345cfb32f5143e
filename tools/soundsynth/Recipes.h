// The game's sounds by name. Each recipe builds one finished sound: layered voices, its
// fades and its loudness (effects peak near -4 dBFS, the steady loops and music lower, since
// they run under everything else).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "Sound.h"

namespace synth {

class Recipes {
public:
    using Recipe = std::function<Sound()>;
    static const std::map<std::string, Recipe>& All();
};

}  // namespace synth

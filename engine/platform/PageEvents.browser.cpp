// What the page tells the program about itself, called from the page's JavaScript between
// frames. A hidden page may be closed at any moment without another word (and gets no frames
// meanwhile), so it counts as the application pausing, and the preferences are saved at once.
#include <emscripten.h>

#include "engine/Engine.h"
#include "engine/prefs/PrefStore.h"

extern "C" EMSCRIPTEN_KEEPALIVE void wool_page_hidden(int hidden) {
    if (!engine::Engine::HasCurrent()) return;
    engine::Engine& engine = engine::Engine::Current();
    engine.SendPause(hidden != 0);
    if (hidden != 0) engine.prefs().Save();
}

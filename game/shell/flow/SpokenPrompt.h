// Says a label's words aloud when they appear, for children who cannot read yet: sits beside
// the label's UILocalize with the same key and, on the first frame its object is active after
// being hidden, has the sound manager speak the voice the build made for that key in the
// language in force (resource Voices/<Language>/<key without '#', lower case>). Waiting for
// that frame lets a page shown and hidden again within one frame stay quiet, as do the pages
// woken before the game starts. A page back in front after a pop-up says its words again.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace game {

class SpokenPrompt final : public engine::Component {
public:
    std::string key;  // a key of the localisation table, e.g. "#Capture_Guide"

    // The voice's resource path for a key in a language.
    static std::string ClipPath(std::string_view key, std::string_view language);

    // Every shown prompt under `page` speaks again on its next frame: the page is in front
    // once more, a page pushed over it having gone.
    static void SayAgainUnder(const engine::GameObject& page);

    void OnEnable() override { pending_ = true; }
    void Update() override;

private:
    bool pending_ = false;  // shown and not yet spoken
};

}  // namespace game

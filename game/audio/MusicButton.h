// The navigation bar's music button: a tap turns the music on or off (the effects keep
// playing either way), and its picture always shows the setting: a note, crossed out while
// the music is off. Leans on the sound manager for the setting and on the UI sprite of its
// own object for the picture.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace game {

class MusicButton final : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> onSprite;   // shown while the music plays; set in the scene
    std::shared_ptr<engine::Sprite> offSprite;  // shown while it is off; set in the scene

    void OnEnable() override { ShowSetting(); }
    // The UI toolkit's click message.
    void OnClick();

private:
    void ShowSetting();
};

}  // namespace game

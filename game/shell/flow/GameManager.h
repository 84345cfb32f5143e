// The game's root component. At start it keeps the screen awake, asks for 60 frames a second,
// starts the quality steps that hold 30 on a slow machine (QualitySteps) and chooses the language of the localisation table from the device's system language and
// country; localised pictures are loaded under the suffix that language gives. Once the
// head selector has built its heads it starts the game: every page hidden, the cameras on,
// the title page shown. It owns the input lock (held by page transitions and the shampoo
// wash; while it is set tools apply nothing and player navigation does nothing), the blank
// texture unloaded page pictures show, and a screen flash (an overlay faded along a curve)
// for taking a photo and saving a picture. On the title page the back key quits.
#pragma once

#include <memory>
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "ui/widgets/UIPanel.h"

namespace game {

class GameManager final : public engine::Component {
public:
    static inline engine::Ref<GameManager> sInst;

    std::shared_ptr<engine::Texture> blankTexture;  // stands in for every unloaded page picture; set in the scene
    bool lockInput = false;  // the input lock; false at start
    bool started = false;    // the game has started; never goes back
    std::string languageExtension;  // "_" + the language in force, e.g. "_French"
    float flashDuration = 0.5f;       // seconds; set in the scene
    engine::AnimationCurve flashAnim;  // the overlay's opacity over normalised time 0..1; set in the scene
    engine::Ref<ui::UIPanel> flashOverlay;  // inactive except during a flash; set in the scene

    // The lock as any caller reads it: false when there is no game manager in the scene.
    static bool InputLocked() { return sInst && sInst->lockInput; }

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetLanguage();
    // Starts the flash, or starts it again while one runs.
    void ScreenFlash();
    void UpdateFlash();
    bool flashActive() const { return flashActive_; }

private:
    bool ReadyToStart() const;
    void StartGame();

    bool flashActive_ = false;
    float flashTime_ = 0.0f;  // seconds since the flash began
};

}  // namespace game

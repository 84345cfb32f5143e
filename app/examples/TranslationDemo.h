// The driver of the translator's example scene (`--scene translation_demo`): its buttons step
// to the previous or next language and turn reverse mode over, and it makes Russian texts in
// the typewriter face (which has no Cyrillic) show in DejaVu Sans instead. The scene's labels
// and its flag picture follow the language by themselves (LabelTranslate, GfxTranslate).
#pragma once

#include "engine/scene/Component.h"

namespace lib {

class TranslationDemo : public engine::Component {
public:
    static constexpr const char* kTypewriterFont = "Fonts/Courier Prime";
    static constexpr const char* kCyrillicFont = "Fonts/DejaVuSans";
    static constexpr const char* kCyrillicLanguage = "ru";

    void Awake() override;

    void PrevLanguage();
    void NextLanguage();
    void ToggleReverse();
};

}  // namespace lib

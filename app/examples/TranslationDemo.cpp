/*
 * Passes the scene's buttons on to the static Translator, which holds the language and the reverse
 * mode, so this component has no state to keep in step.
 */
#include "app/examples/TranslationDemo.h"

#include "engine/reflect/TypeDescription.h"
#include "engine/resources/Resources.h"
#include "engine/text/Font.h"
#include "lib/translation/Translator.h"

namespace lib {

REGISTER_COMPONENT(TranslationDemo) {
    d.Operation("PrevLanguage", &TranslationDemo::PrevLanguage);
    d.Operation("NextLanguage", &TranslationDemo::NextLanguage);
    d.Operation("ToggleReverse", &TranslationDemo::ToggleReverse);
}

// The driver stands first in the scene, so the substitute is known before the labels wake.
void TranslationDemo::Awake() {
    const auto typewriter = engine::Resources::Load<engine::Font>(kTypewriterFont);
    const auto cyrillic = engine::Resources::Load<engine::Font>(kCyrillicFont);
    // The pair is registered only when both fonts have loaded; if either is absent, the Translator
    // is left without this substitute for "ru".
    if (typewriter && cyrillic) Translator::RegisterFontReplacement(kCyrillicLanguage, typewriter, cyrillic);
}

void TranslationDemo::PrevLanguage() { Translator::PrevLanguage(); }
void TranslationDemo::NextLanguage() { Translator::NextLanguage(); }
void TranslationDemo::ToggleReverse() { Translator::SetReverseMode(!Translator::reversed()); }

}  // namespace lib

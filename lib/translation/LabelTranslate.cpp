/*
 * Takes a label's designed text and font once at creation, then rebuilds what the label shows from
 * those two and the translator's current state on each language change. Awake finds the label,
 * settles the key and starts the translator before it listens and refreshes. Refresh does not read
 * the label's shown text back, so repeated changes do not build on each other.
 */
#include "lib/translation/LabelTranslate.h"

#include "engine/reflect/TypeDescription.h"
#include "engine/scene/GameObject.h"
#include "lib/events/Events.h"
#include "lib/translation/TextCase.h"
#include "lib/translation/Translator.h"
#include "ui/widgets/UILabel.h"

namespace lib {

REGISTER_COMPONENT(LabelTranslate) {
    d.Field("key", &LabelTranslate::key);
    d.Field("forceUppercase", &LabelTranslate::forceUppercase);
    d.Field("forceLowercase", &LabelTranslate::forceLowercase);
    d.Operation("Refresh", &LabelTranslate::Refresh);
}

void LabelTranslate::Awake() {
    ui::UILabel* found = GetComponent<ui::UILabel>();
    if (found == nullptr) return;
    label = found;
    // An object named "TxtPlay" gets the key "Play"; a name without the prefix is used whole.
    if (key.empty()) {
        key = gameObject()->name();
        if (key.starts_with(prefix)) key.erase(0, prefix.size());
    }
    // These must be taken before the first Refresh, which overwrites both on the label.
    defaultValue = found->text;
    originalFont = found->font;
    // Started before listening, its first load's notice does not refresh the label a second
    // time inside the first refresh.
    if (!Translator::initialised) Translator::Init();
    Events::Listen(Translator::EVENT_LANGUAGE_CHANGED, Action::Of<&LabelTranslate::Refresh>(this, "Refresh"), true);
    listening_ = true;
    Refresh();
}

void LabelTranslate::OnDestroy() {
    if (listening_) Events::Forget(Translator::EVENT_LANGUAGE_CHANGED, Action::Of<&LabelTranslate::Refresh>(this, "Refresh"));
}

void LabelTranslate::Refresh() {
    ui::UILabel* target = label.Get();
    if (target == nullptr) return;
    // The lookup starts from the original font, not the one shown, so leaving a language with a
    // substitute brings the designed font back.
    target->font = Translator::GetFont(originalFont);
    std::string text = Translator::Str(key, defaultValue);
    if (forceUppercase) text = TextCase::Upper(text);
    if (forceLowercase) text = TextCase::Lower(text);
    target->text = std::move(text);
}

}  // namespace lib

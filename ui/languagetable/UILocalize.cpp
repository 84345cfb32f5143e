/*
 * The language last applied is compared with the one in force at each LateUpdate, so a switch
 * reaches the label that frame; a changed key waits for the next Apply.
 */
#include "ui/languagetable/UILocalize.h"

#include "engine/reflect/TypeDescription.h"
#include "ui/languagetable/Localization.h"
#include "ui/widgets/UILabel.h"

namespace ui {

REGISTER_COMPONENT(UILocalize) { d.Field("key", &UILocalize::key); }

void UILocalize::OnEnable() { Apply(); }

void UILocalize::LateUpdate() {
    if (appliedLanguage_ != Localization::language()) Apply();
}

void UILocalize::Apply() {
    appliedLanguage_ = Localization::language();
    if (auto* label = GetComponent<UILabel>()) label->text = Localization::Get(key);
}

}  // namespace ui

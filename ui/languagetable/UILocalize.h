// Puts the localisation table's text for `key` into the label on the same object, in the
// language in force: when the object is enabled and again whenever the language changes.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ui {

class UILocalize final : public engine::Component {
public:
    std::string key;  // a key of the localisation table, e.g. "#Play"

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Apply();
    std::string appliedLanguage_;  // the language the label's text is in; empty before the first
};

}  // namespace ui

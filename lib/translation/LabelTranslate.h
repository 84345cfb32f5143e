// Keeps a text label in step with the translator: at creation and at every language change
// it shows the translation of its key (upper or lower case if asked) in the font the
// translator substitutes for the language. Without a translation the label keeps the text
// it was designed with. An object without a label leaves the component inert.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Font;
}
namespace ui {
class UILabel;
}

namespace lib {

class LabelTranslate : public engine::Component {
public:
    static constexpr std::string_view prefix = "Txt";  // dropped from the object's name to make a key

    std::string key;              // set in the scene; empty: the object's name without "Txt"
    bool forceUppercase = false;  // set in the scene
    bool forceLowercase = false;  // set in the scene; applied after upper case, so it wins

    void Awake() override;
    void OnDestroy() override;
    // Shows the current language's text and font.
    void Refresh();

private:
    std::string defaultValue;
    engine::Ref<ui::UILabel> label;
    std::shared_ptr<engine::Font> originalFont;
    bool listening_ = false;
};

}  // namespace lib

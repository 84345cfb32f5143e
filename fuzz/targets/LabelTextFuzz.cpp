// Text shown by a label, as a translation or a player's name reaches it: the bytes have their
// placeholders replaced, then a wrapping label draws them and measures them on one line.
#include "FuzzTarget.h"
#include "FuzzEngine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "lib/translation/Translator.h"
#include "ui/widgets/UILabel.h"

WOOL_FUZZ_TARGET(label_text) {
    woolfuzz::FuzzEngine::Get();
    engine::GameObject* object = engine::GameObject::Create("Label");
    auto* label = object->AddComponent<ui::UILabel>();
    label->font = engine::Resources::Load<engine::Font>("Fonts/DejaVuSans");
    label->fontSize = 40;
    label->wrap = true;
    label->width = 500;
    label->text = lib::Translator::AutoReplace(woolfuzz::Text(data, size));
    (void)label->printedSize();
    (void)label->preferredWidth();
    woolfuzz::FuzzEngine::Clear();
}

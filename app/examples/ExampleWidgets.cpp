/*
 * Builds the example scenes' widgets as game objects under a given parent. MakeBox and MakeLabel
 * each take a placed object from MakeObject and add one widget to it; MakeButton puts a label on a
 * box and adds what the box needs to be tapped.
 */
#include "app/examples/ExampleWidgets.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "ui/input/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UISprite.h"

namespace examples {

namespace {
constexpr const char* kFont = "Fonts/DejaVuSans";
constexpr int kUILayer = 5;

// The position is relative to the parent: {0, 0} lies on the parent's origin, which is how
// MakeButton centres its label.
engine::GameObject* MakeObject(engine::Transform* parent, const std::string& name, engine::Vector2 at) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->SetLayer(kUILayer);
    object->transform()->SetLocalPosition({at.x, at.y, 0});
    return object;
}
}  // namespace

ui::UISprite* MakeBox(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                      engine::Color colour, int depth) {
    auto* box = MakeObject(parent, name, at)->AddComponent<ui::UISprite>();
    // Widget dimensions are whole numbers, so the casts cut off any fraction.
    box->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
    box->color = colour;
    box->depth = depth;
    return box;
}

ui::UILabel* MakeLabel(engine::Transform* parent, const std::string& name, const std::string& text,
                       engine::Vector2 at, engine::Vector2 size, int fontSize, engine::Color colour, int depth) {
    auto* label = MakeObject(parent, name, at)->AddComponent<ui::UILabel>();
    label->font = engine::Resources::Load<engine::Font>(kFont);
    label->fontSize = fontSize;
    label->wrap = true;
    label->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
    label->color = colour;
    label->depth = depth;
    label->text = text;
    return label;
}

ui::UIButton* MakeButton(engine::Transform* parent, const std::string& name, const std::string& text,
                         engine::Vector2 at, engine::Vector2 size, engine::Color colour, std::function<void()> onClick) {
    ui::UISprite* box = MakeBox(parent, name, at, size, colour, 2);
    // The collider takes the same size as the box, so the two cover the same area.
    box->gameObject()->AddComponent<engine::BoxCollider2D>()->size = size;
    // Depth 3 is one more than the box's 2. The name "Label" matters: LevelMapExample::Refresh
    // finds this child by it to change the text.
    MakeLabel(box->transform(), "Label", text, {0, 0}, size, 44, {0.2f, 0.15f, 0.1f, 1}, 3);
    auto* button = box->gameObject()->AddComponent<ui::UIButton>();
    button->AddClickListener(std::move(onClick));
    return button;
}

}  // namespace examples

// Small builders for the example scenes' UI, made in code under a panel: coloured boxes,
// labels and buttons big enough for a child's finger.
#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ui {
class UIButton;
class UILabel;
class UISprite;
}  // namespace ui

namespace examples {

// A flat coloured box of `size` virtual pixels centred at `at`.
ui::UISprite* MakeBox(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                      engine::Color colour, int depth);
ui::UILabel* MakeLabel(engine::Transform* parent, const std::string& name, const std::string& text,
                       engine::Vector2 at, engine::Vector2 size, int fontSize, engine::Color colour, int depth);
// A box with a label that calls `onClick` when tapped.
ui::UIButton* MakeButton(engine::Transform* parent, const std::string& name, const std::string& text,
                         engine::Vector2 at, engine::Vector2 size, engine::Color colour, std::function<void()> onClick);

}  // namespace examples

// The base of everything the UI draws: a rectangle of width x height virtual pixels placed
// on its object by its pivot, with a colour (its alpha is the widget's alpha) and a depth
// that orders it among the widgets of its panel. Anchors tie its edges to its parent's
// rectangle or its panel's area; they are applied at start, whenever the window's visible
// area changes, and on request (ResetAndUpdateAnchors).
// Widgets draw through the UI camera's batch like any renderer, ordered by panel depth,
// then widget depth, then the order they were enabled in. A plain UIWidget draws nothing:
// it is a rectangle for layout and anchoring.
#pragma once

#include <memory>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "ui/widgets/UIAnchor.h"

namespace ui {

class UIPanel;

class UIWidget : public engine::Renderer {
public:
    // Widget depths stay within +-half of this for panel depth to come first.
    static constexpr int PanelDepthSpan = 10000;

    int width = 100;                      // virtual pixels, >= 0
    int height = 100;                     // virtual pixels, >= 0
    engine::Vector2 pivot{0.5f, 0.5f};    // 0..1 across the rectangle; sits on the object's position
    engine::Color color = engine::Color::White();
    int depth = 0;
    UIAnchor leftAnchor, rightAnchor, bottomAnchor, topAnchor;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    void SetDimensions(int w, int h);
    // The rectangle in the object's own space.
    engine::Rect localRect() const;
    void WorldCorners(engine::Vector3 (&corners)[4]) const;
    // The colour drawn: the widget's colour with its alpha times its panels'.
    engine::Color finalColor() const;
    // Panel depth, then widget depth, in one number.
    int drawOrder() const;
    UIPanel* panel() const;

    bool hasAnchors() const;
    // Places the anchored edges again.
    void ResetAndUpdateAnchors();

    void Draw(engine::SpriteBatch& batch) final;
    void Start() override;
    void LateUpdate() override;

protected:
    // What to draw: a texture (none: the tint alone) over a rectangle of the object's space.
    struct Quad {
        std::shared_ptr<engine::Texture> texture;
        engine::Rect local;
        engine::Rect uv{0, 0, 1, 1};
        engine::Color tint;
    };
    virtual std::optional<Quad> Content() { return std::nullopt; }

private:
    // The rectangle an anchor refers to, in the space of this widget's parent.
    engine::Rect AnchorFrame(UIAnchor::Target target) const;
    int laidOutGeneration_ = -1;
};

}  // namespace ui

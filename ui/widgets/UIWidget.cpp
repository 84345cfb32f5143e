/*
 * Turns a widget's size, pivot, anchors and colours into a placed rectangle and, when Content()
 * returns a Quad, into one batched quad. Start() runs the anchor layout once, and LateUpdate()
 * repeats it when the root's layout generation differs from the one the last run stored. The
 * layout measures each edge's target in the parent's space, then writes width, height and local
 * position, which localRect() and Draw() read afterwards.
 */
#include "ui/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeDescription.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene/Transform.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIRoot.h"

bool engine::FieldTraits<ui::UIAnchor>::Read(const nlohmann::json& j, ui::UIAnchor& out, engine::LoadContext& ctx) {
    out = ui::UIAnchor{};
    if (j.is_null()) return true;
    if (!j.is_object()) {
        fields::WrongKind(ctx, "an anchor {\"to\": \"parent\"|\"panel\", \"relative\": r, \"absolute\": a}", j);
        return false;
    }
    bool ok = true;
    // An object that omits "to" targets the parent, whereas null keeps the target of a default
    // UIAnchor.
    if (j.contains("to")) ok = FieldTraits<ui::UIAnchor::Target>::Read(j["to"], out.target, ctx);
    else out.target = ui::UIAnchor::Target::Parent;
    // The read stands before `&& ok`, so a bad field does not stop the later ones from being read.
    if (j.contains("relative")) ok = FieldTraits<float>::Read(j["relative"], out.relative, ctx) && ok;
    if (j.contains("absolute")) ok = FieldTraits<float>::Read(j["absolute"], out.absolute, ctx) && ok;
    return ok;
}

namespace ui {

using engine::Rect;
using engine::Transform;
using engine::Vector3;

REGISTER_COMPONENT(UIWidget) {
    d.Base<engine::Renderer>();
    d.Field("width", &UIWidget::width);
    d.Field("height", &UIWidget::height);
    d.Field("pivot", &UIWidget::pivot);
    d.Field("color", &UIWidget::color);
    d.Field("depth", &UIWidget::depth);
    d.Field("leftAnchor", &UIWidget::leftAnchor);
    d.Field("rightAnchor", &UIWidget::rightAnchor);
    d.Field("bottomAnchor", &UIWidget::bottomAnchor);
    d.Field("topAnchor", &UIWidget::topAnchor);
    d.Operation("ResetAndUpdateAnchors", &UIWidget::ResetAndUpdateAnchors);
}

void UIWidget::SetDimensions(int w, int h) {
    width = std::max(0, w);
    height = std::max(0, h);
}

Rect UIWidget::localRect() const {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // A 100 x 40 widget with pivot (0.5, 0) gives {-50, 0, 100, 40}, which puts the pivot on the
    // object's origin.
    return {-pivot.x * w, -pivot.y * h, w, h};
}

void UIWidget::WorldCorners(Vector3 (&corners)[4]) const { Renderer::WorldCorners(localRect(), corners); }

UIPanel* UIWidget::panel() const { return UIPanel::Of(*this); }

engine::Color UIWidget::finalColor() const {
    engine::Color c = color;
    if (const UIPanel* p = panel()) c.a *= p->finalAlpha();
    return c;
}

int UIWidget::drawOrder() const {
    const UIPanel* p = panel();
    // Panel depth 2 and widget depth -3 give 19997. A widget at 6000 in panel 1 gives 16000 and
    // would pass one at -5000 in panel 2, which gives 15000.
    return (p ? p->depth * PanelDepthSpan : 0) + depth;
}

void UIWidget::Draw(engine::SpriteBatch& batch) {
    std::optional<Quad> quad = Content();
    if (!quad || quad->tint.a <= 0.0f) return;
    engine::GpuTexture* texture = quad->texture ? quad->texture->UploadedCopy() : nullptr;
    // A texture with no GPU copy skips the draw, while a quad without a texture goes on with null
    // and shows its tint alone.
    if (quad->texture && !texture) return;
    Vector3 corners[4];
    Renderer::WorldCorners(quad->local, corners);
    // Depth in front of the camera plays no part: the draw order alone decides.
    batch.BeginItem(drawingMaterial().renderQueue, drawOrder(), 0.0f, texture);
    batch.AddQuad(corners, quad->uv, engine::Color32::From(quad->tint));
}

bool UIWidget::hasAnchors() const {
    return leftAnchor.active() || rightAnchor.active() || bottomAnchor.active() || topAnchor.active();
}

void UIWidget::Start() { ResetAndUpdateAnchors(); }

void UIWidget::LateUpdate() {
    if (!hasAnchors()) return;
    const UIRoot* root = UIRoot::Of(*this);
    if (root && root->layoutGeneration() != laidOutGeneration_) ResetAndUpdateAnchors();
}

// A Parent target falls back to the panel when the parent object has no widget; with no panel
// either, the frame is empty.
Rect UIWidget::AnchorFrame(UIAnchor::Target target) const {
    Vector3 corners[4];
    const UIWidget* parentWidget = nullptr;
    if (target == UIAnchor::Target::Parent && transform()->parent()) {
        parentWidget = transform()->parent()->gameObject()->GetComponent<UIWidget>();
    }
    if (parentWidget) {
        parentWidget->WorldCorners(corners);
    } else if (const UIPanel* p = panel()) {
        p->WorldCorners(corners);
    } else {
        return {};
    }
    const Transform* space = transform()->parent();
    float xMin = INFINITY, yMin = INFINITY, xMax = -INFINITY, yMax = -INFINITY;
    for (const Vector3& c : corners) {
        // Corners arrive in world space, but the result feeds localPosition, so they go into the
        // parent's space. Taking the extremes of all four gives an upright bounding box even when
        // the target is rotated.
        const Vector3 local = space ? space->InverseTransformPoint(c) : c;
        xMin = std::min(xMin, local.x);
        xMax = std::max(xMax, local.x);
        yMin = std::min(yMin, local.y);
        yMax = std::max(yMax, local.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

namespace {

// One axis of the layout: where the edges go and what that makes of the size and position.
// Sizes are in the widget's own pixels; `scale` turns them into the parent's units.
void PlaceAxis(const UIAnchor& low, const UIAnchor& high, float lowFrom, float lowSpan, float highFrom,
               float highSpan, float pivot, float scale, int& size, float& position) {
    const float lowEdge = lowFrom + low.relative * lowSpan + low.absolute;
    const float highEdge = highFrom + high.relative * highSpan + high.absolute;
    // Leaves size and position as they were, since the stretch case below divides by scale.
    if (scale == 0.0f) return;
    if (low.active() && high.active()) {
        // With a frame from -200 to 200, insets of 10 on both sides and scale 2, the edges are
        // -190 and 190, so size is 190 and, at pivot 0.5, position is 0.
        size = std::max(0, static_cast<int>(std::lround((highEdge - lowEdge) / scale)));
        position = lowEdge + pivot * static_cast<float>(size) * scale;
    } else if (low.active()) {
        position = lowEdge + pivot * static_cast<float>(size) * scale;
    } else if (high.active()) {
        // A single anchor keeps the size and moves the widget: a high edge at 190, size 100, pivot
        // 0.5 and scale 1 give position 140.
        position = highEdge - (1.0f - pivot) * static_cast<float>(size) * scale;
    }
}

}  // namespace

void UIWidget::ResetAndUpdateAnchors() {
    // Stored even without anchors, so anchors activated later wait for the next generation change
    // or a direct call.
    if (const UIRoot* root = UIRoot::Of(*this)) laidOutGeneration_ = root->layoutGeneration();
    if (!hasAnchors()) return;
    const Rect l = AnchorFrame(leftAnchor.target), r = AnchorFrame(rightAnchor.target);
    const Rect b = AnchorFrame(bottomAnchor.target), t = AnchorFrame(topAnchor.target);
    // Starts from the current position so that z, and an axis with no active anchor, keep their
    // values.
    Vector3 position = transform()->localPosition();
    const Vector3 scale = transform()->localScale();
    PlaceAxis(leftAnchor, rightAnchor, l.x, l.width, r.x, r.width, pivot.x, scale.x, width, position.x);
    PlaceAxis(bottomAnchor, topAnchor, b.y, b.height, t.y, t.height, pivot.y, scale.y, height, position.y);
    transform()->SetLocalPosition(position);
}

}  // namespace ui

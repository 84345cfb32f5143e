// A second place for an object when its UI root lays out in landscape: a point of the root's
// visible area (anchor: fractions of its width and height from its centre, -0.5 the left or
// bottom edge, 0.5 the right or top one) plus an offset in virtual pixels, in the object's
// parent's space (a page, or an object inside one that shares the root's axes and scale), a
// scale, and for a widget on the object a width or height. The object's place in the scene file is its portrait place;
// it returns there when the window turns back. "fitHeight" > 0 scales the object further so
// that that many virtual pixels of it span the visible height (a picture painted for the
// portrait page fills a landscape one from top to bottom). Applied when the object becomes
// active and whenever the window's orientation or visible area changes, before any widget
// anchors itself in the frame. Tween a child, not the arranged object, or the two fight.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace ui {

class UIRoot;

class UIArrangement final : public engine::Component {
public:
    engine::Vector2 anchor{0, 0};    // landscape: the point of the visible area measured from
    engine::Vector2 position{0, 0};  // landscape: virtual pixels from the anchor
    float scale = 1.0f;              // landscape: times the portrait scale
    float fitHeight = 0.0f;          // landscape: virtual pixels of the object that fill the height
    engine::Vector2 size{0, 0};      // landscape: the widget's width and height; 0 leaves that side to others

    // Places the object for the window as it is now.
    void Apply();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void PlaceLandscape(const UIRoot& root);
    void PlacePortrait();
    engine::Vector3 portraitPosition_{};
    engine::Vector3 portraitScale_{1, 1, 1};
    int portraitWidth_ = 0, portraitHeight_ = 0;
    // What the object was last placed for: the orientation and the visible area.
    bool placedLandscape_ = false;
    engine::Vector2 placedFor_{-1, -1};
};

}  // namespace ui

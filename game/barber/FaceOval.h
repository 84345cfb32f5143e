// The face oval: the part of every head that wears the player's photo, and the one place its
// shape and its features' places are kept. Everything that lines something up with the face
// reads it from here: the cut-out that masks the photo, the capture page's guide (eyes and
// chin), the placement of a face the finder found, and whatever draws on the face.
//
// Units are the head object's own: the oval is centred on the head's origin and fills the
// height of its unit square (x right, y up). The features sit where the heads' drawn face has
// them, so a photo placed on the guide blinks and smiles where the drawn face would. Features are shares of the oval's height (up from
// its centre) and width (out from its middle), so they hold at any size. It draws nothing.
#pragma once

#include "engine/math/Vector2.h"

namespace game {

struct FaceOval {
    static constexpr float kAspect = 264.0f / 284.0f;  // width over height, as the heads' face window
    static constexpr float kHalfHeight = 0.5f;          // head units
    static constexpr float kHalfWidth = kHalfHeight * kAspect;

    static constexpr float kEyeLine = 0.015f;    // the eyes' height above the centre, share of the height
    static constexpr float kEyeApart = 0.19f;    // each eye's distance from the middle, share of the width
    static constexpr float kMouthLine = -0.30f;  // the mouth's height from the centre (below), share of the height
    static constexpr float kChinLine = -0.5f;    // the chin rests on the oval's foot

    // The features' places in head units; `left` is the eye on the viewer's left.
    static engine::Vector2 Eye(bool left) {
        return {(left ? -kEyeApart : kEyeApart) * 2.0f * kHalfWidth, kEyeLine * 2.0f * kHalfHeight};
    }
    static engine::Vector2 Mouth() { return {0.0f, kMouthLine * 2.0f * kHalfHeight}; }
    static engine::Vector2 Chin() { return {0.0f, kChinLine * 2.0f * kHalfHeight}; }
};

}  // namespace game

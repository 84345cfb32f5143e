// Where the face sits in a photo: the part of the photo that fills a head's face oval, as the
// child leaves it on the capture page (or as the face finder first puts it). A value, kept in
// the photo's texture coordinates (0..1, v up), so it holds for any photo size.
//
// Leans on FaceOval for the oval's shape and its eye and chin lines; it neither finds faces
// nor cuts them out.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace game {

struct FacePlacement {
    // The oval's height when nothing placed it: the capture guide's share of the frame.
    static constexpr float kCentredHeight = 0.75f;
    // A found face's box, as shares of its own height from its top: where its eyes are and
    // where its chin is, and the room left under the chin so the soft edge spares it.
    static constexpr float kBoxEyes = 0.2f;
    static constexpr float kBoxChin = 1.0f;
    static constexpr float kChinRoom = 0.08f;

    engine::Vector2 centre{0.5f, 0.5f};  // the oval's centre in the photo, texture coordinates
    float height = kCentredHeight;       // the oval's height, share of the photo's height, > 0

    bool operator==(const FacePlacement&) const = default;

    // The oval's width as a share of the photo's width, for a photo of width / height `aspect`.
    float Width(float aspect) const;
    // The oval round a found face (`box` in texture coordinates): its eyes on the oval's eye
    // line, its chin just above the oval's foot.
    static FacePlacement AroundFace(engine::Rect box);
    // The same placement made to fit inside a photo of width / height `aspect`: no larger
    // than the photo, and moved in from its edges.
    FacePlacement Inside(float aspect) const;
};

}  // namespace game

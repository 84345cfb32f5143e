#include "game/barber/FacePlacement.h"

#include <algorithm>

#include "game/barber/FaceOval.h"

namespace game {

float FacePlacement::Width(float aspect) const { return height * FaceOval::kAspect / aspect; }

// The box's eyes and the oval's foot fix the oval's height: the eyes sit kEyeLine above the
// oval's centre, so (0.5 + kEyeLine) of the oval's height lies between its foot and the eyes.
FacePlacement FacePlacement::AroundFace(engine::Rect box) {
    const float top = box.yMax();
    const float eyes = top - kBoxEyes * box.height;
    const float foot = top - (kBoxChin + kChinRoom) * box.height;
    FacePlacement placement;
    placement.height = (eyes - foot) / (0.5f + FaceOval::kEyeLine);
    placement.centre = {box.x + 0.5f * box.width, foot + 0.5f * placement.height};
    return placement;
}

FacePlacement FacePlacement::Inside(float aspect) const {
    FacePlacement fitted = *this;
    fitted.height = std::clamp(height, 0.01f, std::min(1.0f, aspect / FaceOval::kAspect));
    const float halfWidth = 0.5f * fitted.Width(aspect), halfHeight = 0.5f * fitted.height;
    fitted.centre.x = std::clamp(centre.x, halfWidth, 1.0f - halfWidth);
    fitted.centre.y = std::clamp(centre.y, halfHeight, 1.0f - halfHeight);
    return fitted;
}

}  // namespace game

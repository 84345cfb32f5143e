// Finds a face looking at the camera in a picture, so that a photo can start with the face
// already in place. The finder is dlib's frontal face detector (histograms of oriented
// gradients and a linear classifier; its trained model is compiled in), made once on first
// use and then kept. Pictures larger than kLargestSide are looked at scaled down, which keeps
// a camera's photo (640 x 480, looked at whole) to some tens of milliseconds; faces smaller
// than about 80 pixels of the looked-at picture are not found.
//
// It only finds: it does not follow a face from frame to frame, and it says nothing about
// whose face it is.
#pragma once

#include <optional>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class FaceFinder {
public:
    static constexpr int kLargestSide = 640;  // pixels; a larger picture is scaled down to this first

    // The largest face in the picture (rows of `width` pixels, row 0 at the bottom, as
    // textures keep them), as a box in texture coordinates (0..1 across, v up); nothing when
    // there is none or the picture is empty or malformed.
    static std::optional<Rect> Find(std::span<const Color32> pixels, int width, int height);
};

}  // namespace engine

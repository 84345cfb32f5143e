#include "engine/image/FaceFinder.h"

#include <algorithm>
#include <cstddef>

#include <dlib/image_processing/frontal_face_detector.h>

// Algorithm: the picture is turned to grey (the channels' mean), top row first as the detector reads it, and
// scaled down by an area average whenever its longer side exceeds kLargestSide. The detector
// scans an image pyramid; of the boxes it returns the largest wins (the child in front of the
// camera, not a face on a poster behind). The box is turned back into texture coordinates.

namespace engine {

namespace {

dlib::frontal_face_detector& Detector() {
    static dlib::frontal_face_detector detector = dlib::get_frontal_face_detector();
    return detector;
}

// The detector's model learnt from grey made as the plain mean of the three channels (not a
// luminance): faces of a skin close to the background's brightness are found only so.
int Grey(Color32 c) { return (c.r + c.g + c.b) / 3; }

// The picture in grey, top row first, each output pixel the mean of a step x step block.
dlib::array2d<unsigned char> GreyPicture(std::span<const Color32> pixels, int width, int height, int step) {
    const int columns = width / step, rows = height / step;
    dlib::array2d<unsigned char> grey(rows, columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            int sum = 0;
            for (int dy = 0; dy < step; ++dy) {
                const int y = height - 1 - (row * step + dy);  // texture rows count from the bottom
                for (int dx = 0; dx < step; ++dx) {
                    sum += Grey(pixels[static_cast<std::size_t>(y) * width + column * step + dx]);
                }
            }
            grey[row][column] = static_cast<unsigned char>(sum / (step * step));
        }
    }
    return grey;
}

}  // namespace

std::optional<Rect> FaceFinder::Find(std::span<const Color32> pixels, int width, int height) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return std::nullopt;
    const int step = (std::max(width, height) + kLargestSide - 1) / kLargestSide;
    const dlib::array2d<unsigned char> grey = GreyPicture(pixels, width, height, step);
    if (grey.nc() == 0 || grey.nr() == 0) return std::nullopt;
    const std::vector<dlib::rectangle> faces = Detector()(grey);
    if (faces.empty()) return std::nullopt;
    const dlib::rectangle& face =
        *std::max_element(faces.begin(), faces.end(), [](const auto& a, const auto& b) { return a.area() < b.area(); });
    const float columns = static_cast<float>(grey.nc()), rows = static_cast<float>(grey.nr());
    const float left = std::clamp(static_cast<float>(face.left()), 0.0f, columns);
    const float right = std::clamp(static_cast<float>(face.right() + 1), 0.0f, columns);
    const float top = std::clamp(static_cast<float>(face.top()), 0.0f, rows);
    const float bottom = std::clamp(static_cast<float>(face.bottom() + 1), 0.0f, rows);
    return Rect(left / columns, 1.0f - bottom / rows, (right - left) / columns, (bottom - top) / rows);
}

}  // namespace engine

#include "engine/render/OcclusionMask.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The bits first..last of one word (0 <= first <= last < 64).
std::uint64_t Bits(int first, int last) {
    const std::uint64_t upTo = last == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (last + 1)) - 1;
    return upTo & ~((std::uint64_t{1} << first) - 1);
}
}  // namespace

void OcclusionMask::Reset(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    words_ = (width_ + kBits - 1) / kBits;
    bits_.assign(static_cast<std::size_t>(words_) * height_, 0);
}

void OcclusionMask::SetSpan(int y, int first, int last) {
    std::uint64_t* row = &bits_[static_cast<std::size_t>(y) * words_];
    for (int w = first / kBits; w <= last / kBits; ++w) {
        row[w] |= Bits(std::max(first - w * kBits, 0), std::min(last - w * kBits, kBits - 1));
    }
}

bool OcclusionMask::SpanSet(int y, int first, int last) const {
    const std::uint64_t* row = &bits_[static_cast<std::size_t>(y) * words_];
    for (int w = first / kBits; w <= last / kBits; ++w) {
        const std::uint64_t want = Bits(std::max(first - w * kBits, 0), std::min(last - w * kBits, kBits - 1));
        if ((row[w] & want) != want) return false;
    }
    return true;
}

void OcclusionMask::AddDisc(float x, float y, float radius) {
    const float r = radius - kSnapMarginPixels;
    if (r <= 0.0f) return;
    const int top = std::max(0, static_cast<int>(std::ceil(y - r - 0.5f)));
    const int bottom = std::min(height_ - 1, static_cast<int>(std::floor(y + r - 0.5f)));
    for (int row = top; row <= bottom; ++row) {
        const float dy = static_cast<float>(row) + 0.5f - y;
        const float squared = r * r - dy * dy;
        if (squared < 0.0f) continue;
        const float half = std::sqrt(squared);
        const int first = std::max(0, static_cast<int>(std::ceil(x - half - 0.5f)));
        const int last = std::min(width_ - 1, static_cast<int>(std::floor(x + half - 0.5f)));
        if (first <= last) SetSpan(row, first, last);
    }
}

bool OcclusionMask::Covers(float minX, float minY, float maxX, float maxY) const {
    // Pixels whose centres fall in the grown box: first = ceil(min - m - 0.5), last = floor(max + m - 0.5).
    const int first = std::max(0, static_cast<int>(std::ceil(minX - kSnapMarginPixels - 0.5f)));
    const int last = std::min(width_ - 1, static_cast<int>(std::floor(maxX + kSnapMarginPixels - 0.5f)));
    const int top = std::max(0, static_cast<int>(std::ceil(minY - kSnapMarginPixels - 0.5f)));
    const int bottom = std::min(height_ - 1, static_cast<int>(std::floor(maxY + kSnapMarginPixels - 0.5f)));
    for (int row = top; row <= bottom; ++row) {
        if (first <= last && !SpanSet(row, first, last)) return false;
    }
    return true;
}

}  // namespace engine

#include "engine/render/SpriteShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

using engine::Image;
using engine::PixelFormat;
using engine::Rect;
using engine::SpriteShape;
using engine::Vector2;

// A picture whose alpha at texel (x, y) is alpha(x, y); colour white.
Image Picture(int width, int height, const std::function<int(int, int)>& alpha) {
    Image image(width, height, PixelFormat::RGBA32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.Row(y) + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(alpha(x, y));
        }
    }
    return image;
}

// A soft disc: fully opaque out to `solid` texels from (cx, cy), fading to nothing at `edge`.
std::function<int(int, int)> SoftDisc(float cx, float cy, float solid, float edge) {
    return [=](int x, int y) {
        const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
        if (d <= solid) return 255;
        if (d >= edge) return 0;
        return static_cast<int>(255.0f * (edge - d) / (edge - solid));
    };
}

std::uint8_t AlphaAt(const Image& image, int x, int y) {
    x = std::clamp(x, 0, image.width - 1);
    y = std::clamp(y, 0, image.height - 1);
    return image.Row(y)[x * 4 + 3];
}

// The texels a bilinear sample at p (texture pixels) gives weight above zero, clamped at
// the edges; f is called with each texel's alpha.
template <class Fn>
void ForTexelsSampled(const Image& image, Vector2 p, Fn f) {
    const float u = p.x - 0.5f, v = p.y - 0.5f;
    const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
    const float fx = u - x0, fy = v - y0;
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const float weight = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            if (weight > 0.0f) f(AlphaAt(image, x0 + dx, y0 + dy));
        }
    }
}

bool Inside(const std::vector<Vector2>& polygon, Vector2 p) {
    constexpr float kTolerance = 1e-3f;  // texture pixels
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross < -kTolerance * std::hypot(b.x - a.x, b.y - a.y)) return false;
    }
    return true;
}

float Area(const std::vector<Vector2>& polygon) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

struct ShapeCase {
    std::string name;
    int width, height;
    std::function<int(int, int)> alpha;
    Rect rect;
};

void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class SpriteShapeCases : public testing::TestWithParam<ShapeCase> {};

// Sampled on a fine grid over the rectangle: every point that shows any alpha lies inside
// the outline, every point of the solid disc shows full alpha, and the outline is a convex
// polygon of few corners inside the rectangle.
TEST_P(SpriteShapeCases, OutlineHoldsEverythingSeenAndTheSolidDiscOnlyWhatIsOpaque) {
    const ShapeCase& c = GetParam();
    const Image image = Picture(c.width, c.height, c.alpha);
    const SpriteShape shape = SpriteShape::Of(image, c.rect);
    ASSERT_FALSE(shape.outline.empty());
    EXPECT_LE(shape.outline.size(), static_cast<std::size_t>(SpriteShape::kMaxOutlineCorners + 4));
    EXPECT_GT(Area(shape.outline), 0.0f) << "counter-clockwise";
    for (const Vector2& corner : shape.outline) {
        EXPECT_TRUE(corner.x >= c.rect.x - 1e-3f && corner.x <= c.rect.xMax() + 1e-3f && corner.y >= c.rect.y - 1e-3f &&
                    corner.y <= c.rect.yMax() + 1e-3f);
    }
    constexpr float kStep = 0.125f;  // texture pixels
    int seen = 0, solid = 0;
    for (float y = c.rect.y + kStep * 0.5f; y < c.rect.yMax(); y += kStep) {
        for (float x = c.rect.x + kStep * 0.5f; x < c.rect.xMax(); x += kStep) {
            bool any = false, all = true;
            ForTexelsSampled(image, {x, y}, [&](std::uint8_t a) { any |= a > 0, all &= a == 255; });
            if (any) {
                ++seen;
                ASSERT_TRUE(Inside(shape.outline, {x, y})) << "seen at (" << x << ", " << y << ") outside the outline";
            }
            if (std::hypot(x - shape.solidCentre.x, y - shape.solidCentre.y) < shape.solidRadius) {
                ++solid;
                ASSERT_TRUE(all) << "(" << x << ", " << y << ") in the solid disc is not fully opaque";
            }
        }
    }
    EXPECT_GT(seen, 0);
    EXPECT_EQ(shape.opaque, solid > 0 && shape.solidRadius * 2 >= std::min(c.rect.width, c.rect.height) - 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, SpriteShapeCases,
    testing::Values(
        ShapeCase{"SoftDisc", 64, 64, SoftDisc(32, 32, 20, 26), {0, 0, 64, 64}},
        ShapeCase{"DiscOffCentre", 48, 32, SoftDisc(12, 20, 5, 9), {0, 0, 48, 32}},
        ShapeCase{"RingWithAHole", 40, 40,
                  [](int x, int y) {
                      const float d = std::hypot(x + 0.5f - 20, y + 0.5f - 20);
                      return d > 8 && d < 18 ? 255 : 0;
                  },
                  {0, 0, 40, 40}},
        ShapeCase{"OneTexel", 9, 9, [](int x, int y) { return x == 4 && y == 6 ? 200 : 0; }, {0, 0, 9, 9}},
        ShapeCase{"FullyOpaque", 16, 8, [](int, int) { return 255; }, {0, 0, 16, 8}},
        ShapeCase{"TouchingTheEdges", 20, 20, [](int x, int) { return x < 3 ? 255 : 40; }, {0, 0, 20, 20}},
        // A sprite cut from a sheet: the neighbour's pixels beyond its rectangle do not count,
        // except where sampling at the rectangle's edge reaches them.
        ShapeCase{"PartOfASheet", 64, 32, [](int x, int y) { return x < 32 ? SoftDisc(16, 16, 6, 10)(x, y) : 255; },
                  {0, 0, 32, 32}},
        ShapeCase{"FractionalRect", 32, 32, SoftDisc(16, 16, 6, 10), {3.5f, 2.25f, 25.0f, 27.5f}}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// The cuts pay: a round picture's outline is far smaller than its square, and its solid disc
// is nearly as large as the opaque part of the picture.
TEST(SpriteShape, ARoundPictureGetsATightOutlineAndALargeSolidDisc) {
    const SpriteShape shape = SpriteShape::Of(Picture(64, 64, SoftDisc(32, 32, 20, 26)), {0, 0, 64, 64});
    EXPECT_LT(Area(shape.outline), 0.7f * 64 * 64);
    EXPECT_GT(shape.solidRadius, 18.0f);
    EXPECT_NEAR(shape.solidCentre.x, 32.0f, 2.0f);
    EXPECT_NEAR(shape.solidCentre.y, 32.0f, 2.0f);
    EXPECT_FALSE(shape.opaque);
}

TEST(SpriteShape, NothingShowsInAFullyTransparentPicture) {
    const SpriteShape shape = SpriteShape::Of(Picture(16, 16, [](int, int) { return 0; }), {0, 0, 16, 16});
    EXPECT_TRUE(shape.outline.empty());
    EXPECT_EQ(shape.solidRadius, 0.0f);
    EXPECT_FALSE(shape.opaque);
}

TEST(SpriteShape, APictureWithoutAlphaIsOpaque) {
    const SpriteShape shape = SpriteShape::Of(Image(12, 6, PixelFormat::RGB24), {0, 0, 12, 6});
    EXPECT_TRUE(shape.opaque);
    EXPECT_EQ(shape.outline.size(), 4u);
    EXPECT_FLOAT_EQ(shape.solidRadius, 3.0f);
}

}  // namespace

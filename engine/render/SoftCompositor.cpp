#include "engine/render/SoftCompositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

constexpr int kBandRows = 16;  // rows a thread draws before the next band goes to the other
constexpr float kKeptQuadPixels = 128 * 128;  // the least area of a quad whose pixels are kept
constexpr int kMostKeptQuads = 4;             // each holds a target's worth of pixels

#if defined(__SSE2__)

// A pixel's four channels as 16-bit lanes (the low four of a vector register), so that a
// tint, a blend and a bilinear mix each take a few vector instructions.
using Lanes = __m128i;

inline Lanes Unpack(std::uint32_t packed) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(packed)), _mm_setzero_si128());
}

inline std::uint32_t Pack(Lanes lanes) {
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(lanes, lanes)));
}

// Rounds x / 255 in each lane, for x up to 255 * 255.
inline Lanes Div255(Lanes x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

inline Lanes Tint(Lanes texel, Lanes color) { return Div255(_mm_mullo_epi16(texel, color)); }

// source over target: colour = s * a + t * (1 - a), alpha = a + t.alpha * (1 - a). The
// source's alpha lane is taken as 255 so that the same multiply by a gives its alpha term.
inline std::uint32_t BlendPixel(Lanes s, std::uint32_t target) {
    const Lanes alpha = _mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3));
    const Lanes rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    const Lanes source = _mm_or_si128(s, _mm_set_epi16(0, 0, 0, 0, 255, 0, 0, 0));
    const Lanes mixed = _mm_add_epi16(_mm_mullo_epi16(source, alpha), _mm_mullo_epi16(Unpack(target), rest));
    return Pack(Div255(mixed));
}

// Two neighbouring texels of each of two rows, mixed wx / 256 across and wy / 256 down.
inline Lanes Bilinear(const std::uint32_t* row0, const std::uint32_t* row1, int x0, int x1, int wx, int wy) {
    const Lanes top = _mm_unpacklo_epi8(
        _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(row0[x0])), _mm_cvtsi32_si128(static_cast<int>(row0[x1]))),
        _mm_setzero_si128());
    const Lanes bottom = _mm_unpacklo_epi8(
        _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(row1[x0])), _mm_cvtsi32_si128(static_cast<int>(row1[x1]))),
        _mm_setzero_si128());
    const Lanes down = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(256 - wy))),
                      _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<short>(wy)))),
        8);
    const short left = static_cast<short>(256 - wx), right = static_cast<short>(wx);
    const Lanes weighted = _mm_mullo_epi16(down, _mm_set_epi16(right, right, right, right, left, left, left, left));
    return _mm_srli_epi16(_mm_add_epi16(weighted, _mm_unpackhi_epi64(weighted, weighted)), 8);
}

// Two pixels at once, one in each half of a register: the same arithmetic as above.

// The texels (x, x + 1) of two rows mixed wy / 256 down: the left texel's lanes, then the right's.
inline Lanes Down(const std::uint32_t* row0, const std::uint32_t* row1, std::ptrdiff_t x, int wy) {
    const Lanes top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row0 + x)), _mm_setzero_si128());
    const Lanes bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row1 + x)), _mm_setzero_si128());
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(256 - wy))),
                                        _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<short>(wy)))),
                          8);
}

// Bilinear samples of two pixels whose left texels are at x0 and x1 (each with its right
// neighbour in the texture), weighted wx / 256 across: pixel 0 in the low half.
inline Lanes BilinearTwo(const std::uint32_t* rows0, const std::uint32_t* rows1, std::ptrdiff_t width, std::ptrdiff_t x0,
                         std::ptrdiff_t y0, int wx0, int wy0, std::ptrdiff_t x1, std::ptrdiff_t y1, int wx1, int wy1) {
    const Lanes down0 = Down(rows0 + y0 * width, rows1 + y0 * width, x0, wy0);
    const Lanes down1 = Down(rows0 + y1 * width, rows1 + y1 * width, x1, wy1);
    auto weights = [](int wx) {
        const short left = static_cast<short>(256 - wx), right = static_cast<short>(wx);
        return _mm_set_epi16(right, right, right, right, left, left, left, left);
    };
    const Lanes weighted0 = _mm_mullo_epi16(down0, weights(wx0)), weighted1 = _mm_mullo_epi16(down1, weights(wx1));
    return _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(weighted0, weighted1), _mm_unpackhi_epi64(weighted0, weighted1)), 8);
}

inline Lanes LoadTwo(const std::uint32_t* pixels) {
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels)), _mm_setzero_si128());
}

inline void StoreTwo(std::uint32_t* pixels, Lanes lanes) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(lanes, lanes));
}

// Two sources over two targets, as BlendPixel does one.
inline Lanes BlendTwo(Lanes s, Lanes target) {
    const Lanes alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const Lanes rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    const Lanes source = _mm_or_si128(s, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    return Div255(_mm_add_epi16(_mm_mullo_epi16(source, alpha), _mm_mullo_epi16(target, rest)));
}

#else

// Elsewhere the same arithmetic on the four channels of a packed pixel, two at a time in
// 16-bit halves of a 32-bit word.
using Lanes = std::uint32_t;

inline Lanes Unpack(std::uint32_t packed) { return packed; }
inline std::uint32_t Pack(Lanes lanes) { return lanes; }

// Rounds x / 255 for x up to 255 * 255, in each 16-bit half at once.
inline std::uint32_t Div255Halves(std::uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

inline Lanes Tint(Lanes texel, Lanes color) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t x = ((texel >> shift) & 0xFFu) * ((color >> shift) & 0xFFu) + 128;
        out |= ((x + (x >> 8)) >> 8) << shift;
    }
    return out;
}

// source over target, as above.
inline std::uint32_t BlendPixel(Lanes s, std::uint32_t t) {
    const std::uint32_t a = s >> 24;
    const std::uint32_t rest = 255 - a;
    const std::uint32_t rb = (s & 0x00FF00FFu) * a + (t & 0x00FF00FFu) * rest;
    const std::uint32_t ga = (((s >> 8) & 0xFFu) | 0x00FF0000u) * a + ((t >> 8) & 0x00FF00FFu) * rest;
    return Div255Halves(rb) | (Div255Halves(ga) << 8);
}

// Mixes a and b, `w` (0..256) of the way to b.
inline std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const std::uint32_t keep = 256 - w;
    const std::uint32_t rb = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    const std::uint32_t ga = (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
    return rb | ga;
}

inline Lanes Bilinear(const std::uint32_t* row0, const std::uint32_t* row1, int x0, int x1, int wx, int wy) {
    const auto across = static_cast<std::uint32_t>(wx);
    return Lerp(Lerp(row0[x0], row0[x1], across), Lerp(row1[x0], row1[x1], across), static_cast<std::uint32_t>(wy));
}

#endif

inline std::uint32_t PackColor(float r, float g, float b, float a) {
    auto channel = [](float c) { return static_cast<std::uint32_t>(std::clamp(c, 0.0f, 255.0f) + 0.5f); };
    return channel(r) | (channel(g) << 8) | (channel(b) << 16) | (channel(a) << 24);
}

// `count` pixels blended with one colour, a channel at a time across the run.
void BlendRun(std::uint32_t* __restrict pixels, int count, std::uint32_t color) {
    const std::uint32_t a = color >> 24;
    if (a == 0) return;
    const std::uint32_t rest = 255 - a;
    std::uint32_t premultiplied[4];
    for (int c = 0; c < 4; ++c) premultiplied[c] = (c == 3 ? 255u : (color >> (c * 8)) & 0xFFu) * a + 128;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t t = pixels[i];
        std::uint32_t out = 0;
        for (int c = 0; c < 4; ++c) {
            const std::uint32_t x = premultiplied[c] + ((t >> (c * 8)) & 0xFFu) * rest;
            out |= ((x + (x >> 8)) >> 8) << (c * 8);
        }
        pixels[i] = out;
    }
}

struct Source {
    const std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
};

enum class Sampling { None, Nearest, Bilinear };
enum class Tinting { White, Constant, Varying };

// Texture coordinates in texels and colour channels (0..255) at a point, or their steps.
struct Attributes {
    float u = 0, v = 0, r = 0, g = 0, b = 0, a = 0;
    void Step(const Attributes& d) { u += d.u, v += d.v, r += d.r, g += d.g, b += d.b, a += d.a; }
};

template <Sampling S>
inline Lanes Sample(const Source& tex, float u, float v) {
    if constexpr (S == Sampling::Nearest) {
        const int x = static_cast<int>(std::clamp(u, 0.0f, static_cast<float>(tex.width) - 0.5f));
        const int y = static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(tex.height) - 0.5f));
        return Unpack(tex.pixels[static_cast<std::size_t>(y) * tex.width + x]);
    } else {
        // Texel centres sit at half texels; one texel of margin keeps the fixed point positive.
        const int fu = static_cast<int>((std::clamp(u, -1.0f, static_cast<float>(tex.width) + 1.0f) + 0.5f) * 256.0f);
        const int fv = static_cast<int>((std::clamp(v, -1.0f, static_cast<float>(tex.height) + 1.0f) + 0.5f) * 256.0f);
        const int x = (fu >> 8) - 1, y = (fv >> 8) - 1;
        const int x0 = std::clamp(x, 0, tex.width - 1), x1 = std::clamp(x + 1, 0, tex.width - 1);
        const std::uint32_t* row0 = tex.pixels + static_cast<std::size_t>(std::clamp(y, 0, tex.height - 1)) * tex.width;
        const std::uint32_t* row1 = tex.pixels + static_cast<std::size_t>(std::clamp(y + 1, 0, tex.height - 1)) * tex.width;
        return Bilinear(row0, row1, x0, x1, fu & 255, fv & 255);
    }
}

// Texture coordinates in 16.16 fixed point: texels, with texel centres at whole numbers
// for bilinear sampling (so that the texel left of a point is its integer part).
struct Fixed {
    std::int64_t u, v, du, dv;
};

// Whether every sample of a run of `count` pixels stays inside the texture without clamping
// (both neighbours too when bilinear), so that the fast loop below may skip the clamps.
template <Sampling S>
bool Inside(const Source& tex, const Fixed& f, int count) {
    constexpr std::int64_t one = 1 << 16;
    const std::int64_t margin = S == Sampling::Bilinear ? one : 0;
    const std::int64_t lastU = f.u + f.du * (count - 1), lastV = f.v + f.dv * (count - 1);
    return std::min(f.u, lastU) >= 0 && std::max(f.u, lastU) < tex.width * one - margin && std::min(f.v, lastV) >= 0 &&
           std::max(f.v, lastV) < tex.height * one - margin;
}

// The run's texels, the texture being known to hold every sample.
template <Sampling S, Tinting T, bool Blend>
void SampledRun(std::uint32_t* __restrict row, int count, Fixed f, Lanes tint, const Source& source) {
    const std::uint32_t* __restrict pixels = source.pixels;
    const std::ptrdiff_t width = source.width;
    int i = 0;
#if defined(__SSE2__)
    if constexpr (S == Sampling::Bilinear) {
        // The wool's and the backdrops' spans: two pixels a step.
        const Lanes tints = _mm_unpacklo_epi64(tint, tint);
        for (; i + 1 < count; i += 2) {
            const std::int64_t u1 = f.u + f.du, v1 = f.v + f.dv;
            Lanes two = BilinearTwo(pixels, pixels + width, width, static_cast<std::ptrdiff_t>(f.u >> 16),
                                    static_cast<std::ptrdiff_t>(f.v >> 16), static_cast<int>((f.u >> 8) & 255),
                                    static_cast<int>((f.v >> 8) & 255), static_cast<std::ptrdiff_t>(u1 >> 16),
                                    static_cast<std::ptrdiff_t>(v1 >> 16), static_cast<int>((u1 >> 8) & 255),
                                    static_cast<int>((v1 >> 8) & 255));
            if constexpr (T != Tinting::White) two = Tint(two, tints);
            if constexpr (Blend) two = BlendTwo(two, LoadTwo(row + i));
            StoreTwo(row + i, two);
            f.u = u1 + f.du, f.v = v1 + f.dv;
        }
    }
#endif
    for (; i < count; ++i, f.u += f.du, f.v += f.dv) {
        const auto x = static_cast<std::ptrdiff_t>(f.u >> 16), y = static_cast<std::ptrdiff_t>(f.v >> 16);
        const std::uint32_t* texels = pixels + y * width;
        Lanes pixel;
        if constexpr (S == Sampling::Nearest) {
            pixel = Unpack(texels[x]);
        } else {
            pixel = Bilinear(texels, texels + width, static_cast<int>(x), static_cast<int>(x) + 1,
                             static_cast<int>((f.u >> 8) & 255), static_cast<int>((f.v >> 8) & 255));
        }
        if constexpr (T != Tinting::White) pixel = Tint(pixel, tint);
        row[i] = Blend ? BlendPixel(pixel, row[i]) : Pack(pixel);
    }
}

// One row of a triangle, pixels [x0, x1), with the attributes at x0's centre.
template <Sampling S, Tinting T, bool Blend>
void Span(std::uint32_t* row, int x0, int x1, Attributes at, const Attributes& step, const Source& tex,
          std::uint32_t color) {
    if constexpr (S == Sampling::None && T != Tinting::Varying) {
        // One colour: a plain fill, or a blend the compiler spreads over vector registers.
        if constexpr (!Blend) {
            std::fill(row + x0, row + x1, color);
        } else {
            BlendRun(row + x0, x1 - x0, color);
        }
        return;
    }
    Lanes tint = Unpack(color);
    if constexpr (S != Sampling::None && T != Tinting::Varying) {
        const float centre = S == Sampling::Bilinear ? 0.5f : 0.0f;
        auto fixed = [](float texels) { return static_cast<std::int64_t>(std::floor(texels * 65536.0f + 0.5f)); };
        const Fixed f{fixed(at.u - centre), fixed(at.v - centre), fixed(step.u), fixed(step.v)};
        if (Inside<S>(tex, f, x1 - x0)) {
            SampledRun<S, T, Blend>(row + x0, x1 - x0, f, tint, tex);
            return;
        }
    }
    for (int x = x0; x < x1; ++x) {
        if constexpr (T == Tinting::Varying) tint = Unpack(PackColor(at.r, at.g, at.b, at.a));
        Lanes pixel = tint;
        if constexpr (S != Sampling::None) {
            pixel = Sample<S>(tex, at.u, at.v);
            if constexpr (T != Tinting::White) pixel = Tint(pixel, tint);
        }
        row[x] = Blend ? BlendPixel(pixel, row[x]) : Pack(pixel);
        at.Step(step);
    }
}

using SpanFunction = void (*)(std::uint32_t*, int, int, Attributes, const Attributes&, const Source&, std::uint32_t);

template <Sampling S, Tinting T>
SpanFunction SpanFor(bool blend) {
    return blend ? &Span<S, T, true> : &Span<S, T, false>;
}

template <Sampling S>
SpanFunction SpanFor(Tinting tinting, bool blend) {
    switch (tinting) {
        case Tinting::White: return SpanFor<S, Tinting::White>(blend);
        case Tinting::Constant: return SpanFor<S, Tinting::Constant>(blend);
        case Tinting::Varying: break;
    }
    return SpanFor<S, Tinting::Varying>(blend);
}

SpanFunction SpanFor(Sampling sampling, Tinting tinting, bool blend) {
    switch (sampling) {
        case Sampling::None: return SpanFor<Sampling::None>(tinting, blend);
        case Sampling::Nearest: return SpanFor<Sampling::Nearest>(tinting, blend);
        case Sampling::Bilinear: break;
    }
    return SpanFor<Sampling::Bilinear>(tinting, blend);
}

// Where drawing goes: a picture, the placement of the viewport in it and the rows of this thread.
struct Canvas {
    SoftPicture* picture = nullptr;
    float scale = 1.0f;
    float originX = 0, originY = 0;   // the viewport's corner, in picture pixels
    int left = 0, top = 0, right = 0, bottom = 0;  // the viewport's pixels inside the picture
    int thread = 0, threads = 1;
    // When set, the columns each row's spans cover are widened into these (per picture row).
    int* rowFirst = nullptr;
    int* rowEnd = nullptr;

    bool Owns(int y) const { return (y / kBandRows) % threads == thread; }
};

// A canvas on `picture` for the viewport, drawn at `scale` of the commands' pixels.
Canvas Place(SoftPicture* picture, float scale, const SoftCompositor::Viewport& viewport, int thread, int threads) {
    Canvas canvas;
    canvas.picture = picture;
    canvas.scale = scale;
    canvas.thread = thread;
    canvas.threads = threads;
    canvas.originX = static_cast<float>(viewport.x) * scale;
    canvas.originY = static_cast<float>(viewport.y) * scale;
    auto side = [scale](int at, int limit) { return std::clamp(static_cast<int>(std::lround(float(at) * scale)), 0, limit); };
    canvas.left = std::clamp(static_cast<int>(std::lround(canvas.originX)), 0, picture->width);
    canvas.top = std::clamp(static_cast<int>(std::lround(canvas.originY)), 0, picture->height);
    canvas.right = side(viewport.x + viewport.width, picture->width);
    canvas.bottom = side(viewport.y + viewport.height, picture->height);
    return canvas;
}

void ClearRect(const Canvas& canvas, std::uint32_t color) {
    for (int y = canvas.top; y < canvas.bottom; ++y) {
        if (!canvas.Owns(y)) continue;
        std::fill(canvas.picture->Row(y) + canvas.left, canvas.picture->Row(y) + canvas.right, color);
    }
}

// Corners are snapped to a grid of kSubpixels a pixel side, and whether a pixel's centre lies
// inside a triangle is decided in whole numbers on that grid: two triangles sharing an edge
// then agree exactly on it, so that a pixel along it is drawn once, never twice or not at all.
constexpr std::int64_t kSubpixels = 256;

struct Point {
    std::int64_t x, y;  // in subpixels
};

// Rounds a / b down, for b > 0.
inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// One edge from `from` to `to`, as it bounds a row: at the centre of pixel x of the row its
// function is base + step * x, and the pixel is inside when that is at least `least`.
struct Edge {
    std::int64_t dx, dy, fromX, fromY, step, least;

    void Set(Point from, Point to, std::int64_t orient) {
        dx = (to.x - from.x) * orient, dy = (to.y - from.y) * orient;
        fromX = from.x, fromY = from.y;
        step = -dy * kSubpixels;
        // A pixel exactly on a shared edge goes to the triangle it is the left edge of (or,
        // for a level edge, the one whose edge runs rightwards).
        least = step > 0 || (step == 0 && dx > 0) ? 0 : 1;
    }
    std::int64_t BaseAt(std::int64_t centreY) const { return dx * (centreY - fromY) - (kSubpixels / 2 - fromX) * dy; }
};

void DrawTriangle(const Canvas& canvas, const Vertex2D* (&v)[3], const Source& tex, Sampling sampling, bool blend) {
    Point p[3];
    for (int i = 0; i < 3; ++i) {
        p[i] = {std::llround((v[i]->x * canvas.scale + canvas.originX) * kSubpixels),
                std::llround((v[i]->y * canvas.scale + canvas.originY) * kSubpixels)};
    }
    const std::int64_t twiceArea = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (twiceArea == 0) return;
    const std::int64_t top = std::min({p[0].y, p[1].y, p[2].y}), bottom = std::max({p[0].y, p[1].y, p[2].y});
    // Rows whose centre lies within the triangle's height.
    const int rowFirst = std::max<std::int64_t>(canvas.top, FloorDiv(top - kSubpixels / 2 + kSubpixels - 1, kSubpixels));
    const int rowEnd = std::min<std::int64_t>(canvas.bottom, FloorDiv(bottom - kSubpixels / 2, kSubpixels) + 1);
    if (rowFirst >= rowEnd) return;

    const std::int64_t orient = twiceArea > 0 ? 1 : -1;
    Edge edges[3];
    for (int i = 0; i < 3; ++i) edges[i].Set(p[i], p[(i + 1) % 3], orient);

    // Planes of the attributes: value = at corner 0 + dx * (x - x0) + dy * (y - y0), in pixels.
    const float unit = 1.0f / static_cast<float>(kSubpixels);
    const float x0 = static_cast<float>(p[0].x) * unit, y0 = static_cast<float>(p[0].y) * unit;
    const float e1x = static_cast<float>(p[1].x - p[0].x) * unit, e1y = static_cast<float>(p[1].y - p[0].y) * unit;
    const float e2x = static_cast<float>(p[2].x - p[0].x) * unit, e2y = static_cast<float>(p[2].y - p[0].y) * unit;
    const float area = e1x * e2y - e2x * e1y;
    auto plane = [&](float f0, float f1, float f2, float& dx, float& dy) {
        dx = ((f1 - f0) * e2y - (f2 - f0) * e1y) / area;
        dy = ((f2 - f0) * e1x - (f1 - f0) * e2x) / area;
    };
    Attributes at0, dx, dy;
    const float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
    at0 = {v[0]->u * tw, v[0]->v * th, float(v[0]->r), float(v[0]->g), float(v[0]->b), float(v[0]->a)};
    plane(v[0]->u * tw, v[1]->u * tw, v[2]->u * tw, dx.u, dy.u);
    plane(v[0]->v * th, v[1]->v * th, v[2]->v * th, dx.v, dy.v);
    auto same = [&](std::uint8_t Vertex2D::*channel) { return v[0]->*channel == v[1]->*channel && v[1]->*channel == v[2]->*channel; };
    const bool constant = same(&Vertex2D::r) && same(&Vertex2D::g) && same(&Vertex2D::b) && same(&Vertex2D::a);
    Tinting tinting = Tinting::Varying;
    if (constant) {
        tinting = (v[0]->r & v[0]->g & v[0]->b & v[0]->a) == 255 ? Tinting::White : Tinting::Constant;
    } else {
        plane(at0.r, float(v[1]->r), float(v[2]->r), dx.r, dy.r);
        plane(at0.g, float(v[1]->g), float(v[2]->g), dx.g, dy.g);
        plane(at0.b, float(v[1]->b), float(v[2]->b), dx.b, dy.b);
        plane(at0.a, float(v[1]->a), float(v[2]->a), dx.a, dy.a);
    }
    if (sampling == Sampling::None && tinting == Tinting::White) tinting = Tinting::Constant;
    const std::uint32_t color = v[0]->r | (std::uint32_t(v[0]->g) << 8) | (std::uint32_t(v[0]->b) << 16) |
                                (std::uint32_t(v[0]->a) << 24);
    const SpanFunction span = SpanFor(sampling, tinting, blend);

    for (int y = rowFirst; y < rowEnd; ++y) {
        if (!canvas.Owns(y)) continue;
        const std::int64_t centreY = static_cast<std::int64_t>(y) * kSubpixels + kSubpixels / 2;
        std::int64_t first = canvas.left, end = canvas.right;
        for (const Edge& e : edges) {
            const std::int64_t base = e.BaseAt(centreY);
            if (e.step > 0) {
                first = std::max(first, FloorDiv(e.least - base + e.step - 1, e.step));  // base + step * x >= least
            } else if (e.step < 0) {
                end = std::min(end, FloorDiv(base - e.least, -e.step) + 1);
            } else if (base < e.least) {
                end = first;  // outside a level edge
            }
        }
        if (first >= end) continue;
        if (canvas.rowFirst) {
            canvas.rowFirst[y] = std::min(canvas.rowFirst[y], static_cast<int>(first));
            canvas.rowEnd[y] = std::max(canvas.rowEnd[y], static_cast<int>(end));
        }
        const float ox = static_cast<float>(first) + 0.5f - x0, oy = static_cast<float>(y) + 0.5f - y0;
        Attributes at = at0;
        at.u += dx.u * ox + dy.u * oy, at.v += dx.v * ox + dy.v * oy;
        at.r += dx.r * ox + dy.r * oy, at.g += dx.g * ox + dy.g * oy;
        at.b += dx.b * ox + dy.b * oy, at.a += dx.a * ox + dy.a * oy;
        span(canvas.picture->Row(y), static_cast<int>(first), static_cast<int>(end), at, dx, tex, color);
    }
}

// Draws a kept quad from its pixels: this thread's rows copied, or blended over the target.
void DrawKept(const Canvas& canvas, const SoftCompositor::KeptQuad& kept) {
    for (int y = canvas.top; y < canvas.bottom; ++y) {
        const int first = kept.first[static_cast<std::size_t>(y)], end = kept.end[static_cast<std::size_t>(y)];
        if (first >= end || !canvas.Owns(y)) continue;
        const std::uint32_t* from = kept.pixels.Row(y) + first;
        std::uint32_t* to = canvas.picture->Row(y) + first;
        if (kept.blend == BlendMode::Opaque) {
            std::copy(from, from + (end - first), to);
        } else {
            for (int i = 0; i < end - first; ++i) to[i] = BlendPixel(Unpack(from[i]), to[i]);
        }
    }
}

// Draws the command's triangles; `asOpaque` writes what they sample without blending.
void DrawCommand(const Canvas& canvas, const DeviceCommand& c, bool asOpaque = false) {
    Source tex;
    Sampling sampling = Sampling::None;
    if (c.texture) {
        const SoftPicture& picture = c.texture->picture();
        if (picture.empty()) return;  // a texture made before pictures were kept: nothing to draw from
        tex = {picture.pixels.data(), picture.width, picture.height};
        sampling = c.texture->filter() == FilterMode::Bilinear ? Sampling::Bilinear : Sampling::Nearest;
    }
    const bool blend = c.blend == BlendMode::Blend && !asOpaque;
    for (std::size_t i = 0; i + 2 < c.indices.size(); i += 3) {
        const Vertex2D* corners[3] = {&c.vertices[c.indices[i]], &c.vertices[c.indices[i + 1]],
                                      &c.vertices[c.indices[i + 2]]};
        DrawTriangle(canvas, corners, tex, sampling, blend);
    }
}

}  // namespace

SoftCompositor::SoftCompositor() {
    if (std::thread::hardware_concurrency() >= 2) workers_.emplace_back([this] { WorkerLoop(1); });
}

SoftCompositor::~SoftCompositor() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void SoftCompositor::WorkerLoop(int thread) {
    std::uint64_t seen = 0;
    for (;;) {
        const std::function<void(int)>* work = nullptr;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
            if (stopping_) return;
            seen = round_;
            work = work_;
        }
        (*work)(thread);
        {
            std::lock_guard lock(mutex_);
            --pending_;
        }
        done_.notify_one();
    }
}

void SoftCompositor::RunShared(const std::function<void(int)>& work) {
    {
        std::lock_guard lock(mutex_);
        work_ = &work;
        pending_ = static_cast<int>(workers_.size());
        ++round_;
    }
    wake_.notify_all();
    work(0);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return pending_ == 0; });
}

void SoftCompositor::Compose(std::span<const DeviceCommand> commands, GpuTexture* screenTexture, SoftPicture& screen,
                             float screenScale) {
    // A run of commands between two target changes is drawn by both threads at once.
    std::size_t begin = 0;
    while (begin < commands.size()) {
        std::size_t end = begin + 1;
        while (end < commands.size() && commands[end].kind != DeviceCommand::Kind::Target) ++end;
        const std::span<const DeviceCommand> run = commands.subspan(begin, end - begin);
        if (run.front().kind == DeviceCommand::Kind::Target) {
            const DeviceCommand& c = run.front();
            const bool toScreen = !c.texture || c.texture == screenTexture;
            target_ = toScreen ? &screen : &c.texture->picture();
            scale_ = toScreen ? screenScale : 1.0f;
            viewport_ = {0, 0, c.width, c.height};
        }
        if (target_ && !target_->empty()) {
            FindKept(run, runKept_);
            RunShared([&](int thread) { ComposeRun(run, runKept_, thread); });
            for (KeptQuad* kept : runKept_) {
                if (kept && !kept->pixels.empty()) kept->ready = true;
            }
        }
        // The viewport carries on into the next commands, which may come in a later call.
        for (const DeviceCommand& c : run) {
            if (c.kind == DeviceCommand::Kind::Viewport) viewport_ = {c.x, c.y, c.width, c.height};
        }
        begin = end;
    }
}

bool SoftCompositor::KeptQuad::Matches(const KeptQuad& o) const {
    return texture == o.texture && content == o.content && target == o.target && targetWidth == o.targetWidth &&
           targetHeight == o.targetHeight && scale == o.scale && viewport.x == o.viewport.x &&
           viewport.y == o.viewport.y && viewport.width == o.viewport.width && viewport.height == o.viewport.height &&
           blend == o.blend && std::memcmp(corners, o.corners, sizeof corners) == 0 &&
           std::memcmp(indices, o.indices, sizeof indices) == 0;
}

void SoftCompositor::FindKept(std::span<const DeviceCommand> run, std::vector<KeptQuad*>& kept) {
    kept.assign(run.size(), nullptr);
    if (!keepQuads_) return;
    Viewport viewport = viewport_;
    for (std::size_t i = 0; i < run.size(); ++i) {
        const DeviceCommand& c = run[i];
        if (c.kind == DeviceCommand::Kind::Viewport) viewport = {c.x, c.y, c.width, c.height};
        if (c.kind != DeviceCommand::Kind::Draw || !c.texture || c.vertices.size() != 4 || c.indices.size() != 6) continue;
        // A render target's pixels change without a new serial: never kept.
        if (c.texture->picture().empty() || c.texture->renderTarget()) continue;
        KeptQuad key;
        key.texture = c.texture, key.content = c.content, key.target = target_;
        key.targetWidth = target_->width, key.targetHeight = target_->height;
        key.scale = scale_, key.viewport = viewport, key.blend = c.blend;
        std::copy(c.vertices.begin(), c.vertices.end(), key.corners);
        std::copy(c.indices.begin(), c.indices.end(), key.indices);
        // Only a quad large enough to be worth its copy of the pixels.
        float left = key.corners[0].x, right = left, top = key.corners[0].y, bottom = top;
        for (const Vertex2D& v : key.corners) {
            left = std::min(left, v.x), right = std::max(right, v.x), top = std::min(top, v.y), bottom = std::max(bottom, v.y);
        }
        if ((right - left) * (bottom - top) * scale_ * scale_ < kKeptQuadPixels) continue;
        auto found = std::find_if(keptQuads_.begin(), keptQuads_.end(),
                                  [&](const std::unique_ptr<KeptQuad>& q) { return q->frame != frame_ && q->Matches(key); });
        if (found == keptQuads_.end()) {
            // First seen: drawn as usual, and kept if the next frame draws it again.
            key.frame = frame_;
            keptQuads_.push_back(std::make_unique<KeptQuad>(std::move(key)));
            continue;
        }
        KeptQuad& quad = **found;
        quad.frame = frame_;
        if (quad.ready) {
            ++keptDraws_;
        } else if (quad.pixels.empty()) {
            const auto holding = std::count_if(keptQuads_.begin(), keptQuads_.end(),
                                               [](const std::unique_ptr<KeptQuad>& q) { return !q->pixels.empty(); });
            if (holding >= kMostKeptQuads) continue;
            quad.pixels.Resize(quad.targetWidth, quad.targetHeight);
            quad.first.assign(static_cast<std::size_t>(quad.targetHeight), quad.targetWidth);
            quad.end.assign(static_cast<std::size_t>(quad.targetHeight), 0);
        }
        kept[i] = &quad;
    }
}

void SoftCompositor::EndFrame() {
    std::erase_if(keptQuads_, [this](const std::unique_ptr<KeptQuad>& q) { return q->frame != frame_; });
    ++frame_;
}

void SoftCompositor::KeepStillQuads(bool keep) {
    keepQuads_ = keep;
    if (!keep) keptQuads_.clear();
}

void SoftCompositor::ComposeRun(std::span<const DeviceCommand> run, std::span<KeptQuad* const> kept, int thread) {
    Canvas canvas = Place(target_, scale_, viewport_, thread, threads());
    for (std::size_t i = 0; i < run.size(); ++i) {
        const DeviceCommand& c = run[i];
        switch (c.kind) {
            case DeviceCommand::Kind::Target: break;  // taken before the run
            case DeviceCommand::Kind::Viewport:
                canvas = Place(target_, scale_, {c.x, c.y, c.width, c.height}, thread, threads());
                break;
            case DeviceCommand::Kind::Clear: {
                const Color32 color = Color32::From(c.color);
                ClearRect(canvas, color.r | (std::uint32_t(color.g) << 8) | (std::uint32_t(color.b) << 16) |
                                      (std::uint32_t(color.a) << 24));
                break;
            }
            case DeviceCommand::Kind::Draw: {
                KeptQuad* quad = kept[i];
                if (!quad) {
                    DrawCommand(canvas, c);
                    break;
                }
                if (!quad->ready) {
                    // Sampled into the quad's own pixels first, then drawn from them.
                    Canvas into = canvas;
                    into.picture = &quad->pixels;
                    into.rowFirst = quad->first.data();
                    into.rowEnd = quad->end.data();
                    DrawCommand(into, c, /*asOpaque=*/true);
                }
                DrawKept(canvas, *quad);
                break;
            }
        }
    }
}

}  // namespace engine

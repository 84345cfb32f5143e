// Cutting a convex polygon by a straight line, keeping one side: for outlines in texture
// pixels and for vertices on their way to the rasteriser alike.
// A corner on the cut is worked out from the edge's two ends in one fixed order, whichever
// way round the polygon runs, so that two polygons cut apart along one line (a line and its
// reverse) get bit for bit the same corners there and meet without a gap or an overlap.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Keeps the part of `in` where side(corner) >= 0, into `out`. `before(a, b)` orders corners;
// `lerp(a, b, t)` is the corner a fraction t of the way from a to b.
template <class P, class Side, class Before, class Lerp>
void ClipConvex(const std::vector<P>& in, std::vector<P>& out, Side side, Before before, Lerp lerp) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        const P& p = in[i];
        const P& q = in[(i + 1) % in.size()];
        const auto dp = side(p), dq = side(q);
        if (dp >= 0) out.push_back(p);
        if ((dp >= 0) != (dq >= 0)) {
            const bool forward = before(p, q);
            const P& a = forward ? p : q;
            const P& b = forward ? q : p;
            const auto da = forward ? dp : dq, db = forward ? dq : dp;
            out.push_back(lerp(a, b, da / (da - db)));
        }
    }
}

}  // namespace engine

// Cutting a convex polygon by a straight line, into both sides or keeping one: for outlines in texture
// pixels and for vertices on their way to the rasteriser alike.
// A corner on the cut is worked out from the edge's two ends in one fixed order, whichever
// way round the polygon runs, so that two polygons cut apart along one line (a line and its
// reverse) get bit for bit the same corners there and meet without a gap or an overlap.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Cuts `in` along the line side(corner) == 0 into the part where side <= 0, into `below`, and
// the part where it is >= 0, into `above`, in one walk, each corner on the cut worked out once
// for both. `before(a, b)` orders corners; `lerp(a, b, t)` is the corner a fraction t of the
// way from a to b.
template <class P, class Side, class Before, class Lerp>
void SplitConvex(const std::vector<P>& in, std::vector<P>& below, std::vector<P>& above, Side side, Before before,
                 Lerp lerp) {
    below.clear();
    above.clear();
    for (std::size_t i = 0, n = in.size(); i < n; ++i) {
        const P& p = in[i];
        const P& q = in[i + 1 < n ? i + 1 : 0];
        const auto dp = side(p), dq = side(q);
        if (dp <= 0) below.push_back(p);
        if (dp >= 0) above.push_back(p);
        const bool crossesBelow = (dp <= 0) != (dq <= 0), crossesAbove = (dp >= 0) != (dq >= 0);
        if (!crossesBelow && !crossesAbove) continue;
        // The fraction is the same with the side negated: both differences change sign exactly.
        const bool forward = before(p, q);
        const P& a = forward ? p : q;
        const P& b = forward ? q : p;
        const auto da = forward ? dp : dq, db = forward ? dq : dp;
        const P cut = lerp(a, b, da / (da - db));
        if (crossesBelow) below.push_back(cut);
        if (crossesAbove) above.push_back(cut);
    }
}

// Keeps the part of `in` where side(corner) >= 0, into `out`: SplitConvex's `above` alone.
template <class P, class Side, class Before, class Lerp>
void ClipConvex(const std::vector<P>& in, std::vector<P>& out, Side side, Before before, Lerp lerp) {
    std::vector<P> cutOff;
    SplitConvex(in, cutOff, out, side, before, lerp);
}

}  // namespace engine

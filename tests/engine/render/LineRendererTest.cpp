/*
 * Checks the line renderer in two ways: its list of vertices through the getters and setters, and
 * its drawn shape by probing the colour of single pixels in a captured frame. The drawing tests
 * need a camera before the frame is taken, and their probe points are world positions in the plane
 * of the line.
 */
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderTestScene.h"

namespace {

using engine::Vector3;
using namespace wooltest;

class LineRendererTest : public RenderTest {
protected:
    // The count is set before the vertices because SetPosition does not lengthen the line: an
    // index past the count is reported and dropped.
    engine::LineRenderer* MakeLine(std::initializer_list<Vector3> points, float width, engine::Color colour) {
        auto* line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
        line->width = width;
        line->colour = colour;
        line->SetPositionCount(static_cast<int>(points.size()));
        int i = 0;
        for (Vector3 p : points) line->SetPosition(i++, p);
        return line;
    }
};

TEST_F(LineRendererTest, HelloVerticesAreKeptAndTheCountResizes) {
    auto* line = MakeLine({{1, 2, 0}, {3, 4, 0}}, 0.1f, engine::Color::White());
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), (Vector3{3, 4, 0}));
    // Growing keeps the old vertices and fills the new ones with zero.
    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(0), (Vector3{1, 2, 0}));
    EXPECT_EQ(line->GetPosition(2), (Vector3{0, 0, 0}));
    // A negative count is taken as zero and empties the line.
    line->SetPositionCount(-1);
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(LineRendererTest, IndicesOutsideTheLineAreReportedAndChangeNothing) {
    auto* line = MakeLine({{1, 2, 0}}, 0.1f, engine::Color::White());
    line->SetPosition(1, {9, 9, 9});
    line->SetPosition(-1, {9, 9, 9});
    EXPECT_EQ(line->positionCount(), 1);
    EXPECT_EQ(line->GetPosition(0), (Vector3{1, 2, 0}));
    // Reading outside the line gives the zero vector, where writing there is reported to the
    // console.
    EXPECT_EQ(line->GetPosition(5), (Vector3{0, 0, 0}));
    EXPECT_TRUE(console_.Contains("LineRenderer.SetPosition: index 1 outside 0..0"));
}

TEST_F(LineRendererTest, EachSegmentIsDrawnAsAQuadOfTheLinesWidth) {
    MakeCamera();
    MakeLine({{-2, 0, 0}, {2, 0, 0}, {2, 3, 0}}, 1.0f, engine::Color::Red());
    const engine::Texture screen = Frame();
    struct Probe {
        float x, y;
        engine::Color32 expected;
    };
    // A width of 1 reaches 0.5 to each side of the segment. The first one covers y from -0.5 to
    // 0.5, so 0.4 is red and 0.7 is not; the upright one covers x from 1.5 to 2.5, so 2.4 is red
    // and 1.3 is not.
    const Probe probes[] = {
        {0, 0, kRed},      {0, 0.4f, kRed},  {0, -0.4f, kRed},   // along the first segment, within half the width
        {0, 0.7f, kBlack}, {0, -0.7f, kBlack},                  // beyond it
        {2, 2, kRed},      {2.4f, 2, kRed},  {1.3f, 2, kBlack},  // the second, upright segment
        {-3, 0, kBlack},                                          // past the first vertex
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(::testing::Message() << "at (" << p.x << ", " << p.y << ")");
        EXPECT_EQ(At(screen, p.x, p.y), p.expected);
    }
}

TEST_F(LineRendererTest, ALineOfOneVertexDrawsNothing) {
    MakeCamera();
    // The width of 2 would cover the probed point if a lone vertex were drawn as a dot or a
    // square.
    MakeLine({{0, 0, 0}}, 2.0f, engine::Color::Red());
    EXPECT_EQ(At(Frame(), 0, 0), kBlack);
}

}  // namespace

// Node markers of a selected polygon and the node under a surface point.
#include "NodeMarkers.h"

#include <gtest/gtest.h>

namespace designpad {
namespace {

// The marker is a square around the point. It reaches 3 to each side at zoom 1 (10 - 3 = 7, 10 + 3
// = 13) and 5 at zoom 3, so it grows more slowly than the zoom.
TEST(NodeMarkers, MarkerSizeDependsOnTheZoom)
{
    EXPECT_EQ(NodeMarkerRect({10, 10}, 1), (Rect {7, 7, 13, 13}));
    EXPECT_EQ(NodeMarkerRect({10, 10}, 3), (Rect {5, 5, 15, 15}));
}

TEST(NodeMarkers, NodeUnderPointAtZoomAndOrigin)
{
    const NodeList nodes = {{20, 0, 1}, {0, 30, 1}, {40, 30, 0}};
    const Rect shape {10, 10, 50, 40};
    const SurfaceView view {2, {6, 0}};
    // Node 0 is at surface (2 * 30 - 6, 2 * 10) = (54, 20).
    EXPECT_EQ(NodeUnderPoint(nodes, shape, view, {54, 20}), 0u);
    // Four units right of and below the node still hit, while five to the right miss.
    EXPECT_EQ(NodeUnderPoint(nodes, shape, view, {58, 24}), 0u);
    EXPECT_EQ(NodeUnderPoint(nodes, shape, view, {59, 20}), std::nullopt);
    // Node 1 is at (2 * (10 + 0) - 6, 2 * (10 + 30)) = (14, 80).
    EXPECT_EQ(NodeUnderPoint(nodes, shape, view, {14, 80}), 1u);
    EXPECT_EQ(NodeUnderPoint(nodes, shape, view, {30, 50}), std::nullopt);
}

// At zoom 1 the marker of node 0 spans 2 to 8, so it covers (6, 6) although node 1 lies exactly
// there. List order decides, not distance.
TEST(NodeMarkers, FirstNodeInListOrderWins)
{
    const NodeList nodes = {{5, 5, 1}, {6, 6, 1}};
    EXPECT_EQ(NodeUnderPoint(nodes, {0, 0, 20, 20}, {1, {}}, {6, 6}), 0u);
}

} // namespace
} // namespace designpad

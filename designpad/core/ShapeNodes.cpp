// Node list rules of polygon shapes.
#include "ShapeNodes.h"

#include "Value.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace designpad {

// Holds the polygon rules as free functions over a node list that the caller owns; the shape's
// size is passed in and no state is kept. EncodeNodes and DecodeNodes share one fixed layout and
// must change together, with NodesBlobSize deciding which counts are acceptable. DeleteNode stops
// at two nodes, the same minimum that NodesBlobSize accepts. Node coordinates are relative to the
// shape, and the edits compute in 64 bits where a sum could leave the 32-bit range.
Bytes EncodeNodes(const NodeList& nodes)
{
    Bytes blob;
    blob.reserve(nodes.size() * kNodeBytes);
    for (const ShapeNode& node : nodes) {
        AppendI32(blob, node.x);
        AppendI32(blob, node.y);
        AppendI32(blob, node.visible);
    }
    return blob;
}

std::optional<std::uint64_t> NodesBlobSize(std::int64_t count)
{
    // The range is checked before the cast, so a negative count cannot become a huge size. A count
    // of 3 gives 36 bytes, a count of 1 gives nothing.
    if (count < 2 || count > kMaxNodeCount)
        return std::nullopt;
    return static_cast<std::uint64_t>(count) * kNodeBytes;
}

std::optional<NodeList> DecodeNodes(const Bytes& blob, std::int64_t count)
{
    std::optional<std::uint64_t> size = NodesBlobSize(count);
    // Exact equality keeps the reads below inside the blob: for 3 nodes the offsets are 0, 12 and
    // 24, and the last value ends at byte 36.
    if (!size || blob.size() != *size)
        return std::nullopt;
    NodeList nodes;
    nodes.reserve(static_cast<std::size_t>(count));
    for (std::size_t offset = 0; offset < blob.size(); offset += kNodeBytes)
        nodes.push_back({ReadI32(blob, offset), ReadI32(blob, offset + 4), ReadI32(blob, offset + 8)});
    return nodes;
}

NodeList DefaultNodes(std::int32_t width, std::int32_t height)
{
    // A shape of 100 by 60 gets (50, 0), (0, 60) and (100, 60).
    return {{width / 2, 0, 1}, {0, height, 1}, {width, height, 1}};
}

std::string NodesText(const NodeList& nodes)
{
    std::string text = "{ ";
    char node[64];
    for (const ShapeNode& n : nodes) {
        // Three numbers of at most 11 characters and 10 of punctuation make 43, so the buffer
        // holds any node.
        std::snprintf(node, sizeof node, "{{%i, %i}, %i}, ", n.x, n.y, n.visible);
        text += node;
    }
    text += "{{-1, -1}, 0} }";
    return text;
}

std::optional<NodeBounds> NormalizationOf(const NodeList& nodes, std::int32_t width, std::int32_t height)
{
    std::int64_t minX = INT_MAX, minY = INT_MAX, maxX = 0, maxY = 0;
    for (const ShapeNode& node : nodes) {
        minX = std::min<std::int64_t>(minX, node.x);
        minY = std::min<std::int64_t>(minY, node.y);
        maxX = std::max<std::int64_t>(maxX, node.x);
        maxY = std::max<std::int64_t>(maxY, node.y);
    }
    if (nodes.empty() || (minX == 0 && minY == 0 && maxX - minX == width && maxY - minY == height))
        return std::nullopt;
    // The spans are taken in 64 bits because the distance between two 32-bit coordinates may not
    // fit in 32.
    return NodeBounds {ClampToLong(minX), ClampToLong(minY), ClampToLong(maxX - minX), ClampToLong(maxY - minY)};
}

void InsertNodeAfter(
    NodeList& nodes, std::size_t index, std::int32_t width, std::int32_t height, std::int32_t gridX, std::int32_t gridY)
{
    if (index >= nodes.size())
        return;
    // A grid below 1 would make the remainders and divisions below divide by zero.
    gridX = std::max(gridX, 1);
    gridY = std::max(gridY, 1);
    // With width 120 and grid 8, a sixth is 20 and the step is cut to 16, a whole number of grid
    // cells.
    const std::int32_t stepX = width / 6 - (width / 6) % gridX;
    const std::int32_t stepY = height / 6 - (height / 6) % gridY;
    std::int64_t x = static_cast<std::int64_t>(nodes[index].x) + stepX;
    std::int64_t y = static_cast<std::int64_t>(nodes[index].y) + stepY;
    if (x > width)
        x -= ((x - width + gridX - 1) / gridX) * gridX;
    if (y > height)
        y -= ((y - height + gridY - 1) / gridY) * gridY;
    nodes.insert(nodes.begin() + static_cast<std::ptrdiff_t>(index) + 1, ShapeNode {ClampToLong(x), ClampToLong(y), 1});
}

bool DeleteNode(NodeList& nodes, std::size_t index)
{
    if (nodes.size() <= 2 || index >= nodes.size())
        return false;
    nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void DragNode(NodeList& nodes, std::size_t index, Point point, std::int32_t width, std::int32_t height, bool moveAll)
{
    if (index >= nodes.size())
        return;
    // The inner maximum keeps the upper bound from falling below 0, which std::clamp does not
    // allow.
    const std::int32_t x = std::clamp(point.x, 0, std::max(width, 0));
    const std::int32_t y = std::clamp(point.y, 0, std::max(height, 0));
    if (!moveAll) {
        nodes[index].x = x;
        nodes[index].y = y;
        return;
    }
    // The offset is fixed before the loop, since the grabbed node moves in it too. Only that node
    // is held inside the shape: dragging it from x 10 to 30 takes a node at 90 to 110, even in a
    // shape 100 wide.
    const std::int64_t dx = std::int64_t {x} - nodes[index].x, dy = std::int64_t {y} - nodes[index].y;
    for (ShapeNode& node : nodes) {
        node.x = ClampToLong(node.x + dx);
        node.y = ClampToLong(node.y + dy);
    }
}

} // namespace designpad

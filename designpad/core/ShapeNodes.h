// ShapeNode and the rules of a polygon's node list: the "Nodes" blob, the
// default triangle, the initialiser text for generated code, and the edits
// of the node menu and node dragging.
#pragma once

#include "Bytes.h"
#include "Rect.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace designpad {

struct ShapeNode {
    std::int32_t x = 0; // form units from the shape's top-left corner
    std::int32_t y = 0;
    std::int32_t visible = 1; // non-zero: the segment to the next node is drawn solid
    friend bool operator==(const ShapeNode&, const ShapeNode&) = default;
};

using NodeList = std::vector<ShapeNode>;

// Each node takes 12 bytes in the blob: x, y, visible (32-bit little-endian).
constexpr std::uint64_t kNodeBytes = 12;
// A node count from a file above this is not believed.
constexpr std::int64_t kMaxNodeCount = 65536;

Bytes EncodeNodes(const NodeList& nodes);
// The nodes of a "Nodes" blob read for a stated count: nothing unless the
// count is 2 .. kMaxNodeCount and the blob holds exactly that many nodes.
std::optional<NodeList> DecodeNodes(const Bytes& blob, std::int64_t count);
// The blob size a stated count needs, or nothing for a count that is not
// believed; computed in 64 bits.
std::optional<std::uint64_t> NodesBlobSize(std::int64_t count);

// (width / 2, 0), (0, height), (width, height), all visible.
NodeList DefaultNodes(std::int32_t width, std::int32_t height);
// "{ {{x, y}, visible}, ... {{-1, -1}, 0} }": the generated node table.
std::string NodesText(const NodeList& nodes);

// Where NormalizeNodes puts a polygon: the nodes' smallest x and y and their
// span. Nothing when the nodes already touch the left and top edges and
// span the shape exactly.
struct NodeBounds {
    std::int32_t minX;
    std::int32_t minY;
    std::int32_t spanX;
    std::int32_t spanY;
};
std::optional<NodeBounds> NormalizationOf(const NodeList& nodes, std::int32_t width, std::int32_t height);

// A new visible node after index, a sixth of the shape further right and
// down (snapped to the grid), pulled back inside the shape.
void InsertNodeAfter(NodeList& nodes, std::size_t index, std::int32_t width, std::int32_t height, std::int32_t gridX,
    std::int32_t gridY);
// Removes the node while more than two remain; false when refused.
bool DeleteNode(NodeList& nodes, std::size_t index);
// Moves the grabbed node to a point relative to the shape, clamped inside it;
// with moveAll every node moves by the same offset.
void DragNode(NodeList& nodes, std::size_t index, Point point, std::int32_t width, std::int32_t height, bool moveAll);

} // namespace designpad

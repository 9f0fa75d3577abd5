// Editing a selected polygon's nodes with the mouse on the design surface:
// dragging a node (or, with Control, all of them) and the node menu that
// adds, deletes, hides or fits the nodes.
#pragma once

#include "SelectionTracker.h"

#include "Controls.h"
#include "ShapeSite.h"

#include <windows.h>

#include <cstddef>
#include <optional>

namespace designpad::win {

// The commands of the node menu.
enum NodeCommand : UINT {
    kAddNode = 32768,
    kDeleteNode = 32769,
    kResizeToContext = 32770,
    kToggleVisible = 32771,
};

struct NodeHit {
    ShapeSite* shape;
    std::size_t node;
};

// The selected polygon whose node marker holds the surface point, and that node.
std::optional<NodeHit> PolygonNodeAt(const Controls& sites, const SurfaceView& view, Point surfacePoint);

// Runs the drag while the left button is held; true when a node moved (the
// form is then marked dirty).
bool DragPolygonNode(HWND window, Surface& surface, const NodeHit& hit, const TrackingSettings& settings);

// Shows the node menu at a screen point and carries out the chosen command.
void ShowNodeMenu(HWND window, Surface& surface, const NodeHit& hit, const TrackingSettings& settings,
                  POINT screenPoint);

void RunNodeCommand(UINT command, Surface& surface, const NodeHit& hit, const TrackingSettings& settings);

} // namespace designpad::win

// Node dragging and the node menu of a selected polygon.
#include "NodeEditing.h"

#include "NodeMarkers.h"
#include "Surface.h"
#include "SurfaceGeometry.h"

#include <windowsx.h>

namespace designpad::win {

namespace {

// The drag's point in the shape's own form units: snapped down to the grid
// unless Shift is held.
Point NodePointOf(LPARAM lParam, WPARAM flags, const ShapeSite& shape, const TrackingSettings& settings)
{
    // The coordinates are read as signed values, so a captured drag to the left of or above the
    // window gives small negative numbers instead of huge positive ones.
    Point point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (!(flags & MK_SHIFT)) {
        point.x = Remainder(point.x, settings.gridX);
        point.y = Remainder(point.y, settings.gridY);
    }
    const Point form = SurfaceToForm(point, settings.view);
    const Rect rect = shape.ObjectRect();
    // Nodes are kept relative to the shape's top-left corner: form point (130, 75) in a shape
    // whose corner is at (100, 50) becomes (30, 25).
    return {form.x - rect.left, form.y - rect.top};
}

void RepaintShape(Surface& surface, const ShapeSite& shape)
{
    surface.Repaint(shape.GetUpdateRect(), true);
}

} // namespace

// Sites are tried in ascending index, so where markers of two selected polygons overlap, the lower
// index wins. The hit carries a bare pointer to a site it does not own, so it may be used only
// while that site exists.
std::optional<NodeHit> PolygonNodeAt(const Controls& sites, const SurfaceView& view, Point surfacePoint)
{
    for (int index = 0; index < sites.Count(); ++index) {
        auto* shape = dynamic_cast<ShapeSite*>(&sites.Site(index));
        if (!shape || shape->Kind() != kPolygon || !shape->IsSelected())
            continue;
        if (auto node = NodeUnderPoint(shape->Nodes(), shape->ObjectRect(), view, surfacePoint))
            return NodeHit{shape, *node};
    }
    return std::nullopt;
}

// Runs its own message loop and edits the shape's live node list on each mouse move. The copy
// taken at the start is compared with the result at the end, so a press and release without
// movement reports false and does not mark the form dirty.
bool DragPolygonNode(HWND window, Surface& surface, const NodeHit& hit, const TrackingSettings& settings)
{
    ShapeSite& shape = *hit.shape;
    const NodeList before = shape.Nodes();
    // With the capture, mouse messages keep coming to this window, in its client coordinates, even
    // when the pointer leaves it.
    SetCapture(window);
    MSG message;
    bool done = false;
    while (!done && GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Once another window holds the capture, the button release may never arrive here, so the
        // drag has to end.
        if (GetCapture() != window)
            break;
        switch (message.message) {
        case WM_MOUSEMOVE: {
            const Rect rect = shape.ObjectRect();
            DragNode(shape.Nodes(), hit.node, NodePointOf(message.lParam, message.wParam, shape, settings),
                     rect.Width(), rect.Height(), (message.wParam & MK_CONTROL) != 0);
            RepaintShape(surface, shape);
            break;
        }
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
            done = true;
            break;
        case WM_KEYDOWN:
            done = message.wParam == VK_ESCAPE;
            break;
        // Key messages are consumed here, so no window acts on typing while nodes are being moved.
        case WM_KEYUP:
        case WM_CHAR:
            break;
        // Other messages, WM_PAINT among them, are still dispatched, so windows go on being drawn
        // during the drag.
        default:
            DispatchMessageW(&message);
            break;
        }
    }
    if (GetCapture() == window)
        ReleaseCapture();
    const bool moved = shape.Nodes() != before;
    if (moved)
        surface.SetDirty(true);
    return moved;
}

void ShowNodeMenu(HWND window, Surface& surface, const NodeHit& hit, const TrackingSettings& settings,
                  POINT screenPoint)
{
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return;
    const std::size_t count = hit.shape->Nodes().size();
    AppendMenuW(menu, MF_STRING, kAddNode, L"&Add node");
    // Deleting needs at least three nodes, so that two remain as the ends of one segment.
    AppendMenuW(menu, MF_STRING | (count >= 3 ? 0u : MF_GRAYED), kDeleteNode, L"&Delete node");
    // A node's visible flag belongs to the segment that starts at it, and the last node starts
    // none: with 4 nodes, indexes 0 to 2 can be toggled and index 3 is greyed.
    AppendMenuW(menu, MF_STRING | (hit.node + 1 < count ? 0u : MF_GRAYED), kToggleVisible, L"&Toggle visible");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kResizeToContext, L"&Resize to context");
    // TPM_RETURNCMD makes the call return the chosen identifier instead of posting WM_COMMAND; 0
    // means that nothing was chosen.
    const UINT command = static_cast<UINT>(TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD, screenPoint.x,
                                                          screenPoint.y, 0, window, nullptr));
    DestroyMenu(menu);
    if (command != 0)
        RunNodeCommand(command, surface, hit, settings);
}

void RunNodeCommand(UINT command, Surface& surface, const NodeHit& hit, const TrackingSettings& settings)
{
    ShapeSite& shape = *hit.shape;
    NodeList& nodes = shape.Nodes();
    const Rect rect = shape.ObjectRect();
    switch (command) {
    case kAddNode:
        InsertNodeAfter(nodes, hit.node, rect.Width(), rect.Height(), settings.gridX, settings.gridY);
        break;
    case kDeleteNode:
        DeleteNode(nodes, hit.node);
        break;
    case kToggleVisible:
        // Checked here as well as in the menu, because this function can be called with a command
        // directly.
        if (hit.node + 1 < nodes.size())
            nodes[hit.node].visible = nodes[hit.node].visible ? 0 : 1;
        break;
    case kResizeToContext:
        shape.NormalizeNodes();
        return;
    default:
        return;
    }
    // The node list is part of the form file: an edit makes the form dirty.
    surface.SetDirty(true);
    RepaintShape(surface, shape);
}

} // namespace designpad::win

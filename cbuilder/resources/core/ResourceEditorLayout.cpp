// The resource editor window's layout arithmetic.
#include "ResourceEditorLayout.h"

#include <algorithm>

namespace cbuilder::resources {

namespace {

// Works out the places of tree, splitter and panes, and the limits of the drag bar, from its
// arguments alone.
constexpr double SplitterMargin = 1500;
constexpr double DragMargin = 500;
constexpr double PanelGap = 40;
constexpr double PanelRoom = 125;

} // namespace

ResourceEditorPlaces ResourceEditorLayout(double x, double windowWidth, double innerWidth, double innerHeight,
                                          double toolbarHeight)
{
    // The later limit wins: in a window 2000 wide, x is raised to 1500 and then cut to 500; in one
    // narrower than 1500 it ends at 0.
    x = std::max(x, SplitterMargin);
    x = std::min(x, windowWidth - SplitterMargin);
    x = std::max(x, 0.0);
    return {x, x + PanelGap, std::max(innerWidth - (x + PanelRoom), 0.0), toolbarHeight,
            std::max(innerHeight - toolbarHeight, 0.0)};
}

double SplitterBarLeft(double splitterLeft, double mouseX, double windowWidth)
{
    const double left = splitterLeft + mouseX;
    // In a window narrower than 1000 the left margin wins and the bar stands at 500.
    return std::max(DragMargin, std::min(left, windowWidth - DragMargin));
}

} // namespace cbuilder::resources

#include "WindowLayout.h"

#include <algorithm>

namespace tracewin {

PaneLayout SizeControls(double x, double windowWidth, double innerHeight, double titlesTop, double titlesHeight)
{
    // The lower limit first, so that a window too narrow for both ends at
    // its own width less the minimum.
    x = std::max(x, kPaneMinimum);
    if (x > windowWidth - kPaneMinimum)
        x = windowWidth - kPaneMinimum;
    PaneLayout layout;
    layout.splitter = x;
    layout.eventsWidth = x;
    layout.splitterLeft = x;
    layout.messagesLeft = x + 150;
    layout.messagesWidth = windowWidth - (layout.eventsWidth + 300);
    layout.panesTop = titlesTop + titlesHeight;
    layout.panesHeight = innerHeight - (titlesTop + titlesHeight) - 30;
    return layout;
}

double ResizedWidth(double windowWidth)
{
    return std::max(windowWidth, kWindowMinimumWidth);
}

double DragBarLeft(double splitterLeft, double mouseX, double windowWidth)
{
    return std::clamp(splitterLeft + mouseX, kDragMargin, std::max(kDragMargin, windowWidth - kDragMargin));
}

} // namespace tracewin

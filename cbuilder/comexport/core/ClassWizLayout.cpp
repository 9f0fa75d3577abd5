// The COM export wizard's layout arithmetic.
#include "ClassWizLayout.h"

#include <algorithm>

namespace cbuilder::comexport {

namespace {

constexpr double SplitterMargin = 1500;
constexpr double DragMargin = 500;
constexpr double ListGap = 40;
constexpr double ListRoom = 140;
constexpr double TitleIndent = 20;
constexpr double TitleRoom = 40;

} // namespace

ClassWizPlaces ClassWizLayout(double x, double windowWidth, double titleBottom, double statusTop)
{
    // The lower bound is applied before the upper one, so the upper one wins in a window narrower
    // than 3000: for x 1000 and width 2000, x becomes 1500, then 500. The outer max keeps x from
    // going negative below a width of 1500.
    x = std::max(std::min(std::max(x, SplitterMargin), windowWidth - SplitterMargin), 0.0);
    const double listWidth = std::max(windowWidth - x - ListRoom, 0.0);
    return {x,
            x + ListGap,
            listWidth,
            x,
            x + ListGap + TitleIndent,
            std::max(listWidth - TitleRoom, 0.0),
            titleBottom,
            std::max(statusTop - titleBottom, 0.0)};
}

double ClassWizBarLeft(double splitterLeft, double mouseX, double windowWidth)
{
    // Here the left margin is applied last and wins: in a window 800 wide the upper bound is 300,
    // yet the result is 500.
    return std::max(DragMargin, std::min(splitterLeft + mouseX, windowWidth - DragMargin));
}

} // namespace cbuilder::comexport

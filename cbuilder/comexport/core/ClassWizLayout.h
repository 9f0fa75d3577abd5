// Where the COM export wizard puts its tree, splitter, list and titles for a
// splitter position, and where the splitter's drag bar may go. All lengths
// are twips.
#pragma once

namespace cbuilder::comexport {

// The narrowest the window may be.
inline constexpr double ClassWizMinimumWidth = 3000;

struct ClassWizPlaces {
    double treeWidth;  // also the splitter's left
    double listLeft;
    double listWidth;
    double leftTitleWidth;
    double rightTitleLeft;
    double rightTitleWidth;
    double top;     // tree, splitter and list, below the title strip
    double height;  // down to the status bar
};

// The layout for splitter position x, held between 1500 and windowWidth -
// 1500: the tree x wide, the list 40 right of it and windowWidth less the
// tree's width less 140 wide, the titles over them (the right one 20 inside
// the list's left and 40 narrower). Lengths that would be negative are 0.
ClassWizPlaces ClassWizLayout(double x, double windowWidth, double titleBottom, double statusTop);

// The drag bar's left when the mouse is mouseX right of the splitter's left:
// it follows the mouse but stays 500 inside either edge of the window.
double ClassWizBarLeft(double splitterLeft, double mouseX, double windowWidth);

} // namespace cbuilder::comexport

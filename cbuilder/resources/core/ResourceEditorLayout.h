// Where the resource editor window puts its tree, splitter and panes for a
// splitter position, and where the splitter's drag bar may go. All lengths
// are twips.
#pragma once

namespace cbuilder::resources {

// The narrowest the window may be.
inline constexpr double ResourceEditorMinimumWidth = 3000;

struct ResourceEditorPlaces {
    double treeWidth;    // also the splitter's left
    double panelLeft;    // the panes' left
    double panelWidth;
    double top;          // tree, splitter and panes
    double height;
};

// The layout for splitter position x: x kept at least 1500 and then at most
// windowWidth - 1500, the panes 40 right of it over the rest of the inner
// width, everything below the toolbar (toolbarHeight 0 when it is hidden).
// Lengths that would be negative are 0.
ResourceEditorPlaces ResourceEditorLayout(double x, double windowWidth, double innerWidth, double innerHeight,
                                          double toolbarHeight);

// The drag bar's left when the mouse is mouseX right of the splitter's left:
// it follows the mouse but stays 500 inside either edge of the window.
double SplitterBarLeft(double splitterLeft, double mouseX, double windowWidth);

} // namespace cbuilder::resources

// Where the console window's panes go: the Events pane on the left, the
// splitter, the Messages pane on the right, under the strip of their titles.
// Every length is in twips.
#pragma once

namespace tracewin {

// The splitter keeps this much of the window on either side of it.
constexpr double kPaneMinimum = 1500;
// The narrowest the window becomes.
constexpr double kWindowMinimumWidth = 3000;
// The drag bar keeps this far from the window's edges.
constexpr double kDragMargin = 500;

struct PaneLayout {
    double splitter = 0;  // the splitter position after its limits
    double eventsWidth = 0;
    double splitterLeft = 0;
    double messagesLeft = 0;
    double messagesWidth = 0;
    double panesTop = 0;
    double panesHeight = 0;
};

// The panes for a splitter at x in a window windowWidth wide (outside) and
// innerHeight high (inside), under a title strip at titlesTop, titlesHeight high.
PaneLayout SizeControls(double x, double windowWidth, double innerHeight, double titlesTop, double titlesHeight);

// The width a resized window keeps.
double ResizedWidth(double windowWidth);

// The drag bar's left for the mouse at mouseX over a splitter at splitterLeft.
double DragBarLeft(double splitterLeft, double mouseX, double windowWidth);

} // namespace tracewin

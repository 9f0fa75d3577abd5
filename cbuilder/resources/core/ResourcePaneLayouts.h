// Where the picture, menu and accelerator panes put their controls when a
// pane is resized, and how large the picture pane shows a bitmap. All
// lengths are twips.
#pragma once

#include <optional>

namespace cbuilder::resources {

// A row of the picture and accelerator panes: a field that stretches, and
// its button ("...", "1,2,3") 675 from the pane's right edge.
struct PaneFieldRow {
    double fieldWidth;
    double buttonLeft;
};
PaneFieldRow PaneFieldRowLayout(double innerWidth, double fieldLeft);

// The menu pane: the Verify button's top once the pane is taller than 555,
// and the list's height while there is room for it; nothing where the
// control keeps its place.
struct MenuPanePlaces {
    std::optional<double> verifyTop;
    std::optional<double> listHeight;
};
MenuPanePlaces MenuPaneLayout(double innerHeight, double listTop);

// The width of a list's last column: the list's width less its other
// columns and 600.
double LastColumnWidth(double listWidth, double otherColumns);

// The bitmap image of the picture pane: the picture's height, at most the
// room below the "Preview:" label, its width from the picture's aspect
// (1 without a picture or height), made smaller in steps of 15 until the
// width fits the file label's; never lower than 360.
struct ImageSize {
    double width;
    double height;
};
ImageSize BitmapImageSize(double pictureWidth, double pictureHeight, double roomBelowLabel, double fileLabelWidth);

} // namespace cbuilder::resources

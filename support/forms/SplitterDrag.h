// SplitterDrag: the drag of the splitter between two panes of a form. A
// mouse-down on the handle (an Image with the west-east pointer) shows the
// bar, a grey strip half the handle's width over it; the bar follows the
// mouse to where barLeft places it; the mouse-up lays the panes out at the
// bar's left and hides the bar.
#pragma once

#include "Image.h"
#include "PictureBox.h"

#include <functional>

namespace velkast::forms {

class SplitterDrag {
public:
    // The bar's left for the mouse at x over the handle at handleLeft, in
    // the form's scale.
    using BarLeft = std::function<double(double handleLeft, double x)>;

    // Takes the handle's mouse events and the bar's painting.
    SplitterDrag(Image& handle, PictureBox& bar, BarLeft barLeft, std::function<void(double left)> layOut);
    SplitterDrag(const SplitterDrag&) = delete;
    SplitterDrag& operator=(const SplitterDrag&) = delete;

private:
    void MouseDown();
    void MouseMove(double x);
    void MouseUp();

    Image& handle_;
    PictureBox& bar_;
    BarLeft barLeft_;
    std::function<void(double left)> layOut_;
    bool dragging_ = false;
};

}

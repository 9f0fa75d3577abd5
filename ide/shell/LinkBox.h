// A borderless box that holds labels acting as links: it draws each label in
// the colour its owner chooses, in the box's own background, and shows the
// hand pointer over the labels marked as links.
#pragma once

#include "PictureBox.h"

#include <functional>
#include <vector>

namespace velkast::shell {

class LinkBox : public forms::PictureBox {
public:
    // The text colour of a label of the box, by its window.
    std::function<COLORREF(HWND label)> LabelColour;
    // The labels that show the hand pointer.
    std::vector<HWND> Links;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}

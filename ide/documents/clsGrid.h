// The property window's grid: the grid's rules (GridModel) drawn on the
// hidden drawing form and copied into the owner's picture box, scrolled by
// the owner's scroll bar "vScroll". The owner forwards paint (When_FastPaint),
// resize, scroll (When_ScrollChange), mouse and navigation keys to it.
#pragma once

#include "GridModel.h"
#include "GridSurfacesOnForms.h"

#include "Form.h"
#include "PixelPictureBox.h"

#include <memory>

namespace velkast::documents {

class clsGrid : public GridModel {
public:
    clsGrid() = default;
    ~clsGrid();

    // Keeps the owner window and its picture box; the drawing form must be
    // loaded.
    void Init(forms::Form& f, forms::PixelPictureBox& pBox, long StartPos);

private:
    std::unique_ptr<DrawFormCanvas> drawCanvas_;
    std::unique_ptr<PictureBoxSurface> boxSurface_;
    std::unique_ptr<NamedScrollBar> namedBar_;
};

}

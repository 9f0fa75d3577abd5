// The grid attached to the IDE's windows.
#include "clsGrid.h"

#include "RuntimeError.h"

namespace velkast::documents {

// Ties the property window's grid to its drawing surfaces; they are members of this class, so they
// die before the GridModel base, and Detach must run first.
clsGrid::~clsGrid()
{
    Detach();
}

void clsGrid::Init(forms::Form& f, forms::PixelPictureBox& pBox, long StartPos)
{
    shell::frmDraw* draw = shell::frmDraw::Instance();
    // Checked before any surface is made, so a failed call attaches nothing.
    if (!draw || !draw->hDC())
        throw errors::RuntimeError(91, "Object variable or With block variable not set");
    drawCanvas_ = std::make_unique<DrawFormCanvas>(*draw, pBox);
    boxSurface_ = std::make_unique<PictureBoxSurface>(pBox);
    namedBar_ = std::make_unique<NamedScrollBar>(f);
    Attach(*drawCanvas_, *boxSurface_, *namedBar_, StartPos);
}

}

/*
 * Ties a handle's mouse events to a bar that previews the new split. MouseDown places the bar and
 * sets dragging_, without which the other two do nothing; MouseMove changes only the bar's left,
 * and MouseUp passes that left to layOut_. The handlers hold this object's address, so it must
 * outlive the handle's mouse events.
 */
#include "SplitterDrag.h"

#include "GdiObject.h"

namespace velkast::forms {

SplitterDrag::SplitterDrag(Image& handle, PictureBox& bar, BarLeft barLeft, std::function<void(double left)> layOut)
    : handle_(handle), bar_(bar), barLeft_(std::move(barLeft)), layOut_(std::move(layOut))
{
    handle_.MousePointer = vbSizeWE;
    handle_.MouseDown = [this](int, int, double, double) { MouseDown(); };
    handle_.MouseMove = [this](int, int, double X, double) { MouseMove(X); };
    handle_.MouseUp = [this](int, int, double, double) { MouseUp(); };
    bar_.SetVisible(false);
    bar_.Paint = [](HDC dc) {
        RECT area{};
        GetClipBox(dc, &area);
        const win32::UniqueGdiObject<HBRUSH> grey(CreateSolidBrush(RGB(0x80, 0x80, 0x80)));
        FillRect(dc, &area, grey.get());
    };
}

void SplitterDrag::MouseDown()
{
    bar_.Move(handle_.Left(), handle_.Top(), handle_.Width() / 2, handle_.Height() - 20);
    bar_.SetVisible(true);
    bar_.ZOrder(0);
    dragging_ = true;
}

void SplitterDrag::MouseMove(double x)
{
    if (dragging_)
        bar_.Move(barLeft_(handle_.Left(), x), bar_.Top(), bar_.Width(), bar_.Height());
}

void SplitterDrag::MouseUp()
{
    if (!dragging_)
        return;
    layOut_(bar_.Left());
    bar_.SetVisible(false);
    dragging_ = false;
}

}

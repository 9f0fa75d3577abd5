// The form designer window's geometry: the container with the add-in's band,
// the menu bar and the surface, the handles that size it, the scroll bars
// that move it, and the zoom steps.
#include "frmDocForm.h"

#include "DesignerCommands.h"
#include "EventArguments.h"
#include "WindowBackground.h"
#include "clsForms.h"

#include "AddInEvents.h"
#include "LateBound.h"
#include "frmPropertiesEx.h"

#include "InputPreview.h"
#include "Procedure.h"

#include <commctrl.h>
#include <olectl.h>
#include <windowsx.h>

#include <cmath>

namespace velkast::documents {

namespace {

constexpr wchar_t kModule[] = L"frmDocForm.frm";
constexpr long kReservedHeightEvent = 136, kLayoutEvent = 135;
// The high bit marks an OLE colour as a system colour whose COLOR_ index is in the low byte.
constexpr long kSystemColour = static_cast<long>(0x80000000);

// A RECT holds edges while a Box holds extents: left 10 and right 330 match a Box with left 10 and
// width 320.
bool SameBox(const RECT& place, const Box& box)
{
    return place.left == box.left && place.top == box.top && place.right - place.left == box.width &&
           place.bottom - place.top == box.height;
}

long HalfEven(double value)
{
    return static_cast<long>(std::nearbyint(value));
}

}

// menuCtrl names pContainer as its parent, so its coordinates count from the container's corner.
// The handles and scroll bars are placed beside the container, not in it, so they don't travel
// with it and have to be placed again after it moves.
std::vector<forms::ControlLayout> frmDocForm::Layout()
{
    std::vector<forms::ControlLayout> layout{
        {&tBar, L"tBar", L"", 0, 0, 400, 28},
        {&pContainer, L"pContainer", L"", kContainerMargin, 28 + kContainerMargin, 320, 240},
        {&menuCtrl, L"menuCtrl", L"", 0, 0, 206, 0, &pContainer},
        {&hScroll, L"hScroll", L"", 0, 0, 100, 17},
        {&vScroll, L"vScroll", L"", 0, 0, 17, 100},
    };
    for (forms::PixelPictureBox& handle : tAnchor)
        layout.push_back({&handle, L"tAnchor", L"", 0, 0, kHandleSize, kHandleSize});
    for (forms::PixelPictureBox& handle : anchor)
        layout.push_back({&handle, L"anchor", L"", 0, 0, kHandleSize, kHandleSize});
    return layout;
}

// The index ties a handle to its direction: 0 sizes both ways, 1 the width and 2 the height, as
// the cursors show. tAnchor answers the mouse, while anchor just draws an outline.
void frmDocForm::SetUpHandles()
{
    pContainer.SetBackColor(kSystemColour | COLOR_ACTIVECAPTION);
    pContainer.Resize = [this] { pContainer_Resize(); };
    pContainer.Paint = [this](HDC) { pContainer_Paint(); };
    pContainer.DblClick = [this] { fc_DblClick(); };
    for (forms::ScrollBar* bar : {static_cast<forms::ScrollBar*>(&hScroll), static_cast<forms::ScrollBar*>(&vScroll)}) {
        bar->SetVisible(false);
        bar->SmallChange = 8;
        bar->LargeChange = 64;
    }
    hScroll.Change = [this] { hScroll_Change(); };
    vScroll.Change = [this] { vScroll_Change(); };
    const wchar_t* cursors[] = {IDC_SIZENWSE, IDC_SIZEWE, IDC_SIZENS};
    for (int index = 0; index < 3; ++index) {
        tAnchor[index].SetBackColor(kSystemColour | COLOR_ACTIVECAPTION);
        tAnchor[index].SetMousePointer(cursors[index]);
        tAnchor[index].MouseDown = [this, index](int Button, int, double X, double Y) {
            tAnchor_MouseDown(index, Button, X, Y);
        };
        anchor[index].SetBackColor(backColor_);
        anchor[index].Paint = [](HDC dc) {
            RECT outline{0, 0, kHandleSize, kHandleSize};
            FrameRect(dc, &outline, GetSysColorBrush(COLOR_HIGHLIGHT));
        };
    }
}

long frmDocForm::ToolbarHeight() const
{
    return tBar.hWnd() && tBar.Visible() ? static_cast<long>(tBar.Height()) : 0;
}

long frmDocForm::MenuBarHeight()
{
    return menuCtrl.MenuHeight();
}

Box frmDocForm::ControlBox(const forms::Control& control) const
{
    return {static_cast<long>(control.Left()), static_cast<long>(control.Top()), static_cast<long>(control.Width()),
            static_cast<long>(control.Height())};
}

Box frmDocForm::ContainerBox() const
{
    return ControlBox(pContainer);
}

// The height comes from the add-in event's answer, turned into a number. RedrawCaption takes a
// failure here as a height of 0.
long frmDocForm::GetReservedHeight()
{
    return shell::LongOf(shell::DispatchAddInEvent(kReservedHeightEvent, HandleNumber(pContainer.hWnd()),
                                                   HandleNumber(pContainer.hDC()), com::Variant(fc.Dispatch())));
}

void frmDocForm::pContainer_Resize()
{
    RedrawCaption();
}

void frmDocForm::pContainer_Paint()
{
    // A repaint lays the container out where it stands.
    const bool moving = m_InMove;
    // With the flag set, RedrawCaption skips its first step, which would take a scrolled container
    // back to the margin. The earlier value is restored, rather than false, in case the paint
    // falls inside a move that set the flag itself.
    m_InMove = true;
    RedrawCaption();
    m_InMove = moving;
}

// Stacks the band, the menu bar and the surface from top to bottom. With an inner size of 320 by
// 240, a band of 20 and a menu of 19, the menu goes to top 20 and the surface to top 39 with
// height 201. Handles and scroll bars follow last because they depend on the container's final
// box.
void frmDocForm::RedrawCaption()
{
    if (!fc.Dispatch() || !pContainer.hWnd())
        return;
    errors::Procedure proc(kModule, L"RedrawCaption");
    proc.Step(1, [&] {
        if (!m_InMove)
            MoveContainer(kContainerMargin, ToolbarHeight() + kContainerMargin);
    });
    long reserved = 0;
    try {
        reserved = GetReservedHeight();
    } catch (...) {
        reserved = 0;
    }
    proc.Step(2, [&] {
        const long menuHeight = MenuBarHeight();
        const long width = pContainer.InnerWidth();
        const long height = pContainer.InnerHeight();
        menuCtrl.Move(0, reserved, width, menuHeight);
        const Box wanted{0, reserved + menuHeight, width, height - reserved - menuHeight};
        RECT current{};
        // GetWindowRect answers in screen coordinates; mapping both corners brings them into the
        // container's client area, where wanted is measured. Without a surface window the
        // rectangle stays all zero.
        if (const HWND surfaceWindow = fc.Window()) {
            GetWindowRect(surfaceWindow, &current);
            MapWindowPoints(HWND_DESKTOP, pContainer.hWnd(), reinterpret_cast<POINT*>(&current), 2);
        }
        // This return ends step 2 only, so step 3 still runs. It also keeps a repaint that changes
        // no size from setting Dirty below.
        if (SameBox(current, wanted))
            return;
        fc.Move({wanted.left, wanted.top, wanted.left + wanted.width, wanted.top + wanted.height});
        DesignSurface surface = Surface();
        // The form's properties hold unzoomed sizes: a surface 640 wide at factor 2 writes a
        // (Width) of 320. The lower bound of 1 prevents a division by zero.
        const double zoom = static_cast<double>(std::max(surface.ZoomFactor(), 1L));
        PropertySet form = surface.Properties();
        form.SetPropertyValue(L"(Width)", std::to_wstring(HalfEven(width / zoom)), false);
        form.SetPropertyValue(L"(Height)", std::to_wstring(HalfEven(wanted.height / zoom)), false);
        if (frmPropertiesEx* properties = frmPropertiesEx::Instance())
            properties->SelectControl(form.Object(), fc.Dispatch());
        surface.Put(L"Dirty", com::Variant(true));
    });
    proc.Step(3, [&] {
        RedrawAnchors();
        EnableScrolls();
        shell::DispatchAddInEvent(kLayoutEvent, HandleNumber(pContainer.hWnd()), HandleNumber(pContainer.hDC()),
                                  com::Variant(fc.Dispatch()));
    });
}

// Height means the surface's height alone; the window's height adds the band and the menu bar. A
// planned height of 200 with a band of 20 and a menu of 19 gives a window of 239.
void frmDocForm::MoveContainer(long Left, std::optional<long> Top, std::optional<long> Width,
                               std::optional<long> Height)
{
    const ContainerMove move =
        PlanContainerMove(ContainerBox(), GetReservedHeight() + MenuBarHeight(), Left, Top, Width, Height);
    const bool moving = m_InMove;
    // SetWindowPos can raise the container's resize before it returns, and that runs
    // RedrawCaption. The flag stops it from sending the container back to the margin halfway
    // through this move.
    m_InMove = true;
    if (move.sized) {
        const long height = move.place.height + GetReservedHeight() + MenuBarHeight();
        const Box before = ContainerBox();
        SetWindowPos(pContainer.hWnd(), nullptr, move.place.left, move.place.top, move.place.width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // A size that did not change raises no resize; the layout runs all the same.
        if (before.width == move.place.width && before.height == height)
            RedrawCaption();
    } else {
        // SWP_NOSIZE makes Windows ignore the two zeros, so the container keeps its size and no
        // layout follows. Callers that only move it place the handles themselves.
        SetWindowPos(pContainer.hWnd(), nullptr, move.place.left, move.place.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_InMove = moving;
}

void frmDocForm::RedrawAnchors()
{
    const AnchorPlaces places = PlaceAnchors(ContainerBox());
    for (size_t index = 0; index < 3; ++index) {
        anchor[index].Move(places.outline[index].left, places.outline[index].top, kHandleSize, kHandleSize);
        tAnchor[index].Move(places.sizing[index].left, places.sizing[index].top, kHandleSize, kHandleSize);
    }
}

void frmDocForm::EnableScrolls()
{
    RECT inner{};
    GetClientRect(hWnd(), &inner);
    const Box container = ContainerBox();
    const ScrollPlan plan = PlanScrollBars(inner.right, inner.bottom, container.width, container.height, ToolbarHeight());
    const std::pair<forms::ScrollBar*, ScrollBarPlan> bars[] = {{&hScroll, plan.horizontal}, {&vScroll, plan.vertical}};
    for (const auto& [bar, wanted] : bars) {
        // A bar that is no longer needed returns to 0, so it leaves no offset behind that the user
        // could not scroll away.
        if (!wanted.visible) {
            bar->SetVisible(false);
            bar->SetValue(0);
        } else {
            bar->SetMax(wanted.max);
            bar->SetVisible(true);
            bar->ZOrder(0);
        }
    }
    ResizeScrolls();
}

// Reads which bars are visible, so EnableScrolls calls it only after it has shown or hidden both.
void frmDocForm::ResizeScrolls()
{
    RECT inner{};
    GetClientRect(hWnd(), &inner);
    const ScrollBarBoxes boxes =
        PlaceScrollBars(inner.right, inner.bottom, ToolbarHeight(), hScroll.Visible(), vScroll.Visible(),
                        static_cast<long>(hScroll.Height()), static_cast<long>(vScroll.Width()));
    hScroll.Move(boxes.horizontal.left, boxes.horizontal.top, boxes.horizontal.width, boxes.horizontal.height);
    vScroll.Move(boxes.vertical.left, boxes.vertical.top, boxes.vertical.width, boxes.vertical.height);
}

void frmDocForm::Form_Resize()
{
    // The toolbar adjusts itself first because the layout below reads its height through
    // ToolbarHeight.
    if (tBar.hWnd())
        SendMessageW(tBar.hWnd(), TB_AUTOSIZE, 0, 0);
    // The layout of a window being sized ignores errors.
    try {
        EnableScrolls();
        ResizeScrolls();
    } catch (...) {
    }
}

void frmDocForm::hScroll_Change()
{
    if (!fc.Dispatch())
        return;
    MoveContainer(ContainerLeftAtScroll(hScroll.Value(), Surface().ZoomFactor()));
    RedrawAnchors();
}

void frmDocForm::vScroll_Change()
{
    if (!fc.Dispatch())
        return;
    // Left is a required argument, so a vertical scroll passes the current one back to leave it
    // unchanged.
    MoveContainer(ContainerBox().left, ContainerTopAtScroll(vScroll.Value(), Surface().ZoomFactor(), ToolbarHeight()));
    RedrawAnchors();
}

void frmDocForm::ZoomPlus()
{
    errors::Procedure proc(kModule, L"ZoomPlus");
    proc.Step(1, [&] {
        DesignSurface surface = Surface();
        const std::optional<long> next = ZoomInFactor(surface.ZoomFactor());
        // No further step exists in this direction, so the zoom stays as it is.
        if (!next)
            return;
        ApplyZoom(*next);
    });
}

void frmDocForm::ZoomMinus()
{
    errors::Procedure proc(kModule, L"ZoomMinus");
    proc.Step(1, [&] {
        DesignSurface surface = Surface();
        const std::optional<long> next = ZoomOutFactor(surface.ZoomFactor());
        if (!next)
            return;
        ApplyZoom(*next);
    });
}

void frmDocForm::ApplyZoom(long zoom)
{
    // Scroll offsets are worked out with the zoom factor, so the bars go back to 0 before the
    // factor changes.
    for (forms::ScrollBar* bar : {static_cast<forms::ScrollBar*>(&hScroll), static_cast<forms::ScrollBar*>(&vScroll)}) {
        if (bar->Visible())
            bar->SetValue(0);
    }
    const clsForms& list = fSinkObject ? *fSinkObject : FormWindows();
    DesignSurface surface = Surface();
    // The grid is given in zoomed units: a grid of 8 at factor 2 becomes 16.
    surface.Put(L"GridSizeX", com::Variant(zoom * list.m_gridX));
    surface.Put(L"GridSizeY", com::Variant(zoom * list.m_gridY));
    surface.Put(L"ZoomFactor", com::Variant(zoom));
    // The surface keeps its factor within its bounds: the container follows
    // the factor it took.
    const long taken = surface.ZoomFactor();
    PropertySet form = surface.Properties();
    // Unzoomed sizes are multiplied by the factor: a (Width) of 320 at factor 2 asks for 640.
    // RedrawCaption divides by the same factor when it writes the property back, so zooming keeps
    // the form's own size.
    const Box container = ContainerBox();
    MoveContainer(container.left, container.top, static_cast<long>(form.NumericValue(L"(Width)")) * taken,
                  static_cast<long>(form.NumericValue(L"(Height)")) * taken);
    pContainer.Refresh();
}

void frmDocForm::tAnchor_MouseDown(int Index, int Button, double X, double Y)
{
    if (Button != forms::vbLeftButton)
        return;
    const long grabX = static_cast<long>(X), grabY = static_cast<long>(Y);
    // X and Y count from the handle's corner. Adding its position gives form coordinates, the ones
    // Form_MouseMove receives: a grab at 3 on a handle at 330 is 333.
    const Box handle = ControlBox(tAnchor[static_cast<size_t>(Index)]);
    m_Drag = GrabHandle(Index, grabX, grabY, handle.left + grabX, handle.top + grabY, ContainerBox(),
                        GetReservedHeight() + MenuBarHeight());
    // The form captures the mouse, so the moves and the release reach its WindowProc even when the
    // pointer leaves the handle or the window.
    SetCapture(hWnd());
}

void frmDocForm::Form_MouseMove(POINT at)
{
    const Box container = ContainerBox();
    // m_Drag.handle counts from 1, hence the subtraction. The caller must have ruled out
    // kNoHandle.
    forms::PixelPictureBox& handle = tAnchor[static_cast<size_t>(m_Drag.handle - 1)];
    const Box now = ControlBox(handle);
    const HandleDragStep step = DragHandleTo(m_Drag, at.x, at.y, container, {now.left, now.top});
    handle.Move(step.handle.left, step.handle.top, kHandleSize, kHandleSize);
    MoveContainer(container.left, container.top, step.width, step.height);
}

void frmDocForm::Form_MouseUp()
{
    if (GetCapture() == hWnd())
        ReleaseCapture();
    // Clearing the drag makes later mouse moves go to the base class again; the handles then
    // settle on the container's final box.
    m_Drag = {};
    RedrawAnchors();
}

LRESULT frmDocForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: {
        COLORREF colour = 0;
        // backColor_ may be a system colour, which GDI can't use until it is translated to an RGB
        // value.
        OleTranslateColor(static_cast<OLE_COLOR>(backColor_), nullptr, &colour);
        FillBackground(hWnd(), reinterpret_cast<HDC>(wParam), colour);
        return TRUE;
    }
    case WM_MOUSEMOVE:
        if (m_Drag.handle != kNoHandle) {
            // The signed macros matter: with the mouse captured, a pointer left of or above the
            // window gives negative coordinates.
            Form_MouseMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        if (m_Drag.handle != kNoHandle)
            Form_MouseUp();
        else
            Form_Click();
        return 0;
    default:
        break;
    }
    return Form::WindowProc(message, wParam, lParam);
}

}

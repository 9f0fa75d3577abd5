// A dock site: the control that the main window keeps along each of its
// edges. It holds at most one tool window, made a child of its own, laid out
// beside a splitter bar that runs along the site's inner edge; dragging the
// bar makes the site wider or narrower, up to a share of the main window.
// Its host learns of a window docking or leaving and of a finished drag.
#pragma once

#include "DockSiteLayout.h"

#include "Control.h"
#include "GdiObject.h"

#include <olectl.h>

#include <functional>
#include <optional>

namespace velkast::shell {

class DockingPlace : public forms::Control {
public:
    DockingPlace();
    ~DockingPlace() override;

    // The site's surface outside the bar and the docked window (an OLE
    // colour: a system colour when the high bit is set).
    OLE_COLOR BackColor() const { return backColor_; }
    void SetBackColor(OLE_COLOR value);
    short BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(short value);
    // Lays out the bar and the docked window again and repaints.
    void Refresh();
    // The splitter bar's colour.
    OLE_COLOR SliderColor() const { return sliderColor_; }
    void SetSliderColor(OLE_COLOR value);
    short Appearance() const { return 0; }
    // The window against whose client area MaxSizeRatio is measured.
    HWND hWndContainer() const { return container_; }
    void SethWndContainer(HWND value) { container_ = value; }
    HWND hwnd() const { return hWnd(); }
    // The largest share of the container's client width (or height) a
    // splitter drag may give the site; 0 for no limit.
    float MaxSizeRatio() const { return maxSizeRatio_; }
    void SetMaxSizeRatio(float value) { maxSizeRatio_ = value; }
    // The bar's thickness in twips.
    short SliderSize() const { return sliderSize_; }
    void SetSliderSize(short value);
    // A docked window destroyed without undocking has left the site.
    bool IsDocked() const { return docked_ && IsWindow(dockedWindow_); }
    // Makes the window a child of the site and lays it out; a second window
    // is refused without an event.
    void Dock(HWND hWndForm);
    // Gives the docked window back its style, parent and place on the screen.
    void Undock();
    void ResizeAll() { ResizeDockedChild(); }
    // While set, the site neither places its bar nor lays out its window.
    bool InLoading() const { return inLoading_; }
    void SetInLoading(bool value) { inLoading_ = value; }
    void ResizeDocked() { ResizeDockedChild(); }
    // The host's alignment of the site (0 none, 1 top, 2 bottom, 3 left,
    // 4 right); 0 when the host offers none.
    long AlignedSide() const;

    // Events.
    std::function<void(HWND hWnd)> Undocked;
    std::function<void(HWND hWnd)> Docked;
    std::function<void()> Click;
    std::function<void()> DblClick;
    // Once at the end of a splitter drag, after the new size is applied.
    std::function<void()> Resize;

    // The splitter bar, a child window along the inner edge.
    HWND ms() const { return bar_; }

protected:
    const wchar_t* WindowClass() const override;
    DWORD WindowStyle() const override { return WS_CLIPCHILDREN | WS_CLIPSIBLINGS; }
    void AfterCreate() override;
    void Detach() override;

private:
    static LRESULT CALLBACK SiteProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK BarProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT SiteMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT BarMessage(UINT message, WPARAM wParam, LPARAM lParam);

    bool ObtainContainerWindow();
    void MakeSliderAlignment();
    void ResizeLayout();
    void ResizeDockedChild();
    void ms_ResizeContainer();
    SizeLimits Limits();
    // The site's inner size in twips.
    SiteSize InnerSize() const;
    double BarThickness() const;

    // The splitter drag.
    void BarPress();
    void BarMove();
    void BarRelease();
    // The last bar erased, the pen freed, no drag left.
    void EndBarDrag();
    RECT BarRectAt(POINT cursor) const;

    HWND bar_ = nullptr;
    HCURSOR barCursor_ = nullptr;
    SplitterEdge edge_ = edgeNone;
    bool barIsVertical_ = false;
    bool dragging_ = false;
    POINT pressPosition_{};
    SiteSize pressSize_{};
    HWND dockedWindow_ = nullptr;
    bool docked_ = false;
    LONG_PTR savedStyle_ = 0;
    HWND previousParent_ = nullptr;
    HWND previousOwner_ = nullptr;
    bool inLoading_ = false;
    short sliderSize_ = 150;
    float maxSizeRatio_ = 0;
    HWND container_ = nullptr;
    bool firstBar_ = true;
    POINT barPosition_{};
    win32::UniqueGdiObject<HPEN> barPen_;
    OLE_COLOR backColor_ = 0x8000000F;
    OLE_COLOR sliderColor_ = 0x8000000C;
    short borderStyle_ = 0;
};

}

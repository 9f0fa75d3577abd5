// The docking caption bar of a tool window. A tool window has no title bar
// of its own: this bar shows its caption and a close button while it floats,
// a grip and a close button while it is docked, and is the handle by which
// the user drags the window between floating and the main window's dock
// sites. The bar knows the sites its host registered, docks its window into
// one of them and takes it out again.
#pragma once

#include "CloseButtonPress.h"
#include "DockDrag.h"
#include "DockingPlace.h"
#include "clsCloseButton.h"

#include "Control.h"
#include "GdiObject.h"

#include <functional>
#include <string>
#include <vector>

namespace velkast::shell {

class DockingForm : public forms::Control {
public:
    DockingForm();
    ~DockingForm() override;

    // Registers a site the window may dock into; its index is the new count.
    void AddDockingPlace(DockingPlace& dockSite, const std::wstring& dockSiteName);
    // Whether the window may dock at all.
    bool Docking() const { return docking_; }
    void SetDocking(bool value);
    // The tool window the bar belongs to.
    HWND hWndContainer() const { return container_; }
    void SethWndContainer(HWND value) { container_ = value; }
    // Docks the window into site DockIndex (1 to the count).
    void Dock(short DockIndex);
    // Takes the window out of its site.
    void Undock();
    // The site holding the window: 1 to the count, 0 while it floats.
    short IsDocked() const { return dockedIndex_; }
    // The bar's font by face name and size in points; the host's font when unset.
    void SetFont(const std::wstring& name, double size);
    const std::wstring& Caption() const { return caption_; }
    void SetCaption(const std::wstring& value);
    // Whether a change of Docking gives the tool window a sizing frame.
    bool SizeableFrame() const { return sizeableFrame_; }
    void SetSizeableFrame(bool value) { sizeableFrame_ = value; }
    bool Active() const { return active_; }
    void SetActive(bool value);
    long MinWidth() const { return minWidth_; }
    void SetMinWidth(long value) { minWidth_ = value; }
    long MinHeight() const { return minHeight_; }
    void SetMinHeight(long value) { minHeight_ = value; }
    // The bar's shape: 0 floating, 1 docked at the top or bottom, 2 at the
    // left or right.
    long Look() const { return look_; }
    void SetLook(long value);
    void Refresh();
    bool Moveable() const { return moveable_; }
    void SetMoveable(bool value) { moveable_ = value; }

    // Events.
    // After Dock with the site's name and index; after Undock with "" and -1.
    std::function<void(const std::wstring& DockSide, short DockIndex)> Docked;
    std::function<void()> CloseButton;

    const clsCloseButton& CloseButtonPlace() const { return closeButton_; }

protected:
    const wchar_t* WindowClass() const override;
    void AfterCreate() override;
    void Detach() override;

private:
    struct Site {
        DockingPlace* site;
        std::wstring name;
    };

    static LRESULT CALLBACK BarProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT BarMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool ObtainContainerWindow();
    void LayOut();
    void Paint(HDC dc);
    HFONT BarFont() const;
    void DrawCloseButton(bool pressed);

    // The close button and the drag by the mouse.
    void MouseDown(long x, long y);
    void MouseMove(long x, long y);
    void MouseUp(long x, long y);
    void DrawTrackRectangle(bool bOnlyOnce);
    int ChooseDockTarget();
    // The last outline erased, the pens freed, no drag left.
    void EndDrag();
    void DrawOutline(TrackPen pen);

    clsCloseButton closeButton_;
    std::vector<Site> sites_;
    bool moveable_ = true;
    short look_ = lookFloating;
    long minWidth_ = 0;
    long minHeight_ = 0;
    bool active_ = false;
    bool sizeableFrame_ = true;
    std::wstring caption_;
    HWND container_ = nullptr;
    bool docking_ = false;
    short dockedIndex_ = 0;
    win32::UniqueGdiObject<HFONT> font_;
    bool layingOut_ = false;

    // The drag.
    int dropTarget_ = -1;
    bool dragging_ = false;
    CloseButtonPress closePress_;
    DockPoint grabOffset_;
    RECT startRect_{};
    DockRect trackRect_;
    TrackPen penState_ = penNone;
    win32::UniqueGdiObject<HPEN> thickPen_;
    win32::UniqueGdiObject<HPEN> thinPen_;
    bool firstTrack_ = false;
};

}

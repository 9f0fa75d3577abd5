// MenuCtrl: the menu bar of the form being designed, drawn at the top of a
// form designer window as the finished program's menu would look and act.
// The builder add-in fills it through AddItem, RemoveMenu and menuID (by
// name: it is the automation object Velkast.MenuCtrl), the designer window
// redraws it, sizes it by MenuHeight and hears MenuClick. No real window
// menu is made: the bar and its popups (frmMenuPopup) are drawn here.
//
// A press on the bar takes the mouse (menu mode); moving over the bar opens
// an item's popup, moving over a popup highlights and opens nested popups,
// and a release on an item that is neither a separator nor a submenu raises
// MenuClick and closes every popup.
#pragma once

#include "MenuPainter.h"
#include "MenuTree.h"

#include "Collection.h"
#include "ComPtr.h"
#include "Control.h"

#include <oaidl.h>

#include <functional>
#include <memory>
#include <string>

namespace velkast::documents {

class frmMenuPopup;
class MenuCtrlObject;

class MenuCtrl : public forms::Control {
public:
    MenuCtrl();
    ~MenuCtrl() override;

    // Adds an item below the first item (depth first) whose id is ParentID,
    // or at the end of the bar; flags 1 checked, 2 grayed. Draws nothing.
    void AddItem(long ParentID, const std::wstring& MenuText, long MenuID, short MenuFlags);
    // Removes every item and closes every popup. Draws nothing.
    void RemoveMenu();
    void Draw();
    long MenuCount() const { return root_.Count(); }
    // 0 without items, else the text height + 5.
    long MenuHeight();
    // The id of the menu resource shown, kept for the caller.
    std::wstring menuID;
    // An item without children that is no separator was released on.
    std::function<void(const std::wstring& MenuText, long MenuID)> MenuClick;

    // The bar as the builder drives it by name; it answers RPC_E_DISCONNECTED
    // once the bar's window is gone.
    IDispatch* AutomationObject();

    // The open popups in the order they opened, with their keys.
    long PopupCount() const { return popups_.Count(); }
    frmMenuPopup& Popup(long index) { return *popups_.Item(index); }
    const std::wstring& PopupKey(long index) const { return popups_.KeyOf(index); }
    // The bar holds the mouse between a press on it and a release elsewhere.
    bool InMenuMode() const { return menuMode_; }
    clsMenu& Items() { return root_; }

    // For the popups.
    const MenuPainter& Painter() const { return painter_; }
    long TextHeight();
    // Highlights an item or takes the highlight off, which closes its popup.
    void SetSelected(clsMenuItem& item, bool selected);
    // Makes, sizes and shows a popup for an item's children, its top-left
    // corner at a screen point, kept under the key; null when it cannot be
    // sized (no items).
    frmMenuPopup* OpenPopup(clsMenuItem& opener, const std::wstring& key, POINT screenCorner);

protected:
    const wchar_t* WindowClass() const override;
    void AfterCreate() override;
    void Detach() override;

private:
    static LRESULT CALLBACK BarProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    void Bar_MouseDown();
    void Bar_MouseMove(POINT at, int buttons, int shift);
    void Bar_MouseUp(POINT at);
    // Highlights the top-level item under x (none for an x beside every
    // item, as -1 and -100 are) and opens its popup.
    void TrackMainMenuBar(long x);
    void DrawBarItem(HDC dc, clsMenuItem& item, long x);
    // The first open popup whose window (less 2 pixels left and right)
    // holds the screen point; null when none does.
    frmMenuPopup* PopupAt(POINT screen);
    void TakeMouseAgain();
    void LeaveMenuMode();
    void ClosePopup(frmMenuPopup& popup);
    void CloseAllPopups();
    void DisconnectAutomation();

    clsMenu root_;
    forms::Collection<std::unique_ptr<frmMenuPopup>, std::wstring> popups_;
    MenuPainter painter_;
    long textHeight_ = 0;
    bool menuMode_ = false;
    com::ComPtr<MenuCtrlObject> automation_;
};

}

// One popup of the designed menu bar: a borderless window owned by the bar's
// window that shows one list of items, highlights the item under the mouse
// that the bar hands it, and opens the popup of an item with children.
#pragma once

#include "MenuTree.h"

#include "PopupForm.h"

#include <string>

namespace velkast::documents {

class MenuCtrl;

class frmMenuPopup : public forms::PopupForm {
public:
    frmMenuPopup(MenuCtrl& bar, clsMenuItem& opener);

    // The list shown and the item whose children it is.
    clsMenu* m_menu;
    clsMenuItem* m_opener;
    // Its key in the bar's collection of open popups.
    std::wstring Key;

    // Sizes the window to its items; false when it has none to show.
    bool ResizeToFit();
    // The first highlighted item, or null.
    clsMenuItem* GetSelectedItem() const;
    // The mouse at a point of the popup (pixels): highlights the item there
    // and opens its popup; answers a popup newly opened, or null.
    frmMenuPopup* When_MouseMove(int Button, int Shift, long X, long Y);
    // Draws one item's row.
    void DrawItem(HDC dc, clsMenuItem& item);

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void UnhighlightAll();
    void Paint(HDC dc);
    long InnerWidth() const;

    MenuCtrl& bar_;
    bool sizing_ = false;
    bool painting_ = false;
};

}

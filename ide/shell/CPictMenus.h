// The decoration of the main window's menu: numeric captions become strings
// of the program's string table (the id kept in the item's Tag), and the
// status bar shows an item's help text while the item is highlighted.
#pragma once

#include "ImageList.h"
#include "Menu.h"
#include "StatusBar.h"

#include <map>
#include <string>

namespace velkast::shell {

class frmMain;

class CPictMenus {
public:
    CPictMenus(frmMain& owner, forms::StatusBar& statusBar) : owner_(owner), statusBar_(statusBar) {}

    forms::ImageList* MenuImages = nullptr;

    // Decorates the owner's menu once; iList holds the menu icons.
    void Init(forms::ImageList& iList);
    // The status text of an item, "" when it has none.
    std::wstring StatusText(const forms::Menu& item) const;
    // From the owner's WM_MENUSELECT: shows the highlighted item's status
    // text, and clears it when the menu closes.
    void ItemHighlighted(UINT item, UINT flags, HMENU menu);
    // Redraws the menu bar after its items changed.
    void UpdateMenus();
    // Ends the decoration: no more status texts.
    void ReturnToNormal();

private:
    forms::Menu* FindHighlighted(UINT item, UINT flags, HMENU menu) const;

    frmMain& owner_;
    forms::StatusBar& statusBar_;
    std::map<const forms::Menu*, std::wstring> statusTexts_;
    bool decorated_ = false;
};

// A string of the program's string table, "" when there is none.
std::wstring ResourceString(UINT id);

}

// The decoration of the main window's menu: numeric captions become strings
// of the program's string table (the id kept in the item's Tag), items show
// icons of the main window's image list, and the status bar shows an item's
// help text while the item is highlighted.
#pragma once

#include "GdiObject.h"
#include "ImageList.h"
#include "Menu.h"
#include "MenuItemPainter.h"
#include "StatusBar.h"

#include <ocidl.h>

#include <map>
#include <string>
#include <vector>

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
    // A key text such as "Ctrl+S", "Shift+F2" or "F5" from a window that
    // handles its own keys: true when it chose an item of the main menu.
    bool ManageAccelKey(const std::wstring& s);
    // Redraws the menu bar after its items changed.
    void UpdateMenus();
    // Ends the decoration: no more status texts, and the system draws the
    // menus again.
    void ReturnToNormal();
    // The owner's WM_MEASUREITEM and WM_DRAWITEM for a decorated item.
    void MeasureItem(MEASUREITEMSTRUCT& measure) const { painter_.MeasureItem(measure); }
    void DrawItem(const DRAWITEMSTRUCT& draw) const { painter_.DrawItem(draw); }

    // The item an icon key names: the captions of its top menu, its submenu
    // if any, and its own, joined by "-" ("&Edit-&Bookmarks-&Toggle bookmark").
    forms::Menu* ItemOfIconKey(const std::wstring& key) const;
    // The icon and status text of an add-in's item, named by its icon key.
    // The picture object is stored once per add-in and key, tagged
    // "<AddInID>__<MenuName>"; null shows no icon.
    void SetMenuInfo(long AddInID, const std::wstring& MenuName, const std::wstring& StatusBar, IPictureDisp* iPict);
    // An item is going: its icon and status text are forgotten with it.
    void ForgetItem(const forms::Menu& item);

private:
    using Bitmap = win32::UniqueGdiObject<HBITMAP>;

    // The items of the drop-downs of the numbered menus, which the
    // decoration draws itself (the hidden pop-up menus are left plain).
    std::vector<forms::Menu*> DecoratedItems() const;
    forms::Menu* FindHighlighted(UINT item, UINT flags, HMENU menu) const;
    // The icons of the main window's own items, by image key.
    void AssociateMainFormMenus();
    void AssocMenuItem(const std::wstring& sPrefix, forms::Menu& mnu, const std::wstring& imgKey);
    // The item of the key shows the image (none for 0) and, when given, the
    // status text.
    void Associate(const std::wstring& key, long position, const std::wstring& statusText);
    // Image index of MenuImages (from 1) as a menu picture; null for none.
    HBITMAP MenuPicture(long index);

    frmMain& owner_;
    forms::StatusBar& statusBar_;
    std::map<const forms::Menu*, std::wstring> statusTexts_;
    std::vector<forms::Menu*> pictured_;
    std::vector<Bitmap> pictures_;
    MenuItemPainter painter_;
    bool decorated_ = false;
};

// A string of the program's string table, "" when there is none.
std::wstring ResourceString(UINT id);

}

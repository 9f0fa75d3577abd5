// Menus as named items: caption, Tag, enabled, visible and checked, a Click
// event, and arrays of items loaded at run time, kept in a form's menu bar.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velkast::forms {

class Form;
class MenuBar;
class Menu;
class MenuArray;

// One line of a form's menu table: the item (or element 0 of an array), its
// name, its caption ("-" for a separator), the name of the item it drops
// down from (none for the menu bar) and its shortcut ("Ctrl+S", "F4").
struct MenuLayout {
    MenuLayout(Menu* item, const wchar_t* itemName, const wchar_t* itemCaption, const wchar_t* parent = nullptr,
               const wchar_t* itemShortcut = nullptr)
        : menu(item), name(itemName), caption(itemCaption), parentName(parent), shortcut(itemShortcut) {}
    MenuLayout(MenuArray* items, const wchar_t* itemName, const wchar_t* itemCaption, const wchar_t* parent = nullptr)
        : array(items), name(itemName), caption(itemCaption), parentName(parent) {}

    Menu* menu = nullptr;
    MenuArray* array = nullptr;
    const wchar_t* name;
    const wchar_t* caption;
    const wchar_t* parentName;
    const wchar_t* shortcut = nullptr;
};

class Menu {
public:
    Menu() = default;
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;
    ~Menu();

    const std::wstring& Name() const { return name_; }
    int Index() const { return index_; }  // -1 outside an array
    UINT CommandId() const { return id_; }
    Menu* ParentMenu() const { return parent_; }
    HMENU SubMenu() const { return popup_; }  // the drop-down it opens, if any

    std::wstring Tag;
    // Runs when the item is chosen, and for an item that drops down, when
    // its drop-down opens.
    std::function<void()> Click;

    const std::wstring& Caption() const { return caption_; }
    void SetCaption(const std::wstring& caption);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    // A picture shown beside the caption (32 bits with alpha), or null; the
    // caller keeps the bitmap alive while the item shows it.
    HBITMAP Picture() const { return picture_; }
    void SetPicture(HBITMAP picture);
    // The key that chooses the item, shown after its caption; "" for none.
    const std::wstring& Shortcut() const { return shortcut_; }
    // The key text the item shows and answers to: its shortcut, else what
    // its caption holds after a tab ("&Build project\tF7" answers to F7).
    std::wstring ShortcutText() const;
    // An item of a drop-down that its form draws itself (WM_MEASUREITEM and
    // WM_DRAWITEM, the item's data being the Menu); its caption stays the
    // item's text for the keyboard. Separators and the menu bar's own items
    // are always drawn by the system.
    bool OwnerDrawn() const { return ownerDrawn_; }
    void SetOwnerDrawn(bool ownerDrawn);
    // The items it drops down, in order, hidden ones included.
    const std::vector<Menu*>& Items() const { return children_; }

private:
    friend class MenuBar;
    friend class MenuArray;
    void Changed();

    MenuBar* bar_ = nullptr;
    Menu* parent_ = nullptr;
    std::vector<Menu*> children_;
    HMENU popup_ = nullptr;
    std::wstring name_;
    std::wstring caption_;
    std::wstring shortcut_;
    HBITMAP picture_ = nullptr;
    int index_ = -1;
    UINT id_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    bool ownerDrawn_ = false;
};

// A run-time array of menu items under one name: element 0 comes from the
// menu table, further elements are loaded after the last one.
class MenuArray {
public:
    // Raises error 340 when the element does not exist.
    Menu& operator()(int index);
    bool Exists(int index) const { return items_.count(index) > 0; }
    // A new element with element 0's caption and state, placed after the
    // highest element; error 360 when it exists already.
    Menu& Load(int index);
    // Error 362 for element 0, which the table made.
    void Unload(int index);
    int LBound() const;
    int UBound() const;
    int Count() const { return static_cast<int>(items_.size()); }

private:
    friend class MenuBar;
    std::map<int, std::unique_ptr<Menu>> items_;
};

// The menu bar of one form: builds the Win32 menus from the items and
// rebuilds a drop-down whenever one of its items changes.
class MenuBar {
public:
    MenuBar() = default;
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;
    ~MenuBar();

    // Creates the items of the table; answers the menu bar handle, or null
    // when the table has no item.
    HMENU Build(Form& form, const std::vector<MenuLayout>& table);
    void Destroy();

    Menu* FindById(UINT id) const;
    // The item whose shortcut text names the key with the modifiers
    // (FCONTROL, FSHIFT, FALT), or null.
    Menu* FindByShortcut(BYTE modifiers, WORD key) const;
    Menu* FindByPopup(HMENU popup) const;

    void Insert(Menu& item, Menu* parent, Menu* after);
    void Forget(Menu& item);
    void Rebuild(Menu* container);
    // While the filling is held, a change only notes the drop-down (or the
    // bar) that holds the item: the last release fills each noted one once
    // and draws the bar once, so that a run of changes costs no more than
    // one. A drop-down an item gains is made at once all the same.
    void HoldFilling() { ++fillingHeld_; }
    void ReleaseFilling();

private:
    Menu* FindByName(const std::wstring& name) const;
    void Fill(HMENU handle, const std::vector<Menu*>& items);

    Form* form_ = nullptr;
    HMENU bar_ = nullptr;
    std::vector<Menu*> top_;
    std::vector<Menu*> all_;
    std::vector<HMENU> popups_;
    int fillingHeld_ = 0;
    std::vector<Menu*> unfilled_;  // null stands for the bar itself
};

}

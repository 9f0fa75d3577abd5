// The item tree of a designed form's menu bar: top-level items, each with an
// optional list of child items, filled by the builder add-in through AddItem
// and drawn by the designer's menu bar and its popups.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace velkast::documents {

// The window side: a popup that shows one list of items. The tree only
// remembers which popup shows an item's children.
class frmMenuPopup;
class clsMenu;

// AddItem's flags.
constexpr short kMenuChecked = 1;
constexpr short kMenuGrayed = 2;

class clsMenuItem {
public:
    clsMenuItem(std::wstring text, long menuId, short flags);

    // The caption as given, "&" marking the mnemonic; "-" is a separator.
    const std::wstring Text;
    const long id;
    const bool Grayed;
    const bool Checked;
    // The item's children; none until the first child is added.
    std::unique_ptr<clsMenu> SubMenu;

    // Where the bar last drew the item (top-level items): the caption's
    // left end and the x after it.
    long xStart = 0;
    long xEnd = 0;
    // Where its popup last laid it out: the row's top and the text's bottom.
    long yStart = 0;
    long yEnd = 0;

    // Highlighted.
    bool Selected = false;
    // The popup that shows SubMenu now, if any.
    frmMenuPopup* m_popupForm = nullptr;

    bool IsSeparator() const { return Text == L"-"; }
    bool HasSubMenu() const { return SubMenu != nullptr; }
    // The caption without its "&" characters.
    const std::wstring& GetTrueText() const { return trueText_; }

private:
    const std::wstring trueText_;
};

class clsMenu {
public:
    std::vector<std::unique_ptr<clsMenuItem>> SubItems;
    // The size its popup last measured, in twips (0 before).
    long MaxWidth = 0;
    long MaxHeight = 0;

    // Adds an item below the first item whose id is ParentID, searching
    // depth first (each item before its children), or at the end of this
    // list when no item has that id.
    clsMenuItem& AddItem(long ParentID, const std::wstring& MenuText, long MenuID, short MenuFlags);
    // The first item with that id, depth first; null when none has it.
    clsMenuItem* FindItem(long id);
    long Count() const { return static_cast<long>(SubItems.size()); }
    void Destroy() { SubItems.clear(); }
};

}

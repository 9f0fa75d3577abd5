// The designed menu's item tree.
#include "MenuTree.h"

#include "MenuCaption.h"

namespace velkast::documents {

// The argument is moved into Text, so trueText_ is built from the member instead. That relies on
// Text being declared before trueText_, since members are initialised in declaration order.
clsMenuItem::clsMenuItem(std::wstring text, long menuId, short flags)
    : Text(std::move(text)), id(menuId), Grayed((flags & kMenuGrayed) != 0), Checked((flags & kMenuChecked) != 0),
      trueText_(TrueText(Text))
{
}

clsMenuItem* clsMenu::FindItem(long wanted)
{
    for (const std::unique_ptr<clsMenuItem>& item : SubItems) {
        if (item->id == wanted)
            return item.get();
        if (item->SubMenu) {
            if (clsMenuItem* found = item->SubMenu->FindItem(wanted))
                return found;
        }
    }
    return nullptr;
}

clsMenuItem& clsMenu::AddItem(long ParentID, const std::wstring& MenuText, long MenuID, short MenuFlags)
{
    clsMenu* list = this;
    if (clsMenuItem* parent = FindItem(ParentID)) {
        if (!parent->SubMenu)
            parent->SubMenu = std::make_unique<clsMenu>();
        list = parent->SubMenu.get();
    }
    // The list holds pointers, so growing it does not move the items; the returned reference holds
    // until the item is removed.
    list->SubItems.push_back(std::make_unique<clsMenuItem>(MenuText, MenuID, MenuFlags));
    return *list->SubItems.back();
}

}

// Driving the COM export's windows in the test program as a user's clicks
// and keys reach them: a step run once a form shows (also from the modal
// loop of a dialog the test opened), a menu item or button chosen by its
// message, and a drop-down's item states read with the menu functions.
#pragma once

#include "Application.h"
#include "Form.h"
#include "ListView.h"
#include "Menu.h"
#include "TreeView.h"

#include "TimerAct.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace cbuilder::comexport::testing {

// Runs act once a shown form of that name is loaded.
inline velkast::testing::TimerAct WhenShown(const std::wstring& formName,
                                            std::function<void(velkast::forms::Form&)> act)
{
    return velkast::testing::TimerAct([formName, act = std::move(act)] {
        for (velkast::forms::Form* form : velkast::forms::Forms()) {
            if (form->Name() == formName && form->Visible()) {
                act(*form);
                return true;
            }
        }
        return false;
    });
}

// Chooses a menu item as the mouse does: its command reaches the form.
inline void Choose(velkast::forms::Form& form, const velkast::forms::Menu& item)
{
    SendMessageW(form.hWnd(), WM_COMMAND, MAKEWPARAM(item.CommandId(), 0), 0);
}

inline void Press(HWND button)
{
    SendMessageW(button, BM_CLICK, 0, 0);
}

// Opens a drop-down as the menu bar does, then answers whether its item
// at that position is enabled, as the menu functions show it.
inline bool ItemEnabled(velkast::forms::Form& form, const velkast::forms::Menu& dropDown, int position)
{
    SendMessageW(form.hWnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(dropDown.SubMenu()), 0);
    velkast::forms::DoEvents();
    return (GetMenuState(dropDown.SubMenu(), position, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) == 0;
}

// The caption of a drop-down's item at that position.
inline std::wstring ItemCaption(const velkast::forms::Menu& dropDown, int position)
{
    wchar_t text[128] = {};
    GetMenuStringW(dropDown.SubMenu(), position, text, 128, MF_BYPOSITION);
    return text;
}

// The keys of the children of a tree's node of that key, in order.
inline std::vector<std::wstring> ChildNodeKeys(velkast::forms::TreeView& tree, const wchar_t* key)
{
    std::vector<std::wstring> keys;
    for (const velkast::forms::Node* child : tree.ChildNodes(tree.Nodes(key)))
        keys.push_back(child->Key());
    return keys;
}

// The texts of a list view's rows, as the output window lists its lines.
inline std::vector<std::wstring> RowTexts(velkast::forms::ListView& list)
{
    std::vector<std::wstring> rows;
    for (long row = 1; row <= list.ItemCount(); ++row)
        rows.push_back(list.ListItems(row).Text());
    return rows;
}

} // namespace cbuilder::comexport::testing

// Selecting a node of a window's tree views by its text, as a click would.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velkast::shell::testing {

inline BOOL CALLBACK CollectTreeView(HWND window, LPARAM trees)
{
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (std::wstring(className) == WC_TREEVIEWW)
        reinterpret_cast<std::vector<HWND>*>(trees)->push_back(window);
    return TRUE;
}

inline bool SelectNodeOf(HWND tree, const std::wstring& text)
{
    std::vector<HTREEITEM> pending{TreeView_GetRoot(tree)};
    while (!pending.empty()) {
        HTREEITEM item = pending.back();
        pending.pop_back();
        for (; item; item = TreeView_GetNextSibling(tree, item)) {
            wchar_t caption[MAX_PATH] = {};
            TVITEMW facts{};
            facts.mask = TVIF_TEXT;
            facts.hItem = item;
            facts.pszText = caption;
            facts.cchTextMax = MAX_PATH;
            TreeView_GetItem(tree, &facts);
            if (caption == text)
                return TreeView_SelectItem(tree, item) != FALSE;
            if (HTREEITEM child = TreeView_GetChild(tree, item))
                pending.push_back(child);
        }
    }
    return false;
}

// Selects the first node of the control's trees whose text is text; false
// when there is none.
inline bool SelectTreeNode(HWND control, const std::wstring& text)
{
    std::vector<HWND> trees;
    EnumChildWindows(control, CollectTreeView, reinterpret_cast<LPARAM>(&trees));
    return std::any_of(trees.begin(), trees.end(), [&](HWND tree) { return SelectNodeOf(tree, text); });
}

} // namespace velkast::shell::testing

// Reads a comctl32 tree view back with its own messages, as a test sees it.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

namespace codescan::win::testing {

struct NodeView {
    std::string text;
    int picture = -1;
    int selectedPicture = -1;
    bool expanded = false;
    int expandedPicture = -1;
};

NodeView ReadNode(HWND view, HTREEITEM node);
HTREEITEM FirstRootNode(HWND view);
HTREEITEM NextSiblingNode(HWND view, HTREEITEM node);
std::vector<HTREEITEM> ChildNodes(HWND view, HTREEITEM node);
std::vector<std::string> ChildTexts(HWND view, HTREEITEM node);
// Finds a child by its text; null when there is none.
HTREEITEM ChildNamed(HWND view, HTREEITEM node, const std::string& text);
// Expands a node as a user does, from the keyboard, so that the view
// notifies its parent.
void ExpandByUser(HWND view, HTREEITEM node);
void SelectNode(HWND view, HTREEITEM node);

} // namespace codescan::win::testing

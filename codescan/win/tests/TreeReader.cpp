// Tree views read back by message.
#include "TreeReader.h"

#include "Bstr.h"

namespace codescan::win::testing {

// Reads a tree view's nodes and moves its selection by sending the control its own messages, so
// the answers come from the view itself. ChildNodes walks the sibling chain from the first child;
// ChildTexts and ChildNamed build on that list and call ReadNode for the text of a child. The
// messages carry pointers to local buffers, so the view must belong to the calling process.
NodeView ReadNode(HWND view, HTREEITEM node)
{
    wchar_t text[512] = {};
    TVITEMEXW item = {};
    item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_EXPANDEDIMAGE;
    item.hItem = node;
    item.stateMask = TVIS_EXPANDED;
    item.pszText = text;
    // The size counts the terminator, so a longer text comes back cut to 511 characters.
    item.cchTextMax = 512;
    SendMessageW(view, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return {velkast::com::AnsiFromWide(text), item.iImage, item.iSelectedImage, (item.state & TVIS_EXPANDED) != 0,
            item.iExpandedImage};
}

HTREEITEM FirstRootNode(HWND view)
{
    return reinterpret_cast<HTREEITEM>(SendMessageW(view, TVM_GETNEXTITEM, TVGN_ROOT, 0));
}

HTREEITEM NextSiblingNode(HWND view, HTREEITEM node)
{
    return reinterpret_cast<HTREEITEM>(SendMessageW(view, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(node)));
}

std::vector<HTREEITEM> ChildNodes(HWND view, HTREEITEM node)
{
    std::vector<HTREEITEM> children;
    auto child = reinterpret_cast<HTREEITEM>(
        SendMessageW(view, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(node)));
    // A node without children gives a null first child, and the list stays empty.
    for (; child; child = NextSiblingNode(view, child))
        children.push_back(child);
    return children;
}

std::vector<std::string> ChildTexts(HWND view, HTREEITEM node)
{
    std::vector<std::string> texts;
    for (HTREEITEM child : ChildNodes(view, node))
        texts.push_back(ReadNode(view, child).text);
    return texts;
}

HTREEITEM ChildNamed(HWND view, HTREEITEM node, const std::string& text)
{
    // When several children share the text, the first in the view's order wins.
    for (HTREEITEM child : ChildNodes(view, node))
        if (ReadNode(view, child).text == text)
            return child;
    return nullptr;
}

void SelectNode(HWND view, HTREEITEM node)
{
    SendMessageW(view, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(node));
}

void ExpandByUser(HWND view, HTREEITEM node)
{
    // The key acts on the selected node, so the selection has to move first.
    SelectNode(view, node);
    SendMessageW(view, WM_KEYDOWN, VK_ADD, 0);
}

} // namespace codescan::win::testing

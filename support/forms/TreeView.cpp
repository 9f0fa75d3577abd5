// TreeView over the system's tree view window.
#include "TreeView.h"

#include "CommonControls.h"
#include "Form.h"
#include "ImageList.h"
#include "RuntimeError.h"

#include <vector>

namespace velkast::forms {

// Pairs Node objects, kept in nodes_ in the order they were added, with the items of a system tree
// view. The tree holds the text, the structure and the expanded state, while a Node holds its key,
// images and sorted flag plus the item's handle. NodeOf leads from a handle back to its Node, and
// parent lookups, child lists, selection and notifications go through it. Adding and removing must
// therefore change both sides, or NodeOf would miss items or return Nodes whose items are gone.
std::wstring Node::Text() const
{
    wchar_t text[1024] = {};
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = item_;
    item.pszText = text;
    // The size includes the terminator, so at most 1023 characters come back.
    item.cchTextMax = 1024;
    SendMessageW(tree_.hWnd(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return text;
}

void Node::SetText(const std::wstring& text)
{
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = item_;
    item.pszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(tree_.hWnd(), TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    // A new text can change the item's place, so a sorted parent is sorted again. Top-level items
    // have no parent Node and stay where they are.
    if (Node* parent = Parent(); parent && parent->sorted_)
        parent->SortChildren();
}

void Node::SetImage(long image)
{
    image_ = image;
    ShowImage();
}

void Node::SetExpandedImage(long image)
{
    expandedImage_ = image;
    ShowImage();
}

// Picks the pictures for the current state and sends them counted from 0. With image 2, selected
// image 3 and expanded image 4, a collapsed node sends 1 and 2, and an expanded one sends 3 for
// both. Without a selected image the normal one serves for both.
void Node::ShowImage()
{
    const bool showExpanded = expandedImage_ > 0 && Expanded();
    const long image = showExpanded ? expandedImage_ : image_;
    const long selected = showExpanded || selectedImage_ <= 0 ? image : selectedImage_;
    TVITEMW item{};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = item_;
    item.iImage = image > 0 ? static_cast<int>(image - 1) : -1;
    item.iSelectedImage = selected > 0 ? static_cast<int>(selected - 1) : -1;
    SendMessageW(tree_.hWnd(), TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void Node::SetSorted(bool sorted)
{
    // Turning sorting off leaves the children in their present order.
    sorted_ = sorted;
    if (sorted)
        SortChildren();
}

void Node::SortChildren()
{
    SendMessageW(tree_.hWnd(), TVM_SORTCHILDREN, FALSE, reinterpret_cast<LPARAM>(item_));
}

bool Node::Expanded() const
{
    const LRESULT state = SendMessageW(tree_.hWnd(), TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item_), TVIS_EXPANDED);
    return (state & TVIS_EXPANDED) != 0;
}

void Node::SetExpanded(bool expanded)
{
    // The tree tells of no expansion that it was asked for.
    SendMessageW(tree_.hWnd(), TVM_EXPAND, expanded ? TVE_EXPAND : TVE_COLLAPSE, reinterpret_cast<LPARAM>(item_));
    // The expanded image depends on the state just changed, so it is refreshed here rather than in
    // OnNotify.
    ShowImage();
}

Node* Node::Parent() const
{
    return tree_.NodeOf(TreeView_GetParent(tree_.hWnd(), item_));
}

long Node::Children() const
{
    // Counts direct children, not deeper descendants.
    long count = 0;
    for (HTREEITEM child = TreeView_GetChild(tree_.hWnd(), item_); child;
         child = TreeView_GetNextSibling(tree_.hWnd(), child))
        ++count;
    return count;
}

void Node::Select()
{
    TreeView_SelectItem(tree_.hWnd(), item_);
}

std::wstring Node::FullPath() const
{
    std::wstring path = Text();
    // Builds the path from the leaf upwards: with a separator of "\", C under B under A grows from
    // "C" to "B\C" to "A\B\C".
    for (Node* parent = Parent(); parent; parent = parent->Parent())
        path = parent->Text() + tree_.PathSeparator + path;
    return path;
}

long Node::Index() const
{
    // The index follows the order of nodes_, not the order seen in the tree, and shifts down when
    // an earlier node is removed.
    for (long i = 1; i <= tree_.NodeCount(); ++i) {
        if (&tree_.Nodes(i) == this)
            return i;
    }
    return 0;
}

std::vector<Node*> TreeView::RootNodes() const
{
    std::vector<Node*> roots;
    for (HTREEITEM item = TreeView_GetRoot(hWnd()); item; item = TreeView_GetNextSibling(hWnd(), item))
        roots.push_back(NodeOf(item));
    return roots;
}

std::vector<Node*> TreeView::ChildNodes(const Node& node) const
{
    std::vector<Node*> children;
    for (HTREEITEM item = TreeView_GetChild(hWnd(), node.Handle()); item; item = TreeView_GetNextSibling(hWnd(), item))
        children.push_back(NodeOf(item));
    return children;
}

const wchar_t* TreeView::WindowClass() const
{
    EnsureCommonControls();
    return WC_TREEVIEWW;
}

DWORD TreeView::WindowStyle() const
{
    return WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
}

void TreeView::AfterCreate()
{
    if (Images && Images->Handle())
        TreeView_SetImageList(hWnd(), Images->Handle(), TVSIL_NORMAL);
    // The tree's own tip names the item; this one shows ToolTipText.
    toolTip_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, hWnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    // With TTF_IDISHWND the tool is the tree window itself, named in uId, and requests for its
    // text go to the window given here, the tree's parent.
    tool.hwnd = GetParent(hWnd());
    tool.uId = reinterpret_cast<UINT_PTR>(hWnd());
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(toolTip_, TTM_ACTIVATE, FALSE, 0);
}

void TreeView::Detach()
{
    // The tip is owned by the tree's window and is destroyed with it, so the handle must not be
    // used again.
    toolTip_ = nullptr;
    Control::Detach();
}

void TreeView::SetToolTipText(const std::wstring& text)
{
    toolTipText_ = text;
    if (toolTip_)
        SendMessageW(toolTip_, TTM_ACTIVATE, !text.empty(), 0);
}

Node* TreeView::HitTest(double X, double Y) const
{
    // The point comes in the parent's scale units, so no pixels can be worked out without a
    // parent.
    if (!hWnd() || !Parent())
        return nullptr;
    TVHITTESTINFO hit{};
    hit.pt = {Parent()->ScaleToPixelsX(X), Parent()->ScaleToPixelsY(Y)};
    const auto item = reinterpret_cast<HTREEITEM>(SendMessageW(hWnd(), TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    // TVHT_ONITEM covers the icon and the label; a point beside them or on empty space gives null.
    return (hit.flags & TVHT_ONITEM) ? NodeOf(item) : nullptr;
}

Node& TreeView::AddNode(const std::wstring& relative, TreeRelationshipConstants relationship,
                        const std::wstring& key, const std::wstring& text, long image, long selectedImage)
{
    // Checked before the tree is touched, so a refused key leaves no item behind. Nodes without a
    // key skip the check.
    if (!key.empty() && nodes_.Exists(key))
        throw errors::RuntimeError(35602, "Key is not unique in collection");
    TVINSERTSTRUCTW insert{};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    if (!relative.empty()) {
        if (!nodes_.Exists(relative))
            throw errors::RuntimeError(35601, "Element not found");
        const HTREEITEM other = nodes_.Item(relative)->item_;
        const HTREEITEM otherParent = TreeView_GetParent(hWnd(), other);
        switch (relationship) {
        case tvwChild:
            insert.hParent = other;
            break;
        case tvwFirst:
        case tvwLast:
            insert.hParent = otherParent ? otherParent : TVI_ROOT;
            insert.hInsertAfter = relationship == tvwFirst ? TVI_FIRST : TVI_LAST;
            break;
        case tvwNext:
            insert.hParent = otherParent ? otherParent : TVI_ROOT;
            insert.hInsertAfter = other;
            break;
        case tvwPrevious: {
            insert.hParent = otherParent ? otherParent : TVI_ROOT;
            // The tree can insert after an item but not before one, so the new item goes after the
            // previous sibling. With siblings A and B, placing before B means after A, and placing
            // before A means first.
            const HTREEITEM before = TreeView_GetPrevSibling(hWnd(), other);
            insert.hInsertAfter = before ? before : TVI_FIRST;
            break;
        }
        }
    }
    // A sorted parent overrides the place asked for. For a top-level item NodeOf finds nothing, so
    // the requested place stands.
    if (const Node* parent = NodeOf(insert.hParent); parent && parent->sorted_)
        insert.hInsertAfter = TVI_SORT;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<wchar_t*>(text.c_str());
    insert.item.iImage = image > 0 ? static_cast<int>(image - 1) : -1;
    insert.item.iSelectedImage = selectedImage > 0 ? static_cast<int>(selectedImage - 1) : insert.item.iImage;
    // The item is inserted first because the Node needs its handle.
    const auto item = reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    nodes_.Add(std::make_unique<Node>(*this, key, item), key);
    Node& node = *nodes_.Item(nodes_.Count());
    node.image_ = image;
    node.selectedImage_ = selectedImage;
    return node;
}

Node* TreeView::NodeOf(HTREEITEM item) const
{
    // A null handle ends the search at once, so callers may pass on the tree's "no item" answers
    // unchecked.
    for (long i = 1; item && i <= nodes_.Count(); ++i) {
        if (nodes_.Item(i)->item_ == item)
            return nodes_.Item(i).get();
    }
    return nullptr;
}

void TreeView::Forget(HTREEITEM item)
{
    // Descendants go first, walked through the tree's own links, so the items must still exist at
    // this point.
    for (HTREEITEM child = TreeView_GetChild(hWnd(), item); child; child = TreeView_GetNextSibling(hWnd(), child))
        Forget(child);
    for (long i = 1; i <= nodes_.Count(); ++i) {
        if (nodes_.Item(i)->item_ == item) {
            nodes_.Remove(i);
            return;
        }
    }
}

void TreeView::RemoveNode(const std::wstring& key)
{
    const HTREEITEM item = nodes_.Item(key)->item_;
    // Nodes are dropped before their items, while the child links can still be followed.
    Forget(item);
    TreeView_DeleteItem(hWnd(), item);
}

void TreeView::Clear()
{
    // With the nodes gone first, a selection change sent during the deletion finds no Node and
    // runs no NodeClick.
    nodes_.Clear();
    TreeView_DeleteAllItems(hWnd());
}

Node* TreeView::SelectedItem() const
{
    return NodeOf(TreeView_GetSelection(hWnd()));
}

bool TreeView::OnNotify(NMHDR* header, LRESULT& result)
{
    result = 0;
    switch (header->code) {
    case TVN_SELCHANGEDW:
        if (Node* node = NodeOf(reinterpret_cast<NMTREEVIEWW*>(header)->itemNew.hItem); node && NodeClick)
            NodeClick(*node);
        return true;
    case TVN_ITEMEXPANDEDW: {
        const auto* change = reinterpret_cast<NMTREEVIEWW*>(header);
        Node* node = NodeOf(change->itemNew.hItem);
        // The picture is updated before the handler runs, so Expand and Collapse find it already
        // matching the new state.
        if (node)
            node->ShowImage();
        if (node && change->action == TVE_EXPAND && Expand)
            Expand(*node);
        else if (node && change->action == TVE_COLLAPSE && Collapse)
            Collapse(*node);
        return true;
    }
    case NM_DBLCLK:
        if (DblClick)
            DblClick();
        return true;
    case TTN_GETDISPINFOW: {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
        // Requests from another tooltip, such as the tree's own, are left unanswered here.
        if (header->hwndFrom != toolTip_)
            return false;
        info->lpszText = const_cast<wchar_t*>(toolTipText_.c_str());
        return true;
    }
    default:
        return false;
    }
}

}

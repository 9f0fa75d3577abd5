// Keyed nodes over a comctl32 tree view, which gets its items when it is needed.
#include "TreeViewNodes.h"

#include "Bstr.h"
#include "TextRules.h"

#include <algorithm>

namespace codescan::win {

using velkast::com::WideFromAnsi;

namespace {

// The nodes are kept in maps and child lists of their own, and the tree view gets items for them
// only when a message or a call here needs them. Callers hold handles that belong to the nodes and
// stay the same when items appear; byItem_ leads from the view's own handles back to nodes.
// Realize makes all items once, and from then on each insert, removal or picture change is also
// sent to the view. Messages sent from here go past the subclass, so they do not set off Realize
// themselves.
constexpr UINT_PTR RealizeSubclassId = 1;

// FNV-1a, over the letters folded to upper case.
constexpr size_t HashOffsetBasis = 14695981039346656037ull;
constexpr size_t HashPrime = 1099511628211ull;

// Key, Text and Tag return references, so an unknown handle needs a string that outlives the call.
const std::string& NoText()
{
    static const std::string empty;
    return empty;
}

} // namespace

// The two lists run in parallel: position i in one belongs to position i in the other. The label
// is taken from the node now, so its key and text must already be set. An index past the end
// appends.
void TreeViewNodes::ChildList::InsertAt(size_t index, Node* node)
{
    index = std::min(index, nodes.size());
    nodes.insert(nodes.begin() + static_cast<std::ptrdiff_t>(index), node);
    labels.insert(labels.begin() + static_cast<std::ptrdiff_t>(index), NodeLabel{node->key, node->text});
}

void TreeViewNodes::ChildList::Erase(const Node* node)
{
    const size_t index = IndexOf(node);
    if (index == nodes.size())
        return;
    nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(index));
    labels.erase(labels.begin() + static_cast<std::ptrdiff_t>(index));
}

// A node that is not in the list gives nodes.size(), which Erase takes as nothing to do.
size_t TreeViewNodes::ChildList::IndexOf(const Node* node) const
{
    return static_cast<size_t>(std::find(nodes.begin(), nodes.end(), node) - nodes.begin());
}

size_t TreeViewNodes::CaseBlindHash::operator()(std::string_view key) const
{
    size_t hash = HashOffsetBasis;
    // Folding must agree with EqualsNoCase, or keys that count as equal would hash apart. The
    // unsigned cast keeps a character above 127 from being sign-extended over the whole hash.
    for (char c : key)
        hash = (hash ^ static_cast<unsigned char>(FoldCase(c))) * HashPrime;
    return hash;
}

bool TreeViewNodes::CaseBlindEqual::operator()(std::string_view a, std::string_view b) const
{
    return EqualsNoCase(a, b);
}

TreeViewNodes::~TreeViewNodes()
{
    // The subclass holds a bare pointer to this object and must not outlast it.
    if (view_)
        RemoveWindowSubclass(view_, &TreeViewNodes::ViewProcedure, RealizeSubclassId);
}

void TreeViewNodes::Attach(HWND view)
{
    view_ = view;
    // This is the procedure of the window class, not the view's current one, so it lies beneath
    // every subclass.
    viewProcedure_ = reinterpret_cast<WNDPROC>(GetClassLongPtrW(view, GCLP_WNDPROC));
    SetWindowSubclass(view, &TreeViewNodes::ViewProcedure, RealizeSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT TreeViewNodes::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return CallWindowProcW(viewProcedure_, view_, message, wParam, lParam);
}

// Tells whether the view must have its items before it handles a message. Moving, sizing, styling
// and destroying can do without them, and so can hiding; a message not listed counts as needing
// them.
bool TreeViewNodes::NeedsItems(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_WINDOWPOSCHANGED:
        return (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) != 0;
    case WM_SHOWWINDOW:
        return wParam != FALSE;
    case WM_WINDOWPOSCHANGING:
    case WM_MOVE:
    case WM_SIZE:
    case WM_NCCALCSIZE:
    case WM_GETMINMAXINFO:
    case WM_SETFONT:
    case WM_GETFONT:
    case WM_ENABLE:
    case WM_CANCELMODE:
    case WM_STYLECHANGING:
    case WM_STYLECHANGED:
    case WM_DESTROY:
    case WM_NCDESTROY:
        return false;
    default:
        return true;
    }
}

LRESULT CALLBACK TreeViewNodes::ViewProcedure(HWND view, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR data)
{
    auto* self = reinterpret_cast<TreeViewNodes*>(data);
    // The items are made before the message goes on, so a paint or query that sets this off
    // already finds them.
    if (!self->realized_ && NeedsItems(message, wParam, lParam))
        self->Realize();
    return DefSubclassProc(view, message, wParam, lParam);
}

TreeViewNodes::Node* TreeViewNodes::NodeOf(HTREEITEM handle) const
{
    if (!handle)
        return nullptr;
    // Callers may pass a node's own handle or one that came from the view, such as the item in a
    // notification or a hit test.
    if (const auto own = nodes_.find(handle); own != nodes_.end())
        return own->second.get();
    const auto item = byItem_.find(handle);
    return item == byItem_.end() ? nullptr : item->second;
}

HTREEITEM TreeViewNodes::Find(const std::string& key) const
{
    const auto found = byKey_.find(key);
    return found == byKey_.end() ? nullptr : HandleOf(found->second);
}

HTREEITEM TreeViewNodes::Insert(HTREEITEM parent, const std::string& key, const std::string& text, int picture)
{
    return InsertAt(parent, ChildCount(parent), key, text, picture);
}

HTREEITEM TreeViewNodes::InsertAt(HTREEITEM parent, size_t index, const std::string& key, const std::string& text,
                                  int picture)
{
    Node* parentNode = NodeOf(parent);
    // A null parent means the top level, but a handle that names no node is refused rather than
    // taken for the top level.
    if (parent && !parentNode)
        return nullptr;
    return InsertNode(parentNode, index, key, text, picture);
}

HTREEITEM TreeViewNodes::InsertNode(Node* parent, size_t index, const std::string& key, const std::string& text,
                                    int picture)
{
    auto owned = std::make_unique<Node>();
    Node* node = owned.get();
    node->key = key;
    node->text = text;
    node->parent = parent;
    node->picture = picture;
    ChildList& siblings = ChildrenOf(parent);
    // A sorted parent's children stay in the order they came until the view sorts them.
    siblings.InsertAt(parent && parent->sorted ? siblings.nodes.size() : index, node);
    // The map takes ownership; the node itself does not move, so the pointer in the sibling list
    // stays good.
    nodes_.emplace(HandleOf(node), std::move(owned));
    if (realized_) {
        MakeItem(*node);
        // When the view refuses the item, the list and the map are put back. byKey_ is still
        // untouched, so an earlier node of the same key can still be found.
        if (!node->item) {
            siblings.Erase(node);
            nodes_.erase(HandleOf(node));
            return nullptr;
        }
    }
    // A later node of a key that is taken is the one found by it.
    byKey_.erase(node->key);
    // Erasing first replaces the stored key as well; assigning over the entry would keep the
    // earlier node's key.
    byKey_.emplace(node->key, node);
    return HandleOf(node);
}

void TreeViewNodes::MakeItem(Node& node)
{
    ChildList& siblings = ChildrenOf(node.parent);
    const bool sortedParent = node.parent && node.parent->sorted;
    TVINSERTSTRUCTW insert = {};
    insert.hParent = node.parent ? node.parent->item : TVI_ROOT;
    // TVI_FIRST stands when no earlier sibling has an item.
    insert.hInsertAfter = sortedParent ? TVI_SORT : TVI_FIRST;
    if (!sortedParent) {
        // After the nearest earlier sibling that the view has.
        for (size_t index = siblings.IndexOf(&node); index-- > 0;) {
            // With siblings A, B and the new C, where B has no item, the search passes index 1,
            // stops at 0 and puts C after A. For a first child the loop body does not run.
            if (siblings.nodes[index]->item) {
                insert.hInsertAfter = siblings.nodes[index]->item;
                break;
            }
        }
    }
    // The item points into this buffer, so it must live until the insert is sent.
    std::wstring wideText = WideFromAnsi(node.text);
    insert.itemex.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.itemex.pszText = wideText.data();
    insert.itemex.iImage = node.picture;
    insert.itemex.iSelectedImage = node.picture;
    if (node.expandedPicture) {
        insert.itemex.mask |= TVIF_EXPANDEDIMAGE;
        insert.itemex.iExpandedImage = *node.expandedPicture;
    }
    node.item = reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    if (!node.item)
        return;
    byItem_[node.item] = &node;
    if (!sortedParent)
        return;
    // The view placed it by its text: the list follows, after the view's previous sibling.
    const auto previous =
        reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, TVGN_PREVIOUS, reinterpret_cast<LPARAM>(node.item)));
    // The node is taken out before the position is counted. If the list is A, C, B and the view
    // put B after A, erasing leaves A, C, and B goes in at index 1.
    siblings.Erase(&node);
    const Node* previousNode = previous ? NodeOf(previous) : nullptr;
    siblings.InsertAt(previousNode ? siblings.IndexOf(previousNode) + 1 : 0, &node);
}

void TreeViewNodes::Realize()
{
    if (realized_)
        return;
    // Set first, so that a message reaching ViewProcedure while items are being made does not
    // start a second run.
    realized_ = true;
    for (Node* root : std::vector(roots_.nodes))
        RealizeSubtree(*root);
}

// Each node's item comes with the state its node took before it had
// children, as the view's item would have, then the children in order.
void TreeViewNodes::RealizeSubtree(Node& node)
{
    MakeItem(node);
    if (!node.item)
        return;
    if (node.expanded)
        SetItemState(node, true);
    // Making an item under a sorted parent takes the child out of this list and puts it back, so
    // the loop runs over a copy.
    for (Node* child : std::vector(node.children.nodes))
        RealizeSubtree(*child);
}

void TreeViewNodes::Forget(Node& node)
{
    for (Node* child : node.children.nodes)
        Forget(*child);
    const auto keyed = byKey_.find(node.key);
    // A later node may have taken over the key; its entry must stay.
    if (keyed != byKey_.end() && keyed->second == &node)
        byKey_.erase(keyed);
    if (node.item)
        byItem_.erase(node.item);
    // This frees the node, so it comes last and the reference is dead afterwards.
    nodes_.erase(HandleOf(&node));
}

void TreeViewNodes::Remove(HTREEITEM handle)
{
    Node* node = NodeOf(handle);
    if (!node)
        return;
    // The view deletes the items below this one too, so Forget only has to drop their records.
    if (node->item)
        Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(node->item));
    ChildrenOf(node->parent).Erase(node);
    Forget(*node);
}

// An emptied view that nobody sees has no items to keep in step any more.
void TreeViewNodes::Clear()
{
    if (realized_)
        Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    roots_ = {};
    byKey_.clear();
    byItem_.clear();
    // The nodes go last, because the other containers point to them.
    nodes_.clear();
    // A hidden view that is filled again therefore makes no items until something needs them.
    realized_ = realized_ && IsWindowVisible(view_);
}

const std::string& TreeViewNodes::Key(HTREEITEM handle) const
{
    const Node* node = NodeOf(handle);
    return node ? node->key : NoText();
}

const std::string& TreeViewNodes::Text(HTREEITEM handle) const
{
    const Node* node = NodeOf(handle);
    return node ? node->text : NoText();
}

NodeLabel TreeViewNodes::Label(HTREEITEM handle) const
{
    const Node* node = NodeOf(handle);
    return node ? NodeLabel{node->key, node->text} : NodeLabel{};
}

const std::string& TreeViewNodes::Tag(HTREEITEM handle) const
{
    const Node* node = NodeOf(handle);
    return node ? node->tag : NoText();
}

void TreeViewNodes::SetTag(HTREEITEM handle, std::string tag)
{
    if (Node* node = NodeOf(handle))
        node->tag = std::move(tag);
}

void TreeViewNodes::SetSorted(HTREEITEM handle, bool sorted)
{
    Node* node = NodeOf(handle);
    if (!node)
        return;
    // With no children yet, the flag is enough: later inserts go by it. Turning it off leaves the
    // present order alone.
    node->sorted = sorted;
    if (!sorted || node->children.nodes.empty())
        return;
    // Children the view has to sort now: it needs them first.
    Realize();
    if (!node->item)
        return;
    Send(TVM_SORTCHILDREN, FALSE, reinterpret_cast<LPARAM>(node->item));
    // The list takes the view's order; a child the view lacks stays last.
    ChildList unsorted = std::move(node->children);
    // A moved-from list has no promised content, so it is emptied before it is refilled.
    node->children = {};
    auto child = reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(node->item)));
    for (; child; child = reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(child)))) {
        Node* known = NodeOf(child);
        if (!known)
            continue;
        node->children.InsertAt(node->children.nodes.size(), known);
        unsorted.Erase(known);
    }
    for (Node* rest : unsorted.nodes)
        node->children.InsertAt(node->children.nodes.size(), rest);
}

void TreeViewNodes::SetPicture(HTREEITEM handle, int picture)
{
    Node* node = NodeOf(handle);
    if (!node || node->picture == picture)
        return;
    // Without an item the number is just kept, and MakeItem hands it to the view later.
    node->picture = picture;
    if (!node->item)
        return;
    TVITEMW item = {};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = node->item;
    item.iImage = picture;
    item.iSelectedImage = picture;
    Send(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void TreeViewNodes::SetExpandedPicture(HTREEITEM handle, int picture)
{
    Node* node = NodeOf(handle);
    // An expanded picture that was never set differs from every number, so the first call always
    // goes through.
    if (!node || node->expandedPicture == picture)
        return;
    node->expandedPicture = picture;
    if (!node->item)
        return;
    // The expanded image exists only in the extended structure, which TVM_SETITEMW also accepts.
    TVITEMEXW item = {};
    item.mask = TVIF_EXPANDEDIMAGE;
    item.hItem = node->item;
    item.iExpandedImage = picture;
    Send(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

HTREEITEM TreeViewNodes::Parent(HTREEITEM handle) const
{
    const Node* node = NodeOf(handle);
    return node && node->parent ? HandleOf(node->parent) : nullptr;
}

HTREEITEM TreeViewNodes::FirstRoot() const
{
    return roots_.nodes.empty() ? nullptr : HandleOf(roots_.nodes.front());
}

std::vector<HTREEITEM> TreeViewNodes::Children(HTREEITEM handle) const
{
    std::vector<HTREEITEM> children;
    for (const Node* child : ChildrenOfHandle(handle).nodes)
        children.push_back(HandleOf(child));
    return children;
}

// The span looks into the node's own list, so an insert, removal or sort under this parent may
// invalidate it.
std::span<const NodeLabel> TreeViewNodes::ChildLabels(HTREEITEM handle) const
{
    return ChildrenOfHandle(handle).labels;
}

size_t TreeViewNodes::ChildCount(HTREEITEM handle) const
{
    return ChildrenOfHandle(handle).nodes.size();
}

const TreeViewNodes::ChildList& TreeViewNodes::ChildrenOfHandle(HTREEITEM handle) const
{
    static const ChildList none;
    const Node* node = NodeOf(handle);
    // A null handle stands for the top level, while an unknown one has no children. The empty list
    // is static because a reference to it is returned.
    if (handle && !node)
        return none;
    return ChildrenOf(node);
}

HTREEITEM TreeViewNodes::Selected() const
{
    if (!realized_)
        return nullptr;
    const auto item = reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, TVGN_CARET, 0));
    // The view answers with its own handle; it is exchanged for the node's, so callers can compare
    // it with what Find gives.
    const Node* node = NodeOf(item);
    return node ? HandleOf(node) : nullptr;
}

bool TreeViewNodes::ItemExpanded(const Node& node) const
{
    const auto state = Send(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(node.item), TVIS_EXPANDED);
    return (state & TVIS_EXPANDED) != 0;
}

bool TreeViewNodes::Expanded(HTREEITEM handle) const
{
    const Node* node = NodeOf(handle);
    if (!node)
        return false;
    // Once there is an item the view's state counts, since the user can change it there; the
    // node's own flag is not kept up after that.
    return node->item ? ItemExpanded(*node) : node->expanded;
}

// Sets the state bit directly, which also works on an item without children, where TVM_EXPAND has
// no effect.
void TreeViewNodes::SetItemState(const Node& node, bool expanded)
{
    TVITEMW item = {};
    item.mask = TVIF_STATE;
    item.hItem = node.item;
    item.stateMask = TVIS_EXPANDED;
    item.state = expanded ? TVIS_EXPANDED : 0;
    Send(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

// Expanding a node with children may notify the view's parent, which fills
// a class node: that is the view's own doing, so the view needs its items.
// A node without children only takes the state.
void TreeViewNodes::Expand(HTREEITEM handle)
{
    Node* node = NodeOf(handle);
    if (!node)
        return;
    if (!node->children.nodes.empty())
        Realize();
    if (!node->item) {
        node->expanded = true;
        return;
    }
    Send(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(node->item));
    // An item without children ignores the request above, yet Expanded must answer true
    // afterwards: a class node that is still empty takes its first members on that ground.
    if (!ItemExpanded(*node))
        SetItemState(*node, true);
}

// Nothing answers a collapse, so a node whose view has no items yet only
// takes the state.
void TreeViewNodes::Collapse(HTREEITEM handle)
{
    Node* node = NodeOf(handle);
    if (!node)
        return;
    if (!node->item) {
        node->expanded = false;
        return;
    }
    Send(TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(node->item));
    // As with expanding, an item without children needs its state cleared by hand.
    if (ItemExpanded(*node))
        SetItemState(*node, false);
}

} // namespace codescan::win

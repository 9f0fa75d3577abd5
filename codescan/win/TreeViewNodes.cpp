// Keyed nodes over a comctl32 tree view.
#include "TreeViewNodes.h"

#include "Bstr.h"
#include "TextRules.h"

#include <algorithm>

namespace codescan::win {

using velkast::com::AnsiFromWide;
using velkast::com::WideFromAnsi;

HTREEITEM TreeViewNodes::Find(const std::string& key) const
{
    const auto found = byKey_.find(UpperCase(key));
    return found == byKey_.end() ? nullptr : found->second;
}

HTREEITEM TreeViewNodes::Insert(HTREEITEM parent, HTREEITEM after, const std::string& key,
                                const std::string& text, int picture)
{
    std::wstring wideText = WideFromAnsi(text);
    TVINSERTSTRUCTW insert = {};
    insert.hParent = parent ? parent : TVI_ROOT;
    const auto parentData = parent ? nodes_.find(parent) : nodes_.end();
    insert.hInsertAfter = parentData != nodes_.end() && parentData->second.sorted ? TVI_SORT : after;
    insert.itemex.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.itemex.pszText = wideText.data();
    insert.itemex.iImage = picture;
    insert.itemex.iSelectedImage = picture;
    const auto node = reinterpret_cast<HTREEITEM>(
        SendMessageW(view_, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    if (!node)
        return nullptr;
    byKey_[UpperCase(key)] = node;
    nodes_[node] = NodeData{key, text, {}, parent, false};
    children_[node] = {};
    NoteInserted(parent, insert.hInsertAfter, node);
    return node;
}

void TreeViewNodes::NoteInserted(HTREEITEM parent, HTREEITEM after, HTREEITEM node)
{
    const auto known = children_.find(parent ? parent : TVI_ROOT);
    if (known == children_.end())
        return;
    std::vector<HTREEITEM>& children = known->second;
    if (after == TVI_FIRST) {
        children.insert(children.begin(), node);
        return;
    }
    if (after == TVI_LAST) {
        children.push_back(node);
        return;
    }
    const auto sibling = std::find(children.begin(), children.end(), after);
    if (after == TVI_SORT || sibling == children.end())
        children_.erase(known);
    else
        children.insert(sibling + 1, node);
}

HTREEITEM TreeViewNodes::InsertAt(HTREEITEM parent, size_t index, const std::string& key,
                                  const std::string& text, int picture)
{
    const std::vector<HTREEITEM> children = Children(parent);
    const HTREEITEM after = index == 0 ? TVI_FIRST : index >= children.size() ? TVI_LAST : children[index - 1];
    return Insert(parent, after, key, text, picture);
}

void TreeViewNodes::Forget(HTREEITEM node)
{
    for (HTREEITEM child : Children(node))
        Forget(child);
    children_.erase(node);
    const auto found = nodes_.find(node);
    if (found == nodes_.end())
        return;
    const auto keyed = byKey_.find(UpperCase(found->second.key));
    if (keyed != byKey_.end() && keyed->second == node)
        byKey_.erase(keyed);
    nodes_.erase(found);
}

void TreeViewNodes::Remove(HTREEITEM node)
{
    if (!node)
        return;
    const HTREEITEM parent = Parent(node);
    Forget(node);
    SendMessageW(view_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(node));
    const auto siblings = children_.find(parent ? parent : TVI_ROOT);
    if (siblings != children_.end())
        std::erase(siblings->second, node);
}

void TreeViewNodes::Clear()
{
    SendMessageW(view_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    byKey_.clear();
    nodes_.clear();
    children_.clear();
}

std::string TreeViewNodes::Key(HTREEITEM node) const
{
    const auto found = nodes_.find(node);
    return found == nodes_.end() ? std::string() : found->second.key;
}

std::string TreeViewNodes::Text(HTREEITEM node) const
{
    if (const auto found = nodes_.find(node); found != nodes_.end())
        return found->second.text;
    wchar_t buffer[1024] = {};
    TVITEMW item = {};
    item.mask = TVIF_TEXT;
    item.hItem = node;
    item.pszText = buffer;
    item.cchTextMax = static_cast<int>(std::size(buffer));
    if (!SendMessageW(view_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)))
        return {};
    return AnsiFromWide(item.pszText);
}

std::string TreeViewNodes::Tag(HTREEITEM node) const
{
    const auto found = nodes_.find(node);
    return found == nodes_.end() ? std::string() : found->second.tag;
}

void TreeViewNodes::SetTag(HTREEITEM node, const std::string& tag)
{
    const auto found = nodes_.find(node);
    if (found != nodes_.end())
        found->second.tag = tag;
}

void TreeViewNodes::SetSorted(HTREEITEM node, bool sorted)
{
    const auto found = nodes_.find(node);
    if (found == nodes_.end())
        return;
    found->second.sorted = sorted;
    if (sorted) {
        SendMessageW(view_, TVM_SORTCHILDREN, FALSE, reinterpret_cast<LPARAM>(node));
        children_.erase(node);
    }
}

void TreeViewNodes::SetPicture(HTREEITEM node, int picture)
{
    TVITEMW item = {};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = node;
    item.iImage = picture;
    item.iSelectedImage = picture;
    SendMessageW(view_, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void TreeViewNodes::SetExpandedPicture(HTREEITEM node, int picture)
{
    TVITEMEXW item = {};
    item.mask = TVIF_EXPANDEDIMAGE;
    item.hItem = node;
    item.iExpandedImage = picture;
    SendMessageW(view_, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

HTREEITEM TreeViewNodes::Parent(HTREEITEM node) const
{
    if (const auto found = nodes_.find(node); found != nodes_.end())
        return found->second.parent;
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(view_, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(node)));
}

HTREEITEM TreeViewNodes::FirstRoot() const
{
    return reinterpret_cast<HTREEITEM>(SendMessageW(view_, TVM_GETNEXTITEM, TVGN_ROOT, 0));
}

std::vector<HTREEITEM> TreeViewNodes::Children(HTREEITEM node) const
{
    const HTREEITEM parent = node ? node : TVI_ROOT;
    auto known = children_.find(parent);
    if (known == children_.end())
        known = children_.emplace(parent, ReadChildren(node)).first;
    return known->second;
}

std::vector<HTREEITEM> TreeViewNodes::ReadChildren(HTREEITEM node) const
{
    std::vector<HTREEITEM> children;
    auto child = reinterpret_cast<HTREEITEM>(
        SendMessageW(view_, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(node)));
    while (child) {
        children.push_back(child);
        child = reinterpret_cast<HTREEITEM>(
            SendMessageW(view_, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(child)));
    }
    return children;
}

HTREEITEM TreeViewNodes::Selected() const
{
    return reinterpret_cast<HTREEITEM>(SendMessageW(view_, TVM_GETNEXTITEM, TVGN_CARET, 0));
}

bool TreeViewNodes::Expanded(HTREEITEM node) const
{
    const auto state = SendMessageW(view_, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(node), TVIS_EXPANDED);
    return (state & TVIS_EXPANDED) != 0;
}

void TreeViewNodes::SetExpandedState(HTREEITEM node, bool expanded)
{
    TVITEMW item = {};
    item.mask = TVIF_STATE;
    item.hItem = node;
    item.stateMask = TVIS_EXPANDED;
    item.state = expanded ? TVIS_EXPANDED : 0;
    SendMessageW(view_, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void TreeViewNodes::Expand(HTREEITEM node)
{
    SendMessageW(view_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(node));
    if (!Expanded(node))
        SetExpandedState(node, true);
}

void TreeViewNodes::Collapse(HTREEITEM node)
{
    SendMessageW(view_, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(node));
    if (Expanded(node))
        SetExpandedState(node, false);
}

} // namespace codescan::win

// One comctl32 tree view as the class tree uses it: nodes found by key
// (letter case ignored), each node with a tag and a flag that keeps its
// children sorted by text, and the pictures of the shared image list.
// Every node is added and removed here, so the texts, parents and child
// orders are kept on this side too: a class with hundreds of members is
// placed without asking the view for its whole child list at every insert.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace codescan::win {

class TreeViewNodes {
public:
    void Attach(HWND view) { view_ = view; }
    HWND Window() const { return view_; }

    // Null when no node has the key.
    HTREEITEM Find(const std::string& key) const;
    // Adds a node under `parent` (a root when null) after `after` (TVI_FIRST,
    // TVI_LAST or a sibling); a parent that keeps its children sorted places
    // it by text instead.
    HTREEITEM Insert(HTREEITEM parent, HTREEITEM after, const std::string& key, const std::string& text,
                     int picture);
    // Adds a node so that it becomes child number `index` (from 0) of `parent`.
    HTREEITEM InsertAt(HTREEITEM parent, size_t index, const std::string& key, const std::string& text,
                       int picture);
    // Removes the node with all its descendants.
    void Remove(HTREEITEM node);
    void Clear();

    std::string Key(HTREEITEM node) const;
    std::string Text(HTREEITEM node) const;
    std::string Tag(HTREEITEM node) const;
    void SetTag(HTREEITEM node, const std::string& tag);
    void SetSorted(HTREEITEM node, bool sorted);
    // Sets the picture and the selected picture.
    void SetPicture(HTREEITEM node, int picture);
    void SetExpandedPicture(HTREEITEM node, int picture);

    HTREEITEM Parent(HTREEITEM node) const;
    HTREEITEM FirstRoot() const;
    std::vector<HTREEITEM> Children(HTREEITEM node) const;
    size_t ChildCount(HTREEITEM node) const { return Children(node).size(); }
    HTREEITEM Selected() const;

    bool Expanded(HTREEITEM node) const;
    // Marks the node expanded even while it has no children, so that the
    // children it gets later are shown.
    void Expand(HTREEITEM node);
    void Collapse(HTREEITEM node);

private:
    struct NodeData {
        std::string key;
        std::string text;
        std::string tag;
        HTREEITEM parent = nullptr;
        bool sorted = false;
    };

    void Forget(HTREEITEM node);
    void SetExpandedState(HTREEITEM node, bool expanded);
    // Keeps the known child order of parent in step with an insert.
    void NoteInserted(HTREEITEM parent, HTREEITEM after, HTREEITEM node);
    std::vector<HTREEITEM> ReadChildren(HTREEITEM node) const;

    HWND view_ = nullptr;
    std::unordered_map<std::string, HTREEITEM> byKey_;
    std::unordered_map<HTREEITEM, NodeData> nodes_;
    // The children of a node (TVI_ROOT for the roots) in the view's order;
    // a list the view reordered itself (sorting) is read back when asked.
    mutable std::unordered_map<HTREEITEM, std::vector<HTREEITEM>> children_;
};

} // namespace codescan::win

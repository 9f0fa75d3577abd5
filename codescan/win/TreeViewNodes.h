// One comctl32 tree view as the class tree uses it: nodes found by key
// (letter case ignored), each node with a tag and a flag that keeps its
// children sorted by text, and the pictures of the shared image list.
//
// The nodes are kept on this side: keys, texts, tags, parents, child orders,
// pictures. The view gets its items only once it can be seen or someone
// asks it for them (a message from outside, painting, being shown): a
// control that nobody shows, as when a host or an add-in fills a project
// without placing the control, never pays for building a view. From then
// on every change goes to the view at once, straight to its own window
// procedure rather than through the subclasses that watch its mouse and
// keys (under Wine each message through a subclass asks the server for the
// subclass chain).
//
// Nodes are named by handles of this side, which stay the same when the
// view's items are made; the view's own item handles (from its
// notifications, a hit test or a caller that read the view) are taken too.
#pragma once

#include "NodeKeys.h"

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace codescan::win {

class TreeViewNodes {
public:
    TreeViewNodes() = default;
    ~TreeViewNodes();
    TreeViewNodes(const TreeViewNodes&) = delete;
    TreeViewNodes& operator=(const TreeViewNodes&) = delete;

    void Attach(HWND view);
    HWND Window() const { return view_; }

    // Null when no node has the key.
    HTREEITEM Find(const std::string& key) const;
    // Adds a node as the last child of `parent` (a root when null); a parent
    // that keeps its children sorted places it by text instead.
    HTREEITEM Insert(HTREEITEM parent, const std::string& key, const std::string& text, int picture);
    // Adds a node so that it becomes child number `index` (from 0) of `parent`.
    HTREEITEM InsertAt(HTREEITEM parent, size_t index, const std::string& key, const std::string& text,
                       int picture);
    // Removes the node with all its descendants.
    void Remove(HTREEITEM node);
    void Clear();

    // Empty for a node this side does not know.
    const std::string& Key(HTREEITEM node) const;
    const std::string& Text(HTREEITEM node) const;
    NodeLabel Label(HTREEITEM node) const;
    const std::string& Tag(HTREEITEM node) const;
    void SetTag(HTREEITEM node, std::string tag);
    void SetSorted(HTREEITEM node, bool sorted);
    // Sets the picture and the selected picture.
    void SetPicture(HTREEITEM node, int picture);
    void SetExpandedPicture(HTREEITEM node, int picture);

    HTREEITEM Parent(HTREEITEM node) const;
    HTREEITEM FirstRoot() const;
    // The children in the view's order. Children of a sorted parent come in
    // the order they were added while the view has no items yet.
    std::vector<HTREEITEM> Children(HTREEITEM node) const;
    // The children's keys and texts in the same order, valid until the
    // children change.
    std::span<const NodeLabel> ChildLabels(HTREEITEM node) const;
    size_t ChildCount(HTREEITEM node) const;
    HTREEITEM Selected() const;

    bool Expanded(HTREEITEM node) const;
    // Marks the node expanded even while it has no children, so that the
    // children it gets later are shown.
    void Expand(HTREEITEM node);
    void Collapse(HTREEITEM node);

    // Whether the view has its items and follows every change.
    bool Realized() const { return realized_; }

private:
    struct Node;

    // Children in order with their labels beside them, for the insert walks.
    struct ChildList {
        std::vector<Node*> nodes;
        std::vector<NodeLabel> labels;

        void InsertAt(size_t index, Node* node);
        void Erase(const Node* node);
        size_t IndexOf(const Node* node) const;
    };

    struct Node {
        std::string key;
        std::string text;
        std::string tag;
        Node* parent = nullptr;
        ChildList children;
        bool sorted = false;
        int picture = I_IMAGENONE;
        // None until one is set: the view then shows the plain picture.
        std::optional<int> expandedPicture;
        // Kept here while the view has no items; the view's own afterwards.
        bool expanded = false;
        // The view's item, once the view has its items.
        HTREEITEM item = nullptr;
    };

    // Gives the view its items, once: from then on it follows every change.
    void Realize();

    static HTREEITEM HandleOf(const Node* node) { return reinterpret_cast<HTREEITEM>(const_cast<Node*>(node)); }
    Node* NodeOf(HTREEITEM handle) const;
    ChildList& ChildrenOf(Node* parent) { return parent ? parent->children : roots_; }
    const ChildList& ChildrenOf(const Node* parent) const { return parent ? parent->children : roots_; }
    // The roots for a null handle; no children for a handle nobody knows.
    const ChildList& ChildrenOfHandle(HTREEITEM handle) const;

    HTREEITEM InsertNode(Node* parent, size_t index, const std::string& key, const std::string& text, int picture);
    // Makes the view's item of a node that is already in its parent's list,
    // and moves it in that list to where a sorted parent's view put it.
    void MakeItem(Node& node);
    void RealizeSubtree(Node& node);
    void Forget(Node& node);
    void SetItemState(const Node& node, bool expanded);
    bool ItemExpanded(const Node& node) const;

    // The view's procedure, without the subclasses on the way.
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const;
    // Messages from outside: anything but sizing, fonts and the like needs
    // the view's items first.
    static LRESULT CALLBACK ViewProcedure(HWND view, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                          DWORD_PTR data);
    static bool NeedsItems(UINT message, WPARAM wParam, LPARAM lParam);

    HWND view_ = nullptr;
    WNDPROC viewProcedure_ = nullptr;
    bool realized_ = false;
    ChildList roots_;
    std::unordered_map<HTREEITEM, std::unique_ptr<Node>> nodes_;
    // Keys compare without regard to letter case; the map holds views of the
    // nodes' own keys, so that neither a look-up nor an insert copies a key.
    struct CaseBlindHash {
        size_t operator()(std::string_view key) const;
    };
    struct CaseBlindEqual {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::unordered_map<std::string_view, Node*, CaseBlindHash, CaseBlindEqual> byKey_;
    std::unordered_map<HTREEITEM, Node*> byItem_;
};

} // namespace codescan::win

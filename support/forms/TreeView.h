// TreeView: nodes under keys placed relative to other nodes, with texts and
// images, and NodeClick, Expand and Collapse events.
#pragma once

#include "Collection.h"
#include "Control.h"

#include <commctrl.h>

#include <functional>
#include <memory>
#include <vector>

namespace velkast::forms {

class ImageList;
class TreeView;

enum TreeRelationshipConstants { tvwFirst = 0, tvwLast = 1, tvwNext = 2, tvwPrevious = 3, tvwChild = 4 };

class Node {
public:
    Node(TreeView& tree, std::wstring key, HTREEITEM item) : tree_(tree), key_(std::move(key)), item_(item) {}

    const std::wstring& Key() const { return key_; }
    HTREEITEM Handle() const { return item_; }
    std::wstring Tag;

    std::wstring Text() const;
    void SetText(const std::wstring& text);
    long Image() const { return image_; }
    void SetImage(long image);
    // The image shown while the node is expanded; 0 shows Image then too.
    long ExpandedImage() const { return expandedImage_; }
    void SetExpandedImage(long image);
    bool Expanded() const;
    void SetExpanded(bool expanded);
    // The node keeps its children sorted by text, without regard to case:
    // those there now, those added and those whose text changes.
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    Node* Parent() const;
    long Children() const;
    void Select();
    // The texts of the node and its parents from the root down, joined by
    // the tree's PathSeparator.
    std::wstring FullPath() const;
    // The node's 1-based position among the tree's nodes, in the order added.
    long Index() const;

private:
    friend class TreeView;
    // Shows the image of the node's state: expanded or not.
    void ShowImage();
    void SortChildren();

    TreeView& tree_;
    std::wstring key_;
    HTREEITEM item_;
    long image_ = 0;
    long selectedImage_ = 0;
    long expandedImage_ = 0;
    bool sorted_ = false;
};

class TreeView : public Control {
public:
    std::function<void(Node&)> NodeClick;
    std::function<void(Node&)> Expand;
    std::function<void(Node&)> Collapse;
    std::function<void()> DblClick;
    ImageList* Images = nullptr;  // set before the form loads
    std::wstring PathSeparator = L"\\";

    // A node placed by relationship to the node keyed relative (none: at the
    // top level). Raises 457 for a used key, 35601 for a missing relative.
    Node& AddNode(const std::wstring& relative, TreeRelationshipConstants relationship, const std::wstring& key,
                  const std::wstring& text, long image = 0, long selectedImage = 0);
    Node& Nodes(long index) { return *nodes_.Item(index); }
    // The top-level nodes in the tree's order.
    std::vector<Node*> RootNodes() const;
    // The node's children in the tree's order.
    std::vector<Node*> ChildNodes(const Node& node) const;
    Node& Nodes(const std::wstring& key) { return *nodes_.Item(key); }
    long NodeCount() const { return nodes_.Count(); }
    // Removes the node and everything below it.
    void RemoveNode(const std::wstring& key);
    void Clear();
    Node* SelectedItem() const;
    Node* NodeOf(HTREEITEM item) const;
    // The node at a place in the form's scale within the tree, or null.
    Node* HitTest(double X, double Y) const;
    // The text shown when the pointer rests over the tree ("" shows none).
    const std::wstring& ToolTipText() const { return toolTipText_; }
    void SetToolTipText(const std::wstring& text);

    bool OnNotify(NMHDR* header, LRESULT& result) override;

protected:
    const wchar_t* WindowClass() const override;
    DWORD WindowStyle() const override;
    DWORD ExtendedStyle() const override { return WS_EX_CLIENTEDGE; }
    void AfterCreate() override;
    void Detach() override;

private:
    void Forget(HTREEITEM item);

    Collection<std::unique_ptr<Node>, std::wstring> nodes_;
    std::wstring toolTipText_;
    HWND toolTip_ = nullptr;
};

}

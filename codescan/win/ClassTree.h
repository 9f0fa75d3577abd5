// The class tree's two views over the project model: the class view with
// classes and their functions and variables, the file view with the files
// by kind. It keeps both in step with the model (ClassTreeSink), shows
// member nodes at once or in timed slices, and answers what is selected.
#pragma once

#include "TreeViewNodes.h"

#include "ClassTreeSink.h"
#include "NodeKeys.h"
#include "TreeViewCore.h"
#include "clsTimedLoad.h"

#include <functional>
#include <memory>
#include <string>

namespace codescan::win {

class ClassTree : public ClassTreeSink, public MemberNodeTarget {
public:
    // `core` owns the model; the tree registers itself as the model's tree
    // and leaves it again when it goes.
    ClassTree(TreeViewCore& core, HWND classView, HWND fileView, LoadTimer& timer);
    ~ClassTree() override;
    ClassTree(const ClassTree&) = delete;
    ClassTree& operator=(const ClassTree&) = delete;

    TreeViewNodes& ClassView() { return classView_; }
    TreeViewNodes& FileView() { return fileView_; }
    clsTimedLoad& TimedLoad() { return timedLoad_; }

    // ClassTreeSink
    void AddFileNode(clsOneFile& file) override;
    void RemoveFileNode(clsOneFile& file) override;
    void AddClassNode(clsOneFile& file, clsClassObject& cls) override;
    void AddFunctionNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file) override;
    void AddVariableNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file) override;
    void RemoveFunctionNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file) override;
    void RemoveVariableNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file) override;
    void RemoveClassNodes(clsClassObject& cls, clsOneFile& file) override;
    void CollapseClassNodes() override;
    void PruneEmptyClassNodes() override;

    // MemberNodeTarget
    void ShowFunctionNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file) override;
    void ShowVariableNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file) override;

    HTREEITEM GetClassNode(const clsClassObject& cls);
    // The class view's expand event: fills a class node that still holds
    // only its placeholder.
    void ClassNodeExpanded(HTREEITEM node);
    // Empties both views.
    void ClearViews();

    // The view style: 0 shows the class view, 1 the file view; other values
    // are kept without changing the views.
    long ViewStyle() const { return viewStyle_; }
    void SetViewStyle(long style);
    // Keeps a style read from the persisted state without switching the views.
    void StoreViewStyle(long style) { viewStyle_ = style; }

    SelectedItemType WhatIsSelected() const;
    std::string GetSelectedText() const;
    std::shared_ptr<clsClassObject> GetSelectedClass() const;
    std::shared_ptr<clsOneFile> GetSelectedFile() const;

    // Tooltips from node tags while the mouse moves over the class view.
    bool AutoToolTip = false;
    const std::string& ToolTipText() const { return toolTipText_; }
    // Runs when the tooltip text changes, with the new text.
    std::function<void(const std::string&)> ToolTipChanged;
    void MouseMovedOverClassView(POINT point);

private:
    struct MemberNodeCache {
        bool valid = false;
        std::string className;
        HTREEITEM classNode = nullptr;
    };

    HTREEITEM AddNode(TreeViewNodes& view, const std::string& key, const std::string& text, HTREEITEM parent,
                      int picture);
    HTREEITEM CachedClassNode(MemberNodeCache& cache, const clsClassObject& cls);
    // False when the class node's members wait for it to be expanded.
    bool ReadyForMembers(HTREEITEM classNode);
    void RemoveMemberNode(const std::string& key, const clsOneFile& file);
    void RemoveClassNode(HTREEITEM classNode);
    void AddPlaceholder(HTREEITEM classNode);
    void ResetMemberNodeCaches();
    int ShownMemberCount(const std::string& className) const;
    void ShowClassContent(const std::string& className);

    TreeViewCore& core_;
    TreeViewNodes classView_;
    TreeViewNodes fileView_;
    clsTimedLoad timedLoad_;
    MemberNodeCache functionCache_;
    MemberNodeCache variableCache_;
    long viewStyle_ = 0;
    std::string toolTipText_;
};

} // namespace codescan::win

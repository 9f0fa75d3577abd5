// The snippet toolbox: a two-level tree (categories, then snippets) of the
// current add-in's code snippets, shown while a code window is active. The
// IDE knows nothing of the snippets' contents: it asks the add-in for the
// rows of the tree (event 168) and hands it the editor, the snippet's path
// and the file name when a snippet is dropped on a code window or chosen
// from its context menu (event 169). The same object builds the code
// window's context menu, which joins the edit commands with the snippets.
#pragma once

#include "SnippetRows.h"

#include "Control.h"
#include "Variant.h"

#include <windows.h>

#include <string>
#include <vector>

namespace velkast::forms {
class Label;
class Node;
class PictureBox;
class TreeView;
}

namespace velkast::documents {

class frmDocument;

// Pictures of the tree's image list for categories and snippets.
inline constexpr long kCategoryPicture = 7;
inline constexpr long kSnippetPicture = 8;
// A snippet's context-menu id is its node's index in the tree plus this.
inline constexpr UINT kFirstSnippetId = 5000;

// The code window's context menu while it is shown: its handles, destroyed
// with it.
class SnippetMenu {
public:
    SnippetMenu() = default;
    SnippetMenu(const SnippetMenu&) = delete;
    SnippetMenu& operator=(const SnippetMenu&) = delete;
    ~SnippetMenu();

    HMENU Handle() const { return menus_.empty() ? nullptr : menus_.front(); }
    HMENU Add();

private:
    std::vector<HMENU> menus_;
};

class clsCodeToolbox {
public:
    // The IDE has one snippet toolbox, made at start-up: the one alive.
    clsCodeToolbox();
    ~clsCodeToolbox();
    clsCodeToolbox(const clsCodeToolbox&) = delete;
    clsCodeToolbox& operator=(const clsCodeToolbox&) = delete;
    static clsCodeToolbox* Instance();

    // Keeps the box, the tree and the label given by the workspace window,
    // gives the box the tree's font and clears the tree.
    void Init(forms::PictureBox& box, forms::TreeView& tree, forms::Label& label);
    // Shows or hides the tree and the label together.
    void SetVisible(bool bVisible);
    bool Visible() const { return visible_; }
    // Clears the tree.
    void CloseProject();
    // Rebuilds the tree from the current add-in's answer to event 168.
    void FillCodeBox();
    // Sends event 169 for a snippet node dropped on the code window's editor.
    void InsertCodeSnippet(frmDocument& fParent, forms::Node& snippetNode);
    // Shows the code window's context menu at the mouse pointer and carries
    // out the choice.
    void WhenMouseRDown(frmDocument& fParent);

    // The context menu of the code window; the tree's snippets follow the
    // edit commands when there are any.
    void BuildContextMenu(SnippetMenu& menu, frmDocument& fParent) const;
    // Carries out a command id of the context menu chosen with the pointer
    // at a screen point.
    void ActOnMenuChoice(UINT id, POINT pointer, frmDocument& fParent);

    forms::TreeView* Tree() const { return tree_; }
    // The add-in's last answer, as stored; empty while a fill is under way.
    const com::Variant& StoredAnswer() const { return answer_; }

private:
    void Box_Resize();
    void Tree_MouseMove(int Button, double X, double Y);
    void AddSnippetNodes(const std::vector<SnippetCategory>& categories);

    forms::PictureBox* box_ = nullptr;
    forms::TreeView* tree_ = nullptr;
    forms::Label* label_ = nullptr;
    com::Variant answer_;
    bool visible_ = false;
};

// The rows of an add-in's answer to event 168: a two-dimensional array of
// texts read within its bounds; anything else gives none.
std::vector<SnippetRow> SnippetRowsOfAnswer(const com::Variant& answer);

}

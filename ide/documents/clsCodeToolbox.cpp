// The snippet tree, its tooltips and drag, and the code window's context menu.
#include "clsCodeToolbox.h"

#include "frmDocument.h"

#include "AddInEvents.h"
#include "LateBound.h"

#include "Bstr.h"
#include "Form.h"
#include "InputPreview.h"
#include "MDIForm.h"
#include "PictureBox.h"
#include "Procedure.h"
#include "TextControls.h"
#include "TreeView.h"

namespace velkast::documents {

namespace {

// Keeps a two-level snippet tree filled from an add-in and offers the same snippets in the code
// window's context menu. FillCodeBox sends the request event, SnippetRowsOfAnswer turns the array
// it gets back into rows, and AddSnippetNodes hangs them under their categories. WhenMouseRDown
// shows the menu, and ActOnMenuChoice maps the chosen id back to an edit command or a tree node,
// which InsertCodeSnippet passes to the add-in. The box, tree and label are borrowed pointers that
// stay null until Init, so Init has to come before a fill can show anything.
constexpr wchar_t kModule[] = L"clsCodeToolbox.cls";

clsCodeToolbox* liveToolbox = nullptr;
constexpr long kSnippetRequest = 168, kSnippetChosen = 169;

// The context menu's edit commands: id, text, and the command it runs.
struct EditCommand {
    UINT id;
    const wchar_t* text;
    const wchar_t* command;
};

constexpr EditCommand kEditCommands[] = {
    {1, L"C&ut", L"mnuEditCut"},         {2, L"&Copy", L"mnuEditCopy"},          {3, L"&Paste", L"mnuEditPaste"},
    {4, nullptr, nullptr},               {5, L"&Find", L"mnuEditFind"},           {6, L"Find &Next", L"mnuEditFindNext"},
    {7, L"&Replace", L"mnuEditReplace"}, {8, nullptr, nullptr},                   {9, L"&Goto line...", L"mnuEditGoto"},
};

// Follows one level of by-reference variant. The result points into the argument or what it refers
// to, so it must not outlive either.
const VARIANT& Dereferenced(const com::Variant& value)
{
    const VARIANT& raw = value.Get();
    return V_VT(&raw) == (VT_BYREF | VT_VARIANT) ? *V_VARIANTREF(&raw) : raw;
}

// The text of one element of an array of texts or variants, or nothing.
std::optional<std::string> CellText(SAFEARRAY* array, VARTYPE type, long column, long row)
{
    LONG indices[2] = {column, row};
    com::Variant cell;
    if (type == VT_VARIANT) {
        if (FAILED(SafeArrayGetElement(array, indices, cell.Receive())))
            return std::nullopt;
    } else if (type == VT_BSTR) {
        // SafeArrayGetElement hands out a fresh copy of a string element, so it is freed here once
        // the variant has its own text.
        BSTR text = nullptr;
        if (FAILED(SafeArrayGetElement(array, indices, &text)))
            return std::nullopt;
        cell = com::Variant(std::wstring_view(text ? text : L"", SysStringLen(text)));
        SysFreeString(text);
    } else {
        return std::nullopt;
    }
    VARIANT text;
    VariantInit(&text);
    // VARIANT_ALPHABOOL makes a true cell read as a word instead of -1. A cell with no text form,
    // such as Null, gives nothing.
    if (FAILED(VariantChangeType(&text, const_cast<VARIANT*>(&cell.Get()), VARIANT_ALPHABOOL, VT_BSTR)))
        return std::nullopt;
    std::string result = com::AnsiFromBstr(V_BSTR(&text));
    VariantClear(&text);
    return result;
}

}

clsCodeToolbox::clsCodeToolbox()
{
    liveToolbox = this;
}

clsCodeToolbox::~clsCodeToolbox()
{
    // Clears the pointer only if it is still this object's, so a toolbox made later stays
    // reachable through Instance.
    if (liveToolbox == this)
        liveToolbox = nullptr;
}

clsCodeToolbox* clsCodeToolbox::Instance()
{
    return liveToolbox;
}

SnippetMenu::~SnippetMenu()
{
    for (HMENU menu : menus_)
        DestroyMenu(menu);
}

HMENU SnippetMenu::Add()
{
    menus_.push_back(CreatePopupMenu());
    return menus_.back();
}

std::vector<SnippetRow> SnippetRowsOfAnswer(const com::Variant& answer)
{
    const VARIANT& value = Dereferenced(answer);
    if (!(V_VT(&value) & VT_ARRAY))
        return {};
    // A by-reference array holds the address of the array pointer, and either of the two can be
    // null; both cases end as no rows.
    SAFEARRAY* array = (V_VT(&value) & VT_BYREF) ? (V_ARRAYREF(&value) ? *V_ARRAYREF(&value) : nullptr)
                                                  : V_ARRAY(&value);
    VARTYPE type = VT_EMPTY;
    if (!array || FAILED(SafeArrayGetVartype(array, &type)))
        return {};
    std::vector<ArrayBounds> dimensions(SafeArrayGetDim(array));
    for (UINT d = 0; d < dimensions.size(); ++d) {
        // The starting values 0 and -1 describe an empty range, so a dimension whose bounds cannot
        // be read has no elements.
        LONG lower = 0, upper = -1;
        SafeArrayGetLBound(array, d + 1, &lower);
        SafeArrayGetUBound(array, d + 1, &upper);
        dimensions[d] = {lower, upper};
    }
    return ReadSnippetRows(dimensions,
                           [&](long column, long row) { return CellText(array, type, column, row); });
}

void clsCodeToolbox::Init(forms::PictureBox& box, forms::TreeView& tree, forms::Label& label)
{
    box_ = &box;
    tree_ = &tree;
    label_ = &label;
    tree.PathSeparator = L"\\";
    const LRESULT font = SendMessageW(tree.hWnd(), WM_GETFONT, 0, 0);
    SendMessageW(box.hWnd(), WM_SETFONT, static_cast<WPARAM>(font), TRUE);
    // Both handlers capture this object, so it has to live as long as the box and the tree can
    // still raise these events.
    box.Resize = [this] { Box_Resize(); };
    tree.MouseMove = [this](int Button, int, double X, double Y) { Tree_MouseMove(Button, X, Y); };
    tree.Clear();
}

void clsCodeToolbox::SetVisible(bool bVisible)
{
    visible_ = bVisible;
    if (tree_)
        tree_->SetVisible(bVisible);
    if (label_)
        label_->SetVisible(bVisible);
}

void clsCodeToolbox::CloseProject()
{
    if (tree_)
        tree_->Clear();
}

void clsCodeToolbox::FillCodeBox()
{
    errors::Procedure proc(kModule, L"FillCodeBox");
    proc.Step(1, [&] {
        if (tree_)
            tree_->Clear();
        // Null marks that no answer is there. Tree_MouseMove tests for it and gives neither tips
        // nor drags until the event has returned one.
        com::Variant nothing;
        V_VT(nothing.Receive()) = VT_NULL;
        answer_ = nothing;
    });
    proc.Step(2, [&] {
        answer_ = shell::DispatchAddInEvent(kSnippetRequest, com::Variant(short{0}), com::Variant(short{0}),
                                            com::Variant(short{0}));
    });
    proc.Step(3, [&] {
        if (tree_)
            AddSnippetNodes(GroupSnippetRows(SnippetRowsOfAnswer(answer_)));
    });
}

void clsCodeToolbox::AddSnippetNodes(const std::vector<SnippetCategory>& categories)
{
    // One counter serves both levels, so keys never repeat: a category with two snippets takes n1,
    // n2 and n3, and the next category is n4.
    long key = 0;
    for (const SnippetCategory& category : categories) {
        const std::wstring categoryKey = L"n" + std::to_wstring(++key);
        tree_->AddNode({}, forms::tvwLast, categoryKey, com::WideFromAnsi(category.text), kCategoryPicture,
                       kCategoryPicture);
        for (const SnippetRow& row : category.snippets) {
            forms::Node& snippet = tree_->AddNode(categoryKey, forms::tvwChild, L"n" + std::to_wstring(++key),
                                                  com::WideFromAnsi(row.name), kSnippetPicture, kSnippetPicture);
            // The tag keeps the tip until Tree_MouseMove shows it.
            snippet.Tag = com::WideFromAnsi(row.tip);
        }
    }
}

void clsCodeToolbox::Box_Resize()
{
    try {
        const double labelHeight = label_->Height();
        label_->Move(0, 0, label_->Width(), labelHeight);
        // The tree gets what the label leaves over. With a label 15 high in a box 10 high the
        // height is 0, not -5.
        tree_->Move(0, labelHeight, box_->ScaleWidth(), std::max(0.0, box_->ScaleHeight() - labelHeight));
    } catch (...) {
        // The layout ignores errors: a box too small simply shows less.
    }
}

void clsCodeToolbox::Tree_MouseMove(int Button, double X, double Y)
{
    forms::Node* node = tree_->HitTest(X, Y);
    const bool noAnswer = V_VT(&Dereferenced(answer_)) == VT_NULL;
    // A node with children is a category, which has no tip and cannot be dragged. The old tip is
    // cleared so that it does not linger over empty space.
    if (!node || node->Children() > 0 || noAnswer) {
        tree_->SetToolTipText(L"");
        return;
    }
    if (Button == forms::vbLeftButton && tree_->NodeCount() > 0) {
        node->Select();
        tree_->Drag();
    } else if (Button == 0) {
        tree_->SetToolTipText(node->Tag);
    }
}

void clsCodeToolbox::InsertCodeSnippet(frmDocument& fParent, forms::Node& snippetNode)
{
    errors::Procedure proc(kModule, L"InsertCodeSnippet");
    proc.Step(1, [&] {
        shell::DispatchAddInEvent(kSnippetChosen, com::Variant(fParent.tBox.Dispatch()),
                                  com::Variant(snippetNode.FullPath()), com::Variant(fParent.m_FileName));
    });
}

void clsCodeToolbox::BuildContextMenu(SnippetMenu& menu, frmDocument& fParent) const
{
    const HMENU popup = menu.Add();
    const bool selection = !fParent.Editor().IsSelectionEmpty();
    const bool clipboardText = IsClipboardFormatAvailable(CF_TEXT);
    for (const EditCommand& item : kEditCommands) {
        if (!item.text) {
            AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        // Cut and Copy (ids 1 and 2) need a selection, Paste (id 3) needs text on the clipboard.
        const bool grayed = (item.id <= 2 && !selection) || (item.id == 3 && !clipboardText);
        AppendMenuW(popup, MF_STRING | (grayed ? MF_GRAYED | MF_DISABLED : 0), item.id, item.text);
    }
    if (!tree_ || tree_->NodeCount() == 0)
        return;
    AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
    for (forms::Node* category : tree_->RootNodes()) {
        const HMENU snippets = menu.Add();
        // The third node of the tree gets id 5003, well clear of the edit commands' 1 to 9.
        // ActOnMenuChoice undoes this sum, so the tree must not change in between.
        for (forms::Node* snippet : tree_->ChildNodes(*category))
            AppendMenuW(snippets, MF_STRING, kFirstSnippetId + static_cast<UINT>(snippet->Index()),
                        snippet->Text().c_str());
        AppendMenuW(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(snippets), category->Text().c_str());
    }
}

void clsCodeToolbox::WhenMouseRDown(frmDocument& fParent)
{
    errors::Procedure proc(kModule, L"WhenMouseRDown");
    UINT chosen = 0;
    POINT pointer{};
    proc.Step(1, [&] {
        SnippetMenu menu;
        BuildContextMenu(menu, fParent);
        GetCursorPos(&pointer);
        forms::MDIForm* main = forms::MDIForm::Instance();
        const HWND owner = main && main->Loaded() ? main->hWnd() : fParent.hWnd();
        // With TPM_RETURNCMD the call returns the chosen id instead of sending a command message,
        // and 0 when the menu is dismissed.
        chosen = static_cast<UINT>(TrackPopupMenu(menu.Handle(), TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD,
                                                  pointer.x, pointer.y, 0, owner, nullptr));
    });
    // The choice is acted on after the first step's scope has ended, when the menu's handles are
    // already destroyed.
    proc.Step(2, [&] { ActOnMenuChoice(chosen, pointer, fParent); });
}

void clsCodeToolbox::ActOnMenuChoice(UINT id, POINT pointer, frmDocument& fParent)
{
    for (const EditCommand& item : kEditCommands) {
        // Separators have no command, so their ids pass through this loop and, like 0 for no
        // choice, stop at the range test below.
        if (item.id == id && item.command) {
            fParent.ExecuteMenuCommand(item.command);
            return;
        }
    }
    if (id < kFirstSnippetId || !tree_)
        return;
    const long index = static_cast<long>(id - kFirstSnippetId);
    // Node indices count from 1, so id 5000 itself names no node; 5003 gives index 3, provided the
    // tree has that many.
    if (index < 1 || index > tree_->NodeCount())
        return;
    forms::Node& node = tree_->Nodes(index);
    errors::Procedure proc(kModule, L"WhenMouseRDown", {}, errors::OnError::Skip);
    proc.Step(1, [&] {
        // The conversion overwrites its point, hence the copy. Moving the caret first puts it
        // where the menu was opened before the add-in receives the editor.
        POINT inEditor = pointer;
        ScreenToClient(fParent.tBox.Window(), &inEditor);
        fParent.MoveCaretToClientPoint(inEditor.x, inEditor.y);
    });
    proc.Step(2, [&] { InsertCodeSnippet(fParent, node); });
}

}

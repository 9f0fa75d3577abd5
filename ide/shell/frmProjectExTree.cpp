// The workspace window's class tree: its events, the context menus of the
// main window it prepares and pops up, the open target and opening it, and
// the help page's links.
#include "frmProjectEx.h"

#include "AddInEvents.h"
#include "LateBound.h"
#include "WindowHelpers.h"
#include "clsIHelp.h"
#include "frmMain.h"

#include "clsDocuments.h"
#include "clsForms.h"
#include "frmDocForm.h"
#include "frmDocument.h"

#include "Application.h"
#include "Bstr.h"
#include "Procedure.h"
#include "InputPreview.h"
#include "Screen.h"

namespace velkast::shell {

namespace {

// Turns the tree control's raw events into typed calls, fills the main window's context menus from
// the selected node, and opens what that node stands for. Events enter at tView_Event; a mouse
// click or Enter leads to PrepareMenus, which works out the open target as a side effect, and
// OpenTarget later uses it. The target fields are therefore the link between a click and the
// double-click after it. The last methods serve the help page, where the link colours are shared
// between the hover code and the painting.
constexpr wchar_t kModule[] = L"frmProjectEx";

// The values are the control's own dispatch ids, so they must not be renumbered; tView_Event
// ignores ids not listed here.
enum TreeEvents : DISPID { kKeyDown = 1, kKeyPress = 2, kMouseUp = 6, kDblClick = 8, kToolTipChanged = 9 };
// The answers of the tree's WhatIsSelected. Their order matters: PrepareClassMenu treats 1 to 3 as
// the class and its groups, and 4 and 5 as single members.
enum SelectedNodes : long { kProjectNode = 0, kClassNode = 1, kFunctionGroup = 2, kVariableGroup = 3,
                            kFunctionNode = 4, kVariableNode = 5 };
// The ViewStyle that tTab_Click sets for the Files tab, position 2 minus 1.
constexpr long kFilesView = 1;
constexpr long kLanguageC = 0;
constexpr long kOtherFileOpened = 134;
constexpr COLORREF kLinkHover = RGB(0, 0, 255);
constexpr COLORREF kLinkNormal = RGB(0, 0, 0);

// A by-reference argument of the tree's events, which DISPPARAMS holds last
// first.
short* ShortArgument(const DISPPARAMS& arguments, UINT fromLast)
{
    // Zero is the last argument, so a position at or beyond the count does not exist. Null tells
    // the caller to drop the event.
    if (fromLast >= arguments.cArgs)
        return nullptr;
    VARIANT& value = arguments.rgvarg[fromLast];
    // Only a short passed by reference is accepted. The pointer leads into the control's own
    // variable, so a handler that writes to it changes what the control sees.
    return V_VT(&value) == (VT_I2 | VT_BYREF) ? V_I2REF(&value) : nullptr;
}

frmMain* MainWindow()
{
    return dynamic_cast<frmMain*>(forms::MDIForm::Instance());
}

std::string Ansi(const com::Variant& value)
{
    return com::AnsiFromWide(TextOf(value));
}

// The project model of the tree, file by file, as the class menu walks it.
class TreeModelWalk : public ProjectModelWalk {
public:
    // Fetches the file collection once. PrepareClassMenu builds a new walk for each menu, so what
    // is held here does not outlive one selection.
    explicit TreeModelWalk(IDispatch* tree) : files_(ObjectRef(GetMember(tree, L"files"))) {}

    long FileCount() override { return LongOf(GetMember(files_.Get(), L"Count")); }
    int FileKind(long position) override { return static_cast<int>(LongOf(GetMember(File(position), L"FileType"))); }
    std::string FilePath(long position) override { return Ansi(GetMember(File(position), L"FileName")); }

    // Gives name and line of the class's variables or functions in one file, and an empty list
    // when the file does not have the class. Variables go by their Name, functions by their
    // KeyVal.
    std::vector<ModelMember> Members(long position, const std::string& className, bool variables) override
    {
        std::vector<ModelMember> members;
        // The variant owns the class object; the plain pointer taken from it is good only while
        // the variant lives.
        const com::Variant found = CallMember(File(position), L"GetClass", {com::Variant(com::WideFromAnsi(className))});
        IDispatch* cls = ObjectOf(found);
        if (!cls)
            return members;
        const long count = LongOf(GetMember(cls, variables ? L"CountVars" : L"CountFunc"));
        for (long i = 1; i <= count; ++i) {
            const com::Variant item = GetMember(cls, variables ? L"var" : L"func", {com::Variant(i)});
            members.push_back({Ansi(GetMember(ObjectOf(item), variables ? L"Name" : L"KeyVal")),
                               LongOf(GetMember(ObjectOf(item), L"Line"))});
        }
        return members;
    }

private:
    // Keeps the last file, so asking for its kind, path and members in a row fetches it once. Zero
    // marks an empty cache. The pointer is borrowed and holds until another position is asked for.
    IDispatch* File(long position)
    {
        if (position != cachedPosition_) {
            cachedFile_ = ObjectRef(GetMember(files_.Get(), L"item", {com::Variant(position)}));
            cachedPosition_ = position;
        }
        return cachedFile_.Get();
    }

    com::ComPtr<IDispatch> files_;
    com::ComPtr<IDispatch> cachedFile_;
    long cachedPosition_ = 0;
};

// An absent result means no file of that kind has the class, which is not the same as a file with
// an empty name.
std::optional<std::string> ClassFile(IDispatch* files, const std::wstring& className, short kind)
{
    const com::Variant file = CallMember(files, L"FindClass_File", {com::Variant(className), com::Variant(kind)});
    if (!ObjectOf(file))
        return std::nullopt;
    return Ansi(GetMember(ObjectOf(file), L"FileName"));
}

}

void frmProjectEx::tView_Event(DISPID id, const DISPPARAMS& arguments)
{
    switch (id) {
    case kDblClick:
        tView_DblClick();
        break;
    case kMouseUp:
        // Button is the first of four arguments, and they arrive last first, so it stands at 3.
        if (short* button = ShortArgument(arguments, 3))
            tView_MouseUp(*button);
        break;
    case kKeyDown:
        // KeyCode is the first of two and stands at 1, Shift at 0. Both must be usable, or the key
        // is dropped.
        if (short* keyCode = ShortArgument(arguments, 1); keyCode && ShortArgument(arguments, 0))
            tView_KeyDown(*keyCode, *ShortArgument(arguments, 0));
        break;
    case kKeyPress:
        if (short* keyAscii = ShortArgument(arguments, 0))
            tView_KeyPress(*keyAscii);
        break;
    case kToolTipChanged:
        // Unlike the key arguments, this text comes by value, so it is checked here and not
        // through ShortArgument.
        if (arguments.cArgs == 1 && V_VT(&arguments.rgvarg[0]) == VT_BSTR)
            tView_ToolTipChanged(com::WideFromBstr(V_BSTR(&arguments.rgvarg[0])));
        break;
    default:
        break;
    }
}

// Computes nothing itself: the release of the first click has already run PrepareMenus and left
// the target.
void frmProjectEx::tView_DblClick()
{
    OpenTarget();
}

// Each button refreshes the target, but only the right one brings up a menu.
void frmProjectEx::tView_MouseUp(int Button)
{
    PrepareMenus(Button);
}

void frmProjectEx::tView_KeyDown(short& KeyCode, short& Shift)
{
    // OnKeyDown takes int references, so copies are passed and the key is written back. The tests
    // below and the control then see the key as the docking code left it.
    int key = KeyCode, shift = Shift;
    BaseClass.OnKeyDown(key, shift);
    KeyCode = static_cast<short>(key);
    frmMain* main = MainWindow();
    if (!main || !tView.Dispatch())
        return;
    const bool files = LongOf(GetMember(tView.Dispatch(), L"ViewStyle")) == kFilesView;
    // Delete works in the files view only. Insert there shows the menu for adding files, while in
    // the class view it stands in for a right click on the node.
    if (files && KeyCode == VK_DELETE)
        RemoveSelectedFile();
    else if (files && KeyCode == VK_INSERT)
        main->PopupMenu(main->mnuPopup1Add);
    else if (!files && KeyCode == VK_INSERT)
        PrepareMenus(forms::vbRightButton);
}

void frmProjectEx::tView_KeyPress(short& KeyAscii)
{
    if (KeyAscii != VK_RETURN)
        return;
    // The arrow keys move the selection without a mouse release, so the target is worked out
    // afresh here. Button 0 stops the menu from popping up.
    PrepareMenus(0);
    OpenTarget();
}

void frmProjectEx::tView_ToolTipChanged(const std::wstring& ToolTipText)
{
    const bool files = tView.Dispatch() && LongOf(GetMember(tView.Dispatch(), L"ViewStyle")) == kFilesView;
    tView.SetToolTipText(files ? std::wstring() : ToolTipText);
}

void frmProjectEx::PrepareMenus(int Button)
{
    // Emptied first, so that a missing main window, a failed step or a node without a target
    // leaves nothing from the previous selection for OpenTarget to open.
    OpenTargetFile.clear();
    OpenTargetLine = 0;
    OpenTargetKind = kOpenNothing;
    frmMain* main = MainWindow();
    if (!main)
        return;
    errors::Procedure proc(kModule, L"tView_MouseUp", std::to_wstring(Button));
    bool files = false, show = false;
    proc.Step(1, [&] {
        files = LongOf(GetMember(tView.Dispatch(), L"ViewStyle")) == kFilesView;
        show = files ? PrepareFileMenu() : PrepareClassMenu();
    });
    // The menus and the target are ready by now whichever button was used; only the popup depends
    // on the right one.
    if (proc.Left() || !show || Button != forms::vbRightButton)
        return;
    main->PopupMenu(files ? main->mnuPopup1 : main->im_classmenu);
}

bool frmProjectEx::PrepareClassMenu()
{
    // Dereferenced without a test, because PrepareMenus calls this only after finding the main
    // window.
    frmMain& main = *MainWindow();
    IDispatch* tree = tView.Dispatch();
    const long what = LongOf(CallMember(tree, L"WhatIsSelected"));
    if (what == kProjectNode)
        return false;
    // Other answers leave the entries as they were last filled, and the menu may still be shown.
    if (what < kClassNode || what > kVariableNode)
        return true;
    const com::Variant selectedClass = CallMember(tree, L"GetSelectedClass");
    if (!ObjectOf(selectedClass))
        return false;
    const std::wstring className = TextOf(GetMember(ObjectOf(selectedClass), L"Name"));
    ClassMenuEntries result;
    // A class or one of its groups gets entries for its source and header. No target is set, so a
    // double-click on such a node opens nothing.
    if (what <= kVariableGroup) {
        const com::ComPtr<IDispatch> files = ObjectRef(GetMember(tree, L"files"));
        result = ClassNodeEntries(ClassFile(files.Get(), className, kFileKindImplementation),
                                  ClassFile(files.Get(), className, kFileKindDefinition));
        main.im_class_sep.SetVisible(true);
    } else {
        TreeModelWalk model(tree);
        // For a single function or variable the model is walked, and the result also brings the
        // file, line and kind that a double-click will open.
        result = MemberNodeEntries(model, com::AnsiFromWide(className), Ansi(CallMember(tree, L"GetSelectedText")),
                                   what == kVariableNode);
        // The separator is shown only with the first entry, so it never stands above an empty
        // place.
        main.im_class_sep.SetVisible(result.entries[0].has_value());
        OpenTargetFile = com::WideFromAnsi(result.target.file);
        OpenTargetLine = result.target.line;
        OpenTargetKind = result.target.kind;
    }
    for (int i = 0; i < 2; ++i) {
        // An entry without content is only hidden. Its old caption and tag stay, which does no
        // harm as it cannot be chosen, and they are replaced when it is next filled.
        forms::Menu& entry = main.im_class_goto(i);
        if (const std::optional<GotoEntry>& filled = result.entries[static_cast<size_t>(i)]) {
            entry.SetCaption(com::WideFromAnsi(filled->caption));
            entry.Tag = com::WideFromAnsi(filled->tag);
        }
        entry.SetVisible(result.entries[static_cast<size_t>(i)].has_value());
    }
    return true;
}

bool frmProjectEx::PrepareFileMenu()
{
    frmMain& main = *MainWindow();
    IDispatch* tree = tView.Dispatch();
    const com::ComPtr<IDispatch> selected = ObjectRef(CallMember(tree, L"GetSelectedFile"));
    main.mnuPopup1Sep.SetVisible(selected.Get() != nullptr);
    main.mnuPopup1Remove.SetVisible(selected.Get() != nullptr);
    main.mnuPopup1AddDef.SetVisible(LongOf(GetMember(tree, L"Language")) == kLanguageC);
    // Nothing is selected, so no menu pops up and the target stays empty, but the visibility set
    // above remains.
    if (!selected)
        return false;
    OpenTargetFile = TextOf(GetMember(selected.Get(), L"FileName"));
    OpenTargetLine = 1;
    const long kind = LongOf(GetMember(selected.Get(), L"FileType"));
    const bool parsed = kind == kFileKindImplementation || kind == kFileKindDefinition;
    OpenTargetKind = kind == kFileKindForm ? kOpenForm : kind == kFileKindOther ? kOpenOther : kOpenCode;
    // Only sources and headers offer the content entry; its tick mirrors the file's own
    // PresentContent flag.
    main.mnuSepPopup1_Content.SetVisible(parsed);
    main.mnuPopup1_Content.SetVisible(parsed);
    if (parsed)
        main.mnuPopup1_Content.SetChecked(FlagOf(GetMember(selected.Get(), L"PresentContent")));
    return true;
}

// Errors of the windows it opens are passed over: the user sees what opened.
void frmProjectEx::OpenTarget()
{
    if (OpenTargetFile.empty())
        return;
    errors::Procedure proc(kModule, L"OpenTarget", OpenTargetFile, errors::OnError::Skip);
    // A local copy, because step 1 may change the kind for this opening only; the stored target
    // stays as computed for the next double-click.
    int kind = OpenTargetKind;
    if (kind == kOpenOther) {
        proc.Step(1, [&] {
            SetFocusOnMainForm();
            // The answer "1" means the add-in has opened the file. With another answer the file is
            // opened in a code window instead.
            if (TextOf(DispatchAddInEvent(kOtherFileOpened, com::Variant(OpenTargetFile))) != L"1")
                kind = kOpenCode;
        });
    }
    // Tested anew instead of with an else, since step 1 may just have turned the other kind into
    // code.
    if (kind == kOpenCode) {
        proc.Step(2, [&] {
            if (documents::frmDocument* w = documents::Documents().GetDoc(OpenTargetFile, true)) {
                w->GotoLine(OpenTargetLine);
                w->SetFocus_Later();
            }
        });
    } else if (kind == kOpenForm) {
        proc.Step(3, [&] {
            if (documents::frmDocForm* designer = documents::FormWindows().GetForm(OpenTargetFile))
                designer->ShowForm();
            else
                forms::MsgBox(L"Unable to open form file " + OpenTargetFile, forms::vbCritical);
        });
        // Stands outside the step, so the pointer is reset even when opening the form failed.
        forms::Screen::SetMousePointer(forms::vbDefault);
    }
}

// With nothing selected or an empty Tag the result is empty, and the three help actions below then
// do nothing.
std::wstring frmProjectEx::SelectedHelpFile()
{
    forms::ListItem* item = liHelp.SelectedItem();
    return item ? item->Tag : std::wstring();
}

void frmProjectEx::PresentHelpContext()
{
    const std::wstring file = SelectedHelpFile();
    if (file.empty())
        return;
    // Turns the clicked link black first, as the help window may take the mouse away before
    // another move over this page could do it.
    MouseOverHelpButton(-1);
    workspace::IHelp().PresentTopic(file, 0);
}

void frmProjectEx::PresentIndexSearch()
{
    const std::wstring file = SelectedHelpFile();
    if (file.empty())
        return;
    MouseOverHelpButton(-1);
    workspace::IHelp().IndexOnWords(file, L"");
}

void frmProjectEx::PresentSearch()
{
    const std::wstring file = SelectedHelpFile();
    if (file.empty())
        return;
    MouseOverHelpButton(-1);
    workspace::IHelp().SearchForWords(file);
}

void frmProjectEx::MouseOverHelpButton(int i)
{
    // Mouse moves come in a stream, so the links are repainted only when a colour differs. Going
    // from link 0 to link 1 turns the first black and the second blue and repaints once; further
    // moves over link 1 repaint nothing.
    bool changed = false;
    for (int link = 0; link < 3; ++link) {
        const COLORREF colour = link == i ? kLinkHover : kLinkNormal;
        changed = changed || linkColours_[static_cast<size_t>(link)] != colour;
        linkColours_[static_cast<size_t>(link)] = colour;
    }
    if (changed) {
        for (forms::Label& link : lblHelpButton)
            InvalidateRect(link.hWnd(), nullptr, TRUE);
    }
}

// Called through helpBox.LabelColour. It reads the colours MouseOverHelpButton has stored, and a
// label that is not one of the links gets the normal black.
COLORREF frmProjectEx::LinkColour(HWND label) const
{
    for (size_t link = 0; link < lblHelpButton.size(); ++link) {
        if (lblHelpButton[link].hWnd() == label)
            return linkColours_[link];
    }
    return kLinkNormal;
}

}

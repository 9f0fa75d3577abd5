// The main window's commands: routing by menu name to the active document
// window, the menu states by the active window's kind, the Window menu, and
// the message hook for activation and dropped files.
#include "frmMain.h"

#include "AddInEvents.h"
#include "DocumentCommands.h"
#include "clsCodeToolbox.h"
#include "clsToolbox.h"
#include "clsDocuments.h"
#include "frmDocForm.h"
#include "frmFormPosition.h"
#include "frmProjectEx.h"
#include "frmPropertiesEx.h"
#include "MainMenuHelpers.h"
#include "StartUp.h"
#include "mdlWindowMenu.h"

#include <shellapi.h>

namespace velkast::shell {

namespace {

// Menu clicks, toolbar buttons and hooked window messages are turned here into commands for
// whichever document window is active. No pointer to that window is stored: it is found by the
// caption in entry 0 of the Window menu, so routing, menu states and focus all depend on that menu
// being current. Commands without a handler of their own travel as menu names through ExecMenu to
// the child's DocumentCommands. Activation messages reach the hook, which has SetActiveForm
// rebuild the menu, refresh the Edit states and switch the toolboxes. SetActiveForm and
// setFocusToMDIChild share busy_, so neither runs inside the other.
constexpr long kAddInButton = 133;

// A Window menu caption has a prefix that ends at the first blank; later blanks belong to the
// window's caption, so "1 My file" gives "My file". Without a blank the result is empty, which
// GetActiveForm takes as no window.
std::wstring TextAfterFirstBlank(const std::wstring& caption)
{
    const size_t blank = caption.find(L' ');
    return blank == std::wstring::npos ? std::wstring() : caption.substr(blank + 1);
}

// The match is exact, and of two windows with the same caption the first in Forms() wins.
Form* LoadedFormWithCaption(const std::wstring& caption)
{
    for (Form* form : Forms()) {
        if (form->Caption() == caption)
            return form;
    }
    return nullptr;
}

// Format > Form Position: the dialog is bound to the active designer's
// surface and shown modeless; for any other window nothing happens.
void mnuFormatForm_Click(Form* activeChild)
{
    documents::frmDocForm* designer = documents::FormWindowOf(activeChild);
    if (!designer)
        return;
    documents::frmFormPosition& dialog = documents::FormPositionDialog();
    dialog.InitDialog(designer->fc.Dispatch());
    dialog.Show();
}

}

void frmMain::BindMenuCommands()
{
    // The item's own name is the command that is sent, so renaming one of these items changes what
    // the document window receives. The handler keeps a pointer to the item, which is a member of
    // this window and lives as long as it does.
    for (Menu* routed : {&mnuEditUndo, &mnuEditCut, &mnuEditCopy, &mnuEditPaste, &mnuEditDuplicate, &mnuEditSelectAll,
                         &mnuEditDelete, &mnuEditFind, &mnuEditFindNext, &mnuEditReplace, &mnuEditGoto, &mnuZoom1,
                         &mnuZoom2, &mnuZoom4, &mnuEditComment, &mnuEditUncomment, &mnuBookToggle, &mnuBookNext,
                         &mnuBookPrev, &mnuBookClear, &mnuAlignLeft, &mnuAlignTop, &mnuAlignRight, &mnuAlignBottom,
                         &mnuSizeTall, &mnuSizeShort, &mnuSizeWide, &mnuSizeNarrow, &mnuFormatFront, &mnuFormatBack,
                         &mnuFormatCenter})
        routed->Click = [this, routed] { ExecMenu(routed->Name()); };
    // The context menus send the names of the Edit menu.
    const std::pair<Menu*, const wchar_t*> popupItems[] = {
        {&mnuFormPopupCut, L"mnuEditCut"},           {&mnuFormPopupCopy, L"mnuEditCopy"},
        {&mnuFormPopupPaste, L"mnuEditPaste"},       {&mnuFormPopupSelectAll, L"mnuEditSelectAll"},
        {&mnuFormPopupDelete, L"mnuEditDelete"},     {&mnuFormPopupObjectProps, L"mnuFormPopupObjectProps"},
        {&mnuDocPopupCut, L"mnuEditCut"},            {&mnuDocPopupCopy, L"mnuEditCopy"},
        {&mnuDocPopupPaste, L"mnuEditPaste"},        {&mnuDocPopupFind, L"mnuEditFind"},
        {&mnuDocPopupFindNext, L"mnuEditFindNext"},  {&mnuDocPopupReplace, L"mnuEditReplace"},
        {&mnuDocPopupGoto, L"mnuEditGoto"}};
    // The init capture gives each handler its own copy of the name; before C++20 a structured
    // binding cannot be captured directly.
    for (const auto& [item, name] : popupItems)
        item->Click = [this, command = std::wstring(name)] { ExecMenu(command); };
    mnuFormPopupProperties.Click = [] {
        if (documents::frmPropertiesEx* properties = documents::frmPropertiesEx::Instance())
            properties->SetVisible();
    };
    // The designer knows this one under a shorter name.
    mnuFormatFullScreen.Click = [this] { ExecMenu(L"mnuFormatFull"); };
    mnuFormatForm.Click = [this] { mnuFormatForm_Click(GetActiveForm()); };
    mnuFile.Click = [this] { mnuFile_Click(); };
    mnuEdit.Click = [this] { mnuEdit_Click(); };
    mnuFormat.Click = [this] { mnuFormat_Click(); };
    mnuWindow.Click = [this] { mnuWindow_Click(); };
    // Entry 0 is the active window, so the next one is entry 1.
    mnuWindowNext.Click = [] { WhenClickOnWindowMenu(1); };
    mnuWindowClose.Click = [this] { mnuWindowClose_Click(); };
    mnuWindowCloseAll.Click = [this] { mnuWindowCloseAll_Click(); };
    mnuFileExit.Click = [this] { Unload(); };
    mnuWindowCascade.Click = [this] { SendMessageW(MDIClient(), WM_MDICASCADE, 0, 0); };
    mnuWindowTileHorizontal.Click = [this] { SendMessageW(MDIClient(), WM_MDITILE, MDITILE_HORIZONTAL, 0); };
    mnuWindowTileVertical.Click = [this] { SendMessageW(MDIClient(), WM_MDITILE, MDITILE_VERTICAL, 0); };
    mnuWindowArrangeIcons.Click = [this] { SendMessageW(MDIClient(), WM_MDIICONARRANGE, 0, 0); };
    tbToolBar.ButtonClick = [this](ToolbarButton& button) { tbToolBar_ButtonClick(button); };
}

// The design has ten elements of each list; element 0 comes from the table.
void frmMain::LoadMenuArrays()
{
    // Element 0 already exists, so just 1 to 9 are loaded, and each must be loaded before its
    // handler can be set. The index is captured by value, as the loop variable is gone by the time
    // of a click.
    for (int index = 1; index <= 9; ++index) {
        mnuFileMRU.Load(index);
        mnuWindowEl.Load(index).SetChecked(false);
        mnuWindowEl(index).Click = [index] { WhenClickOnWindowMenu(index); };
    }
    mnuWindowEl(0).Click = [] { WhenClickOnWindowMenu(0); };
    im_class_goto.Load(1);
    for (int index = 0; index <= 1; ++index)
        im_class_goto(index).Click = [this, index] { im_class_goto_Click(index); };
    mnuObjViewItem(0).Click = [this] { mnuObjViewItem_Click(0); };
}

// The command is dropped without a message when DocumentOf yields nothing for the active window.
void frmMain::ExecMenu(const std::wstring& MenuName)
{
    if (DocumentCommands* child = DocumentOf(GetActiveForm()))
        child->ExecuteMenuCommand(MenuName);
}

// The first pass takes the menu as it stands. If no window bears the caption, for instance because
// a title changed after the menu was built, the menu is rebuilt and searched once more; a second
// miss gives null. A hidden or empty entry 0 gives null at once.
Form* frmMain::GetActiveForm()
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        Menu& entry = mnuWindowEl(0);
        if (!entry.Visible() || entry.Caption().empty())
            return nullptr;
        const std::wstring caption = TextAfterFirstBlank(entry.Caption());
        if (caption.empty())
            return nullptr;
        if (Form* form = LoadedFormWithCaption(caption))
            return form;
        if (attempt == 0)
            CreateWindowMenu(false);
    }
    return nullptr;
}

void frmMain::SetActiveForm(Form* frm)
{
    // Showing a toolbox or moving the focus below can raise further activations; those that arrive
    // before this call ends are ignored.
    if (busy_)
        return;
    busy_ = true;
    // The menu is rebuilt first because mnuEdit_Click and GetActiveForm both read its entry 0.
    CreateWindowMenu(true);
    mnuEdit_Click();
    // The window passed in decides just the toolbox; the Edit states have already been set from
    // entry 0.
    Form* target = frm ? frm : GetActiveForm();
    if (target)
        ShowToolboxFor(*target);
    busy_ = false;
}

// A designer works with the control palette, a code window with the snippets.
void frmMain::ShowToolboxFor(Form& target)
{
    clsToolbox* palette = Toolbox();
    clsCodeToolbox* snippets = CodeToolbox();
    if (target.Tag == L"form") {
        if (snippets)
            snippets->SetVisible(false);
        if (palette)
            palette->SetVisible(true);
    } else if (target.Tag == L"doc") {
        if (snippets)
            snippets->SetVisible(true);
        if (palette)
            palette->SetVisible(false);
    } else if (target.Loaded()) {
        // Any other kind of window leaves both toolboxes as they are and simply takes the focus.
        SetFocus(target.hWnd());
    }
}

Form* frmMain::FindFirstForm(const std::wstring& sTag)
{
    // The order of the menu decides, not that of Forms(). Caption and tag must both match, so a
    // code window and a designer with the same caption are told apart. A hidden entry is skipped
    // and does not end the search.
    for (int index = 0; index <= 8; ++index) {
        Menu& entry = mnuWindowEl(index);
        if (!entry.Visible())
            continue;
        const std::wstring caption = TextAfterFirstBlank(entry.Caption());
        for (Form* form : Forms()) {
            if (form->Caption() == caption && form->Tag == sTag)
                return form;
        }
    }
    return nullptr;
}

void frmMain::setFocusToMDIChild()
{
    if (busy_)
        return;
    // With the flag set, an activation caused by the SetFocus calls below does not start
    // SetActiveForm.
    busy_ = true;
    Menu& entry = mnuWindowEl(0);
    if (entry.Visible() && !entry.Caption().empty() && entry.Tag == L"doc") {
        if (Form* active = GetActiveForm(); active && active->Loaded()) {
            SetFocus(active->hWnd());
            // GW_CHILD gives the child window at the top of the Z order; if there is none, the
            // focus stays on the document window.
            if (HWND editor = GetWindow(active->hWnd(), GW_CHILD))
                SetFocus(editor);
        }
    }
    busy_ = false;
}

void frmMain::mnuFile_Click()
{
    Form* child = GetActiveForm();
    for (Menu* never : {&mnuFilePageSetup, &mnuFilePrintPreview, &mnuFilePrint})
        EnableMainMenu(*never, false);
    // With a code window active and no project open, Save and Save As are enabled while the three
    // project items are not. A workspace window without a project file name counts as no project.
    EnableMainMenu(mnuFileSave, child != nullptr);
    EnableMainMenu(mnuFileSaveAs, child && (child->Tag == L"doc" || child->Tag == L"form"));
    frmProjectEx* workspace = frmProjectEx::Instance();
    const bool projectOpen = workspace && !workspace->ProjectFileName().empty();
    for (Menu* project : {&mnuFileCloseProject, &mnuFileSaveProject, &mnuFileSaveAll})
        EnableMainMenu(*project, projectOpen);
}

void frmMain::mnuEdit_Click()
{
    // The order matters: general defaults come first, then the active child refines them in
    // UpdateEditMenu, and the workspace window has the last word when the focus is inside it.
    Form* child = GetActiveForm();
    const std::wstring kind = child ? child->Tag : std::wstring();
    const bool doc = kind == L"doc", form = kind == L"form";
    if (!doc && !form) {
        for (Menu* item : {&mnuEditCut, &mnuEditCopy, &mnuEditPaste, &mnuEditFind, &mnuEditFindNext, &mnuEditReplace,
                           &mnuEditSelectAll, &mnuEditDelete, &mnuEditDuplicate, &mnuEditComment, &mnuEditUncomment})
            EnableMainMenu(*item, false);
    }
    EnableMainMenu(mnuEditGoto, doc);
    EnableMainMenu(mnuEditZoom, form);
    EnableMainMenu(mnuBookmarks, doc);
    if (form) {
        EnableMainMenu(mnuEditComment, false);
        EnableMainMenu(mnuEditUncomment, false);
    }
    if (DocumentCommands* commands = DocumentOf(child))
        commands->UpdateEditMenu(*this);
    // The workspace window is never the active child: it is active while it
    // holds the focus.
    frmProjectEx* workspace = frmProjectEx::Instance();
    // IsChild is true for windows below the workspace window, such as a focused control in it, but
    // not for the workspace window itself.
    if (workspace && workspace->Loaded() && IsChild(workspace->hWnd(), GetFocus()))
        workspace->UpdateEditMenu();
}

void frmMain::mnuFormat_Click()
{
    Form* child = GetActiveForm();
    // A designer sets these items itself; for any other window, or none, they are all disabled.
    if (child && child->Tag == L"form") {
        if (DocumentCommands* commands = DocumentOf(child))
            commands->UpdateFormatMenu(*this);
        return;
    }
    for (Menu* item : {&mnuAlign, &mnuSize, &mnuFormatFront, &mnuFormatBack, &mnuFormatForm, &mnuFormatFullScreen,
                       &mnuFormatCenter})
        EnableMainMenu(*item, false);
}

void frmMain::mnuWindow_Click()
{
    // The rebuild must come before the test, since a visible entry 0 is what tells that a window
    // is open.
    CreateWindowMenu(false);
    const bool any = mnuWindowEl(0).Visible();
    for (Menu* item : {&mnuWindowClose, &mnuWindowCloseAll, &mnuWindowNext})
        EnableMainMenu(*item, any);
}

void frmMain::mnuWindowClose_Click()
{
    if (Form* form = FindFormFromWindowMenu(0)) {
        try {
            form->Unload();
        } catch (...) {
            // A window that fails to unload stays open; nothing to report.
        }
    }
}

void frmMain::mnuWindowCloseAll_Click()
{
    // All code windows are unloaded before the first designer. Children with another tag, and
    // windows that are not MDI children, stay open.
    for (const wchar_t* kind : {L"doc", L"form"}) {
        for (Form* form : Forms()) {
            if (form->IsMDIChild() && form->Tag == kind)
                form->Unload();
        }
    }
}

void frmMain::tbToolBar_ButtonClick(ToolbarButton& Button)
{
    // The clipboard keys are joined to the menu prefix, so "Cut" becomes "mnuEditCut". A key that
    // no branch knows is taken as an add-in's button and its Tag is sent with the event; Print and
    // buttons without a Tag do nothing.
    const std::wstring& key = Button.Key();
    if (key == L"New")
        mnuFileNew_Click();
    else if (key == L"Cut" || key == L"Copy" || key == L"Paste")
        ExecMenu(L"mnuEdit" + key);
    else if (key == L"Open")
        mnuFileOpen_Click();
    else if (key == L"Save")
        mnuFileSave_Click();
    else if (key == L"SaveAll")
        mnuFileSaveAll_Click();
    else if (key == L"Properties")
        mnuFileProperties_Click();
    else if (key == L"FindInFiles")
        mnuFileFind_Click();
    else if (key != L"Print" && !Button.Tag.empty())
        DispatchAddInEvent(kAddInButton, com::Variant(Button.Tag));
}

void frmMain::ManageSubclass(bool Detach)
{
    // Attaching and detaching walk the same list, so both stay in step; a further message for the
    // hook's WindowProc has to be added here.
    for (UINT message : {static_cast<UINT>(WM_DROPFILES), kChildActivationMessage}) {
        if (Detach)
            DetachMessage(hook_, hWnd(), message);
        else
            AttachMessage(hook_, hWnd(), message);
    }
}

EMsgResponse frmMain::Hook::MsgResponse()
{
    // WindowProc just notes a drop; the files are opened from here, the next time the response is
    // asked for.
    if (pendingDrop_)
        OpenDroppedFiles();
    return mrPreviousAfter;
}

LRESULT frmMain::Hook::WindowProc(HWND, UINT iMsg, WPARAM wParam, LPARAM lParam)
{
    if (iMsg == WM_DROPFILES) {
        pendingDrop_ = reinterpret_cast<HDROP>(wParam);
        return 0;
    }
    pendingDrop_ = nullptr;
    // A zero lParam names no window, so SetActiveForm falls back on entry 0 of the Window menu.
    // Otherwise wParam is the handle to look for, and one that belongs to no form changes nothing.
    if (!lParam) {
        main_.SetActiveForm(nullptr);
        return 0;
    }
    for (Form* form : Forms()) {
        if (form->hWnd() == reinterpret_cast<HWND>(wParam)) {
            main_.SetActiveForm(form);
            break;
        }
    }
    return 0;
}

void frmMain::Hook::OpenDroppedFiles()
{
    const HDROP drop = pendingDrop_;
    // Cleared before any file is opened, because opening may let in messages that ask for the
    // response again, and the same drop would then be opened twice.
    pendingDrop_ = nullptr;
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT index = 0; index < count; ++index) {
        wchar_t name[1024] = {};
        if (DragQueryFileW(drop, index, name, 1024) > 0)
            documents::Documents().OpenExternalFile(name);
    }
    // This frees the memory behind the handle, so it has to follow the last query.
    DragFinish(drop);
}

}

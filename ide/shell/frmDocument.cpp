// A code window and its editor control.
#include "frmDocument.h"

#include "MainMenuHelpers.h"
#include "frmMain.h"

#include "DispatchDriver.h"

#include <map>

namespace velkast::shell {

namespace {

// The editor's language for C and C++ sources.
constexpr short kLanguageCpp = 0;

// Edit commands that map one to one onto an editor method.
const std::map<std::wstring, const wchar_t*>& EditorMethods()
{
    static const std::map<std::wstring, const wchar_t*> methods{
        {L"mnuEditCut", L"Cut"},     {L"mnuEditCopy", L"Copy"},           {L"mnuEditPaste", L"Paste"},
        {L"mnuEditFindNext", L"FindNext"}, {L"mnuBookClear", L"ClearBookmarks"}};
    return methods;
}

}

frmDocument::frmDocument(std::wstring fileName)
    : Form(L"frmDocument", forms::FormDesign{fileName, 0, 0, 7000, 5000, forms::vbSizable, true}),
      fileName_(std::move(fileName))
{
    Tag = L"doc";
}

void frmDocument::Form_Load()
{
    if (!tBox.Create(L"HILITOR.HilitorCtrl.1", hWnd()))
        return;
    com::DispatchDriver editor(tBox.Dispatch());
    editor.Call(L"Init", {com::Variant(kLanguageCpp)});
    editor.Call(L"Load", {com::Variant(fileName_)});
}

void frmDocument::Form_Unload(int&)
{
    tBox.Close();
    TellMainWindow(false);
}

void frmDocument::TellMainWindow(bool active) const
{
    if (forms::MDIForm* main = forms::MDIForm::Instance())
        PostMessageW(main->hWnd(), kChildActivationMessage, reinterpret_cast<WPARAM>(hWnd()), active ? 1 : 0);
}

void frmDocument::GotoLine(long line)
{
    if (!tBox.Dispatch())
        return;
    com::DispatchDriver(tBox.Dispatch()).Call(L"GotoLine", {com::Variant(line)});
    if (HWND editor = GetWindow(hWnd(), GW_CHILD))
        SetFocus(editor);
}

long frmDocument::LineNum() const
{
    com::Variant line;
    long number = 0;
    if (tBox.Dispatch() && SUCCEEDED(com::DispatchDriver(tBox.Dispatch()).Get(L"LineNum", line)))
        line.ToLong(number);
    return number;
}

void frmDocument::ExecuteMenuCommand(const std::wstring& MenuName)
{
    if (!tBox.Dispatch())
        return;
    com::DispatchDriver editor(tBox.Dispatch());
    if (MenuName == L"mnuEditUndo") {
        com::Variant done;
        long undone = 0;
        if (FAILED(editor.Call(L"Undo", {}, &done)) || FAILED(done.ToLong(undone)) || !undone)
            MessageBeep(MB_OK);
        return;
    }
    if (const auto method = EditorMethods().find(MenuName); method != EditorMethods().end())
        editor.Call(method->second);
}

bool frmDocument::HasSelection() const
{
    com::Variant empty;
    long isEmpty = -1;
    if (tBox.Dispatch() && SUCCEEDED(com::DispatchDriver(tBox.Dispatch()).Call(L"IsSelectionEmpty", {}, &empty)))
        empty.ToLong(isEmpty);
    return isEmpty == 0;
}

void frmDocument::UpdateEditMenu(frmMain& main)
{
    const bool selection = HasSelection();
    for (forms::Menu* item : {&main.mnuEditCut, &main.mnuEditCopy, &main.mnuEditDelete})
        EnableMainMenu(*item, selection);
    EnableMainMenu(main.mnuEditPaste, IsClipboardFormatAvailable(CF_TEXT));
    EnableMainMenu(main.mnuEditDuplicate, false);
    for (forms::Menu* item : {&main.mnuEditFind, &main.mnuEditFindNext, &main.mnuEditReplace, &main.mnuEditSelectAll,
                              &main.mnuEditComment, &main.mnuEditUncomment})
        EnableMainMenu(*item, true);
}

}

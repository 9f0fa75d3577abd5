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
    // Built on the first call and kept from then on. ExecuteMenuCommand calls each of these
    // methods without arguments and ignores the outcome, so a command that needs either belongs in
    // a branch of its own there.
    static const std::map<std::wstring, const wchar_t*> methods{
        {L"mnuEditCut", L"Cut"},     {L"mnuEditCopy", L"Copy"},           {L"mnuEditPaste", L"Paste"},
        {L"mnuEditFindNext", L"FindNext"}, {L"mnuBookClear", L"ClearBookmarks"}};
    return methods;
}

}

// The base is initialised before m_FileName, so the design reads fileName for the caption while it
// is still whole; only then is it moved into the member.
frmDocument::frmDocument(std::wstring fileName)
    : Form(L"frmDocument", forms::FormDesign{fileName, 0, 0, 7000, 5000, forms::vbSizable, true}),
      m_FileName(std::move(fileName))
{
    Tag = L"doc";
}

void frmDocument::Form_Load()
{
    // If the control cannot be created the window stays open without an editor, and
    // tBox.Dispatch() is what the other methods test for that.
    if (!tBox.Create(L"HILITOR.HilitorCtrl.1", hWnd()))
        return;
    com::DispatchDriver editor(tBox.Dispatch());
    editor.Call(L"Init", {com::Variant(kLanguageCpp)});
    editor.Call(L"Load", {com::Variant(m_FileName)});
}

void frmDocument::Form_Unload(int&)
{
    tBox.Close();
    TellMainWindow(false);
}

void frmDocument::TellMainWindow(bool active) const
{
    // Posted rather than sent, so the caller's event goes on at once and the main window takes the
    // message from its queue later. wParam carries this window's handle, lParam 1 for active and 0
    // for deactivated or unloaded.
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
        // A failed call, an answer that is no number and an answer of zero all end in the beep.
        com::Variant done;
        long undone = 0;
        if (FAILED(editor.Call(L"Undo", {}, &done)) || FAILED(done.ToLong(undone)) || !undone)
            MessageBeep(MB_OK);
    } else if (MenuName == L"mnuEditDelete") {
        editor.Call(L"ClearSelection");
        editor.Call(L"Refresh");
    } else if (MenuName == L"mnuEditSelectAll") {
        SelectWholeText();
    } else if (MenuName == L"mnuBookToggle") {
        editor.Call(L"SetBookmark", {com::Variant(LineNum()), com::Variant(0L)});
    } else if (MenuName == L"mnuBookNext" || MenuName == L"mnuBookPrev") {
        editor.Call(L"GotoBookmark", {com::Variant(MenuName == L"mnuBookNext" ? 1L : -1L)});
    } else if (const auto method = EditorMethods().find(MenuName); method != EditorMethods().end()) {
        editor.Call(method->second);
    }
}

void frmDocument::SelectWholeText()
{
    // There is no test for a missing editor here, because ExecuteMenuCommand, which calls this,
    // has already returned in that case.
    com::DispatchDriver editor(tBox.Dispatch());
    com::Variant count, lastLine;
    long lines = 0;
    if (FAILED(editor.Get(L"LineCount", count)) || FAILED(count.ToLong(lines)) || lines < 1)
        return;
    // Lines and columns count from 1 and the end column lies one past the last character: three
    // lines with "end" as the last give a selection from 1,1 to 3,4. If the last line cannot be
    // read, the length stays 0 and the selection ends at its column 1.
    long lastLength = 0;
    if (SUCCEEDED(editor.Get(L"Line", lastLine, {lines})) && lastLine.Get().vt == VT_BSTR)
        lastLength = static_cast<long>(SysStringLen(lastLine.Get().bstrVal));
    editor.Call(L"SetSelection",
                {com::Variant(1L), com::Variant(1L), com::Variant(lines), com::Variant(lastLength + 1), com::Variant(true)});
}

long frmDocument::BookmarkCount() const
{
    com::Variant count;
    long bookmarks = 0;
    if (tBox.Dispatch() && SUCCEEDED(com::DispatchDriver(tBox.Dispatch()).Call(L"CountBookmarks", {}, &count)))
        count.ToLong(bookmarks);
    return bookmarks;
}

bool frmDocument::SaveFile()
{
    return SaveDocumentAs(m_FileName);
}

bool frmDocument::SaveDocumentAs(const std::wstring& FileName)
{
    com::Variant saved;
    long done = 0;
    // m_FileName takes the new name only after the editor has answered with a nonzero number; on
    // failure the window keeps its old name. SaveFile passes m_FileName itself, so the assignment
    // then changes nothing.
    if (!tBox.Dispatch() ||
        FAILED(com::DispatchDriver(tBox.Dispatch()).Call(L"SaveAs", {com::Variant(FileName)}, &saved)) ||
        FAILED(saved.ToLong(done)) || !done)
        return false;
    m_FileName = FileName;
    return true;
}

bool frmDocument::Dirty() const
{
    com::Variant dirty;
    long changed = 0;
    if (tBox.Dispatch() && SUCCEEDED(com::DispatchDriver(tBox.Dispatch()).Get(L"Dirty", dirty)))
        dirty.ToLong(changed);
    return changed != 0;
}

bool frmDocument::HasSelection() const
{
    com::Variant empty;
    // Starts at -1 so that only an answer of 0 counts as a selection; a missing editor or a failed
    // call leaves Cut, Copy and Delete disabled.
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
    // Windows offers CF_TEXT for Unicode text too, converting it on request, so this one format
    // covers both.
    EnableMainMenu(main.mnuEditPaste, IsClipboardFormatAvailable(CF_TEXT));
    EnableMainMenu(main.mnuEditDuplicate, false);
    for (forms::Menu* item : {&main.mnuEditFind, &main.mnuEditFindNext, &main.mnuEditReplace, &main.mnuEditSelectAll,
                              &main.mnuEditComment, &main.mnuEditUncomment})
        EnableMainMenu(*item, true);
    const bool bookmarks = BookmarkCount() > 0;
    for (forms::Menu* item : {&main.mnuBookNext, &main.mnuBookPrev, &main.mnuBookClear})
        EnableMainMenu(*item, bookmarks);
}

}

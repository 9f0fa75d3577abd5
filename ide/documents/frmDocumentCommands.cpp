// The Edit and Bookmark commands of the code window and the states of their
// menu items.
#include "frmDocument.h"

#include "CommentBlock.h"
#include "frmGoto.h"

#include "LateBound.h"
#include "MainMenuHelpers.h"
#include "clsIHelp.h"
#include "frmMain.h"
#include "frmSearch.h"

#include "Bstr.h"
#include "Procedure.h"

namespace velkast::documents {

namespace {

// Menu commands arrive as the name of a menu item and become late-bound calls on the editor
// control, or go to the search dialog, the help object or the window's own goto and comment
// methods. UpdateEditMenu works the other way: it reads the editor's selection and bookmarks, the
// clipboard and lastFind_, and enables the items to match. Both return at once while tBox has no
// dispatch object.
constexpr wchar_t kModule[] = L"frmDocument.frm";
// SetSelection's end column past any line's end.
constexpr long kEndOfLine = 8192;

}

void frmDocument::ExecuteMenuCommand(const std::wstring& MenuName)
{
    if (!tBox.Dispatch())
        return;
    errors::Procedure proc(kModule, L"ExecuteMenuCommand", MenuName);
    proc.Step(1, [&] {
        EditorControl editor = Editor();
        workspace::frmSearch* search = workspace::frmSearch::Instance();
        if (MenuName == L"mnuEditCut") {
            editor.Call(L"Cut");
        } else if (MenuName == L"mnuEditCopy") {
            editor.Call(L"Copy");
        } else if (MenuName == L"mnuEditPaste") {
            editor.Call(L"Paste");
        } else if (MenuName == L"mnuEditSelectAll") {
            editor.SetSelection(-1, -1, -1, kEndOfLine, true);
        } else if (MenuName == L"mnuEditDelete") {
            editor.Call(L"ClearSelection");
            editor.Refresh();
        } else if (MenuName == L"mnuEditFind" || MenuName == L"mnuEditReplace") {
            if (search) {
                search->InitDialog(tBox.Dispatch(), this, MenuName == L"mnuEditFind");
                search->Show(false, forms::MDIForm::Instance());
            }
        } else if (MenuName == L"mnuEditFindNext") {
            if (search) {
                // The search object may last have worked on another window's editor, so it is
                // pointed at this one before it searches.
                search->SetTarget(tBox.Dispatch());
                search->FindFirst(false);
            }
        } else if (MenuName == L"mnuEditGoto") {
            ShowGotoDialog();
        } else if (MenuName == L"mnuHelp") {
            workspace::IHelp().PresentHelp(this);
        } else if (MenuName == L"mnuEditUndo") {
            // Undo answers with a flag; when it is false, the user hears a beep instead of seeing
            // a change.
            if (!shell::FlagOf(editor.Call(L"Undo")))
                MessageBeep(MB_OK);
        } else if (MenuName == L"mnuEditComment" || MenuName == L"mnuEditUncomment") {
            CommentBlock(MenuName == L"mnuEditComment");
        } else if (MenuName == L"mnuBookToggle") {
            editor.Call(L"SetBookmark", {editor.LineNum(), 0L});
        } else if (MenuName == L"mnuBookNext" || MenuName == L"mnuBookPrev") {
            editor.Call(L"GotoBookmark", {MenuName == L"mnuBookNext" ? 1L : -1L});
        } else if (MenuName == L"mnuBookClear") {
            editor.Call(L"ClearBookmarks");
        }
    });
}

void frmDocument::ShowGotoDialog()
{
    // The answer and the line are read while the dialog still exists. GotoLine only schedules the
    // caret's move, so the move does not happen inside this method.
    frmGoto dialog;
    dialog.Show(true, forms::MDIForm::Instance());
    if (dialog.result)
        GotoLine(dialog.m_Line);
    dialog.Unload();
}

void frmDocument::CommentBlock(bool bComment)
{
    EditorControl editor = Editor();
    // The shared routine works on ANSI text, so the selection and the language's comment token are
    // converted first and the result is converted back. The documents:: prefix is needed because
    // this method hides the function of the same name.
    const std::string selection = com::AnsiFromWide(editor.SelText());
    const std::string token = com::AnsiFromWide(editor.SingleLineComment());
    editor.SetSelText(com::WideFromAnsi(documents::CommentBlock(selection, token, bComment)));
}

void frmDocument::UpdateEditMenu(shell::frmMain& main)
{
    // A window still loading has no editor yet.
    if (!tBox.Dispatch())
        return;
    errors::Procedure proc(kModule, L"UpdateEditMenu");
    proc.Step(1, [&] {
        EditorControl editor = Editor();
        const bool selection = !editor.IsSelectionEmpty();
        for (forms::Menu* item : {&main.mnuEditCut, &main.mnuEditCopy, &main.mnuEditDelete})
            shell::EnableMainMenu(*item, selection);
        // Windows offers CF_TEXT also when the clipboard holds Unicode text, so this one test
        // covers both.
        shell::EnableMainMenu(main.mnuEditPaste, IsClipboardFormatAvailable(CF_TEXT));
        for (forms::Menu* item : {&main.mnuEditSelectAll, &main.mnuEditFind, &main.mnuEditReplace, &main.mnuEditGoto})
            shell::EnableMainMenu(*item, true);
        shell::EnableMainMenu(main.mnuEditFindNext, !lastFind_.empty());
        shell::EnableMainMenu(main.mnuEditDuplicate, false);
        shell::EnableMainMenu(main.mnuEditZoom, false);
        const bool bookmarks = shell::LongOf(editor.Call(L"CountBookmarks")) > 0;
        for (forms::Menu* item : {&main.mnuBookNext, &main.mnuBookPrev, &main.mnuBookClear})
            shell::EnableMainMenu(*item, bookmarks);
        const SelectionRange range = editor.GetSelectionRange();
        const bool lines = range.endLine > range.startLine && range.startOffset == 1;
        shell::EnableMainMenu(main.mnuEditComment, lines);
        shell::EnableMainMenu(main.mnuEditUncomment, lines);
    });
}

}

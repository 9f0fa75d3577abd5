// The code window's handling of its editor's events, of keys for code
// assistance, and of snippets dragged from the snippet tree.
#include "frmDocument.h"

#include "CFileInfo.h"
#include "EventArguments.h"
#include "DirtyMark.h"
#include "DocumentKinds.h"
#include "clsCodeToolbox.h"
#include "clsDocuments.h"

#include "AddInEvents.h"
#include "LateBound.h"
#include "StartUp.h"
#include "clsIHelp.h"
#include "mdlWindowMenu.h"

#include "Bstr.h"
#include "InputPreview.h"
#include "Procedure.h"
#include "TreeView.h"

#include <olectl.h>

#include <cstdlib>

namespace velkast::documents {

namespace {

// The editor's numbered events are turned here into typed calls, one handler for each event.
// Loading and a successful save set FileSynchronized and a change clears it, while caret moves
// drive the status text and, on a new line, the class and member lists. Keys reach the code from
// the editor through tBox_KeyDown and from the window through Form_KeyDown, and both end in
// WalkMemberList. While saving_ is set, a reported save is only recorded.
constexpr wchar_t kModule[] = L"frmDocument.frm";
// These are the editor's own event numbers; key and mouse events use the standard DISPID_ values
// of olectl.h.
constexpr DISPID kUpdateCursorPos = 1, kFileSaved = 2, kFileLoaded = 3, kDirty = 4;

// A 16-bit by-reference argument the handler may write; a local copy when
// the event passed it by value.
short* ShortReference(const DISPPARAMS& arguments, UINT index, short& copy)
{
    const VARIANT& argument = Argument(arguments, index);
    if (V_VT(&argument) == (VT_BYREF | VT_I2))
        return V_I2REF(&argument);
    // The copy belongs to the caller, so the pointer outlives this function, but what a handler
    // writes into it does not reach the editor.
    copy = static_cast<short>(shell::LongOf(ArgumentValue(arguments, index)));
    return &copy;
}

bool FromSnippetTree(const forms::Control& Source)
{
    clsCodeToolbox* snippets = shell::CodeToolbox();
    // The tree is cast to its Control base so that both sides are addresses of the same base
    // object. Without a toolbox no source matches.
    return snippets && &Source == static_cast<const forms::Control*>(snippets->Tree());
}

}

void frmDocument::tBox_Event(DISPID id, const DISPPARAMS& arguments)
{
    if (arguments.cArgs > 0 && !arguments.rgvarg)
        return;
    // Declared outside the switch because ShortReference may return its address, which must stay
    // valid while the handler runs.
    short copy = 0;
    // Each case that takes arguments checks their count before it reads them, so an event with
    // another signature is ignored. Index 0 is the handler's first parameter, as with the key code
    // in DISPID_KEYDOWN.
    switch (id) {
    case kUpdateCursorPos:
        if (arguments.cArgs == 2)
            tBox_UpdateCursorPos(shell::LongOf(ArgumentValue(arguments, 0)), shell::LongOf(ArgumentValue(arguments, 1)));
        break;
    case kFileSaved:
        if (arguments.cArgs == 1)
            tBox_FileSaved(shell::TextOf(ArgumentValue(arguments, 0)));
        break;
    case kFileLoaded:
        if (arguments.cArgs == 1)
            tBox_FileLoaded(shell::TextOf(ArgumentValue(arguments, 0)));
        break;
    case kDirty:
        tBox_Dirty();
        break;
    case DISPID_KEYDOWN:
        if (arguments.cArgs == 2)
            tBox_KeyDown(*ShortReference(arguments, 0, copy),
                         static_cast<short>(shell::LongOf(ArgumentValue(arguments, 1))));
        break;
    case DISPID_KEYPRESS:
        if (arguments.cArgs == 1)
            tBox_KeyPress(*ShortReference(arguments, 0, copy));
        break;
    case DISPID_MOUSEUP:
        if (arguments.cArgs == 4)
            tBox_MouseUp(static_cast<short>(shell::LongOf(ArgumentValue(arguments, 0))));
        break;
    default:
        break;
    }
}

void frmDocument::UpdateCaption()
{
    SetCaption(TitleWithDirtyMark(Caption(), Editor().Dirty()));
}

void frmDocument::tBox_FileLoaded(const std::wstring& FileName)
{
    errors::Procedure proc(kModule, L"tBox_FileLoaded", FileName);
    proc.Step(1, [&] { UpdateCaption(); });
    proc.Step(2, [&] {
        FileSynchronized = true;
        // Add-ins hear of a load as event 18 and of a save as event 19, both with the path and the
        // editor object.
        shell::DispatchAddInEvent(18, com::Variant(FileName), com::Variant(tBox.Dispatch()));
    });
}

void frmDocument::tBox_FileSaved(const std::wstring& FileName)
{
    // The editor reports every save, also one that failed. A save of our
    // own is judged by the editor's answer once it returns; a save an add-in
    // asked for directly, by the file it left and the editor's state.
    if (saving_) {
        savedName_ = FileName;
        savedReported_ = true;
        return;
    }
    const DWORD attributes = GetFileAttributesW(FileName.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && !Editor().Dirty())
        AfterSave(FileName);
}

void frmDocument::AfterSave(const std::wstring& FileName)
{
    errors::Procedure proc(kModule, L"tBox_FileSaved", FileName);
    proc.Step(1, [&] { UpdateTheFile(FileName); });
    proc.Step(2, [&] { UpdateCaption(); });
    proc.Step(3, [&] {
        // The time is read from disk after the write, so modifyTime_ belongs to the file just
        // saved. Taking over the name here also covers a save under a new name.
        CFileInfo facts;
        facts.SetFullPathName(FileName);
        modifyTime_ = facts.ModifyTime();
        FileSynchronized = true;
        m_FileName = FileName;
    });
    proc.Step(4, [&] { shell::DispatchAddInEvent(19, com::Variant(FileName), com::Variant(tBox.Dispatch())); });
}

void frmDocument::tBox_Dirty()
{
    errors::Procedure proc(kModule, L"tBox_Dirty");
    proc.Step(1, [&] {
        // The old caption is kept so that the window menu is rebuilt only when the title really
        // changed, not at every further edit of a text already marked.
        const std::wstring before = Caption();
        UpdateCaption();
        // This replaces the "+" that cmbClass_Click leaves, which tells WhereTheCursorIs that the
        // lists no longer come from the current text.
        if (Editor().Dirty())
            cmbMember.Tag = L"*";
        if (Caption() != before && Visible())
            shell::CreateWindowMenu(false);
        FileSynchronized = false;
    });
}

void frmDocument::tBox_UpdateCursorPos(long Col, long Line)
{
    if (!Visible())
        return;
    errors::Procedure proc(kModule, L"tBox_UpdateCursorPos");
    proc.Step(1, [&] {
        // On the same line only the selection can have changed. From column 5 to 12 its length is
        // 7, in either direction; a selection that leaves the line counts as 0.
        if (Line == lastCaretLine_) {
            const SelectionRange range = Editor().GetSelectionRange();
            const bool withinLine = range.startLine == Line && range.endLine == Line;
            const long length = withinLine ? std::abs(range.endOffset - range.startOffset) : 0;
            Documents().SetStatusText(com::WideFromAnsi(CaretStatusText(Line, Col, length)));
        } else {
            // Only a change of line closes code assistance and searches for the member again,
            // since that search reads every class of the file.
            Documents().SetStatusText(com::WideFromAnsi(CaretStatusText(Line, Col, 0)));
            HideCodeAssistance();
            WhereTheCursorIs();
        }
        // Set last, because the comparison above needs the line of the previous event.
        lastCaretLine_ = Line;
    });
}

bool frmDocument::Colouring() const
{
    return shell::FlagOf(Editor().Get(L"SyntaxColoring"));
}

void frmDocument::tBox_KeyDown(short& KeyCode, short Shift)
{
    errors::Procedure proc(kModule, L"tBox_KeyDown");
    proc.Step(1, [&] {
        // OnKeyDown takes int references while the event has shorts. The code is written back
        // before any return, so a key that the base class changed or set to 0 reaches the editor
        // that way.
        int code = KeyCode, shift = Shift;
        BaseClass.OnKeyDown(code, shift);
        KeyCode = static_cast<short>(code);
        if (code == 0 && shift == 0)
            return;
        // The editor has the keys; Esc is the window's Cancel button.
        if (code == VK_ESCAPE) {
            cmdCancel_Click();
            return;
        }
        const bool ctrl = shift & forms::vbCtrlMask, shiftKey = shift & forms::vbShiftMask;
        workspace::clsIHelp& help = workspace::IHelp();
        // Help opens on Insert alone, or on any key event with both Ctrl and Shift down, and only
        // while syntax colouring is on.
        if (((code == VK_INSERT && shift == 0) || (ctrl && shiftKey)) && Colouring())
            help.GetFunctionHelp(this, false);
        if (code == VK_RETURN && ctrl && lstQHelp.Visible())
            help.GetFunctionHelp(this, true);
        // VK_CANCEL is the key code of Ctrl+Break.
        if (code == VK_CANCEL && lstQHelp.Visible())
            HideCodeAssistance();
        // The window's key preview does not see the keys of the hosted
        // editor, so the list is walked from here too (the editor itself
        // leaves Ctrl+Up and Ctrl+Down alone).
        if ((code == VK_DOWN || code == VK_UP) && ctrl && lstQHelp.Visible())
            WalkMemberList(code);
    });
}

void frmDocument::tBox_KeyPress(short&)
{
    errors::Procedure proc(kModule, L"tBox_KeyPress");
    proc.Step(1, [&] {
        workspace::clsIHelp& help = workspace::IHelp();
        const bool colouring = Colouring();
        // Parameter help goes first because it may show pctIHelp, and a visible tip keeps the
        // member list from being asked for. A list already open is still updated when listMembers_
        // is off.
        if (autoParams_ && colouring)
            help.GetParameterHelp(this);
        if (!pctIHelp.Visible() && (listMembers_ || lstQHelp.Visible()) && colouring)
            help.GetFunctionHelp(this, false);
    });
}

void frmDocument::tBox_MouseUp(short Button)
{
    if (Button != forms::vbRightButton)
        return;
    if (clsCodeToolbox* snippets = shell::CodeToolbox())
        snippets->WhenMouseRDown(*this);
}

void frmDocument::Form_KeyDown(int& KeyCode, int& Shift)
{
    if ((KeyCode == VK_DOWN || KeyCode == VK_UP) && (Shift & forms::vbCtrlMask) && lstQHelp.Visible())
        WalkMemberList(KeyCode);
}

void frmDocument::WalkMemberList(int KeyCode)
{
    if (KeyCode == VK_DOWN)
        workspace::IHelp().GoLineDown(this);
    else
        workspace::IHelp().GoLineUp(this);
    // The focus goes back to the editor so that typing continues there while the list is open.
    tBox_SetFocus();
}

bool frmDocument::MoveCaretToClientPoint(long x, long y)
{
    EditorControl editor = Editor();
    long row = -1, column = -1;
    // The editor writes the 0-based column into Row and the line into Column.
    if (!editor.MouseHitTest(x, y, row, column))
        return false;
    const long line = column, character = row;
    // Lines count from 1 and the last one is refused: in a text of 10 lines, 1 to 9 are accepted.
    if (line <= 0 || line >= editor.LineCount() || character < 0)
        return false;
    tBox_SetFocus();
    // The hit column counts from 0 and the editor's from 1, so character 4 becomes column 5. On
    // another line an equal start and end place the caret without selecting text.
    if (line == editor.LineNum())
        editor.SetCol(character + 1);
    else
        editor.SetSelection(line, character + 1, line, character + 1, true);
    return true;
}

void frmDocument::Form_DragOver(forms::Control& Source, HWND window, double X, double Y, int)
{
    if (window != tBox.Window() || !FromSnippetTree(Source))
        return;
    errors::Procedure proc(kModule, L"tBox_DragOver");
    // The drag position comes in twips, the hit test wants pixels. The caret follows the drag from
    // here, and Form_DragDrop uses no position of its own.
    proc.Step(1, [&] { MoveCaretToClientPoint(ScaleToPixelsX(X), ScaleToPixelsY(Y)); });
}

void frmDocument::Form_DragDrop(forms::Control& Source, HWND window, double, double)
{
    if (window != tBox.Window() || !FromSnippetTree(Source))
        return;
    // Not null here: FromSnippetTree has just returned true, which it does only when the toolbox
    // exists.
    clsCodeToolbox* snippets = shell::CodeToolbox();
    if (forms::Node* node = snippets->Tree()->SelectedItem())
        snippets->InsertCodeSnippet(*this, *node);
}

}

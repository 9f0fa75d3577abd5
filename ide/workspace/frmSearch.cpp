// The find and replace dialog.
#include "frmSearch.h"

#include "SearchSelection.h"

#include "EditorControl.h"
#include "LateBound.h"
#include "ShellHandOff.h"
#include "clsDocuments.h"
#include "frmDocument.h"

#include "Application.h"
#include "FormPlacement.h"
#include "MDIForm.h"
#include "Procedure.h"
#include "RuntimeError.h"

namespace velkast::workspace {

namespace {

// Runs searches and replacements in one editor control, which it calls by member name. InitDialog
// must come first: it stores the editor and its code window, arranges the controls for one of two
// layouts and takes a selection over as search text. The buttons then record the texts in the
// histories and call the editor. Target checks on each call that the editor's window still exists
// and lets the editor go if not, so callers ask it anew instead of keeping its pointer. FindFirst
// is shared by Find and Replace and also works while the dialog is hidden.
constexpr wchar_t kModule[] = L"frmSearch.frm";

// The two layouts: the dialog's top edge on the screen, its height, and the
// tops of the check boxes and the direction frame, in twips.
struct DialogLayout {
    double top, height, wholeWordTop, matchCaseTop, directionTop;
};
// Without the replacement row the check boxes and the direction frame move up by 480 twips, for
// example from 1200 to 720, and the dialog is 550 twips lower.
constexpr DialogLayout kSearchOnly{540, 1835, 720, 1020, 480};
constexpr DialogLayout kFindAndReplace{1080, 2385, 1200, 1500, 960};

void MoveTop(forms::Control& control, double top)
{
    control.Move(control.Left(), top, control.Width(), control.Height());
}

}

frmSearch::frmSearch()
    : Form(L"frmSearch", [] {
          forms::FormDesign design{L"Search and replace", 0, 0, 7350, 2385, forms::vbFixedDialog};
          design.showInTaskbar = false;
          return design;
      }())
{
    // Enter presses Find and Escape presses Cancel.
    cmdFind.Default = true;
    cmdCancel.Cancel = true;
    cmdFind.Click = [this] { cmdFind_Click(); };
    cmdReplace.Click = [this] { cmdReplace_Click(); };
    cmdReplaceAll.Click = [this] { cmdReplaceAll_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    for (int index : {kSelection, kWholeFile})
        rbReplaceIn[index].Click = [this, index] { rbReplaceIn_Click(index); };
    // Typing and picking from the list arrive as two different events, so both lead to the same
    // handler.
    for (forms::ComboBox* combo : {&cmbSearch, &cmbReplace}) {
        combo->Change = [this] { Combo_Change(); };
        combo->Click = [this] { Combo_Change(); };
    }
}

frmSearch* frmSearch::Instance()
{
    for (forms::Form* form : forms::Forms()) {
        if (auto* search = dynamic_cast<frmSearch*>(form))
            return search;
    }
    return nullptr;
}

std::vector<forms::ControlLayout> frmSearch::Layout()
{
    // The tops given here are those of the find-and-replace layout and must agree with
    // kFindAndReplace. A row that ends with a frame is placed relative to that frame: &Up at 120,
    // 270 lies inside the direction box.
    return {{&Label1[0], L"Label1", L"&Find What:", 120, 165, 1215, 255},
            {&cmbSearch, L"cmbSearch", L"", 1380, 120, 4335, 315},
            {&Label1[1], L"Label1", L"&Replace with:", 120, 585, 1215, 255},
            {&cmbReplace, L"cmbReplace", L"", 1380, 540, 4335, 315},
            {&cbFindWhat[kWholeWord], L"cbFindWhat", L"Find Whole Word &Only", 120, 1200, 2160, 255},
            {&cbFindWhat[kMatchCase], L"cbFindWhat", L"Match Ca&se", 120, 1500, 2160, 255},
            {&frmDirection, L"frmDirection", L"Direction:", 2400, 960, 1560, 615},
            {&rbDirection[kUp], L"rbDirection", L"&Up", 120, 270, 615, 255, &frmDirection},
            {&rbDirection[kDown], L"rbDirection", L"&Down", 780, 270, 735, 255, &frmDirection},
            {&fraReplace, L"fraReplace", L"Replace in", 4080, 960, 1635, 855},
            {&rbReplaceIn[kSelection], L"rbReplaceIn", L"&Selection", 120, 255, 1440, 255, &fraReplace},
            {&rbReplaceIn[kWholeFile], L"rbReplaceIn", L"&Whole file", 120, 525, 1440, 255, &fraReplace},
            {&cmdFind, L"cmdFind", L"&Find", 5880, 120, 1275, 345},
            {&cmdCancel, L"cmdCancel", L"Cancel", 5880, 540, 1275, 345},
            {&cmdReplace, L"cmdReplace", L"&Replace", 5880, 960, 1275, 345},
            {&cmdReplaceAll, L"cmdReplaceAll", L"Replace &All", 5880, 1380, 1275, 345}};
}

void frmSearch::Form_Load()
{
    // Only the horizontal centring lasts, since both layouts later set the top edge and keep the
    // left one.
    forms::CentreOnScreen(*this);
    rbDirection[kDown].SetValue(true);
    searchHistory_.Init(cmbSearch, L"FindDlg");
    replaceHistory_.Init(cmbReplace, L"ReplaceDlg");
}

void frmSearch::Form_Activate()
{
    // The window may be activated while it is being hidden; the focus then
    // has nowhere to go, which is no error of the user's.
    if (cmbSearch.hWnd() && Visible())
        cmbSearch.SetFocus();
}

void frmSearch::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // Only the close box is turned into hiding. Other ways of unloading pass, so the window can
    // still be removed for good.
    if (UnloadMode == forms::vbFormControlMenu) {
        Cancel = 1;
        Hide();
    }
}

void frmSearch::InitDialog(IDispatch* Target, documents::frmDocument* TargetForm, bool SearchOnly)
{
    errors::Procedure proc(kModule, L"InitDialog", SearchOnly ? L"True" : L"False");
    proc.Step(1, [&] {
        // The target is set before the other steps, as the choice of layout and the search text
        // both ask the editor for its selection.
        SetTarget(Target);
        targetForm_ = TargetForm;
        // The handle is stored beside the pointer so that TargetForm can tell this window from a
        // later one at the same address.
        targetFormWindow_ = TargetForm ? TargetForm->hWnd() : nullptr;
        cmdFind.SetCaption(L"&Find");
    });
    proc.Step(2, [&] {
        if (SearchOnly)
            ShowSearchOnly();
        else
            ShowFindAndReplace();
    });
    proc.Step(3, [&] {
        // Written with this-> because the parameter of the same name hides the method. The editor
        // is asked for again here, so a closed window leaves the search box as it was.
        IDispatch* editor = this->Target();
        if (!editor)
            return;
        const documents::EditorControl control(editor);
        // With an empty selection the previous search text stays in the box.
        if (!control.IsSelectionEmpty())
            cmbSearch.SetText(SearchTextOfSelection(control.SelText()));
    });
}

void frmSearch::ShowSearchOnly()
{
    // The casts give the braced list one element type; without them the loop could not deduce it
    // from three different control classes.
    for (forms::Control* control : {static_cast<forms::Control*>(&cmdReplace), static_cast<forms::Control*>(&cmdReplaceAll),
                                    static_cast<forms::Control*>(&fraReplace), static_cast<forms::Control*>(&Label1[1]),
                                    static_cast<forms::Control*>(&cmbReplace)})
        control->SetVisible(false);
    Move(Left(), kSearchOnly.top, Width(), kSearchOnly.height);
    MoveTop(cbFindWhat[kWholeWord], kSearchOnly.wholeWordTop);
    MoveTop(cbFindWhat[kMatchCase], kSearchOnly.matchCaseTop);
    MoveTop(frmDirection, kSearchOnly.directionTop);
    SetCaption(L"Search");
}

void frmSearch::ShowFindAndReplace()
{
    for (forms::Control* control : {static_cast<forms::Control*>(&cmdReplace), static_cast<forms::Control*>(&cmdReplaceAll),
                                    static_cast<forms::Control*>(&fraReplace), static_cast<forms::Control*>(&Label1[1]),
                                    static_cast<forms::Control*>(&cmbReplace)})
        control->SetVisible(true);
    Move(Left(), kFindAndReplace.top, Width(), kFindAndReplace.height);
    MoveTop(cbFindWhat[kWholeWord], kFindAndReplace.wholeWordTop);
    MoveTop(cbFindWhat[kMatchCase], kFindAndReplace.matchCaseTop);
    MoveTop(frmDirection, kFindAndReplace.directionTop);
    SetCaption(L"Search and replace");
    // This only enables. Buttons that are off stay off while one of the texts is empty, apart from
    // what OfferReplaceIn does next.
    if (!cmbSearch.Text().empty() && !cmbReplace.Text().empty()) {
        cmdReplace.SetEnabled(true);
        cmdReplaceAll.SetEnabled(true);
    }
    // Comes last because choosing an option sets cmdReplace again: with the selection chosen,
    // Replace ends up disabled even if it was enabled just above.
    OfferReplaceIn();
}

void frmSearch::OfferReplaceIn()
{
    // Without an open editor the default choice stands.
    ReplaceInChoice choice;
    if (IDispatch* editor = Target()) {
        const documents::EditorControl control(editor);
        const bool empty = control.IsSelectionEmpty();
        // An empty selection is given as a default range, and the editor is not asked for one.
        const documents::SelectionRange range = empty ? documents::SelectionRange{} : control.GetSelectionRange();
        // The namespace is needed, as the method of the same name would hide the free function.
        choice = workspace::ChooseReplaceIn(empty, range.startLine, range.endLine);
    }
    rbReplaceIn[kSelection].SetEnabled(choice.selectionEnabled);
    ChooseReplaceIn(choice.chosen == ReplaceIn::Selection ? kSelection : kWholeFile);
}

// Choosing runs the choice's click handling also when it was chosen already.
void frmSearch::ChooseReplaceIn(int index)
{
    if (rbReplaceIn[index].Value())
        rbReplaceIn_Click(index);
    else
        rbReplaceIn[index].SetValue(true);
}

void frmSearch::rbReplaceIn_Click(int Index)
{
    // Replace works on the match found next; only Replace All works within
    // a selection.
    cmdReplace.SetEnabled(Index == kWholeFile);
}

void frmSearch::Combo_Change()
{
    // FindFirst turns Replace off when a replacement finds no further match; a changed text turns
    // it on again.
    cmdReplace.SetEnabled(true);
}

void frmSearch::SetTarget(IDispatch* Target)
{
    target_ = com::ComPtr<IDispatch>(Target);
}

IDispatch* frmSearch::Target()
{
    // The pointer is borrowed from target_. It may be null, and it should be fetched again after
    // messages have run, because the editor may have closed meanwhile.
    return TargetWindow() ? target_.Get() : nullptr;
}

HWND frmSearch::TargetWindow()
{
    if (!target_)
        return nullptr;
    // The editor of a closed code window has no window any more: it is let
    // go, and nothing is asked of it again.
    HWND window = nullptr;
    try {
        // Window handles have 32 significant bits, so a long can carry one; going through LONG_PTR
        // widens it with its sign. If the call fails, window stays null and the editor is treated
        // as closed.
        window = reinterpret_cast<HWND>(static_cast<LONG_PTR>(shell::LongOf(shell::GetMember(target_.Get(), L"hWnd"))));
    } catch (const errors::RuntimeError&) {
    }
    if (!window || !IsWindow(window)) {
        target_ = com::ComPtr<IDispatch>();
        return nullptr;
    }
    return window;
}

documents::frmDocument* frmSearch::TargetForm() const
{
    if (!targetForm_)
        return nullptr;
    for (forms::Form* form : forms::Forms()) {
        // Pointers are compared before anything is read, and the handle comes from the listed
        // form. A stale targetForm_ is thus never followed, and a new form at its old address
        // fails the check of the handle.
        if (form == targetForm_ && form->hWnd() == targetFormWindow_)
            return targetForm_;
    }
    return nullptr;
}

bool frmSearch::FindFirst(bool bReplaceNext)
{
    // Set outside the step so that it can be returned after it; an empty search text leaves it
    // false.
    bool found = false;
    errors::Procedure proc(kModule, L"FindFirst", bReplaceNext ? L"True" : L"False");
    proc.Step(1, [&] {
        const std::wstring s = cmbSearch.Text();
        if (s.empty()) {
            AskForSearchText();
            return;
        }
        found = FindInTarget(s);
        if (found) {
            // The code window may have closed although the editor answered, so it is looked up
            // again before it is told the text.
            if (documents::frmDocument* form = TargetForm())
                form->SetLastFind(s);
            SetStatusText(L"String found");
        } else {
            SetStatusText(L"No more matches found");
            shell::ShellHandOffs().Beep();
            // After a plain Find that fails, Replace keeps its state; only a replacement that runs
            // out of matches disables it.
            if (bReplaceNext)
                cmdReplace.SetEnabled(false);
        }
        if (Visible())
            SetActiveWindow(hWnd());
    });
    return found;
}

// A failing call, or a target whose window has closed, counts as no match.
bool frmSearch::FindInTarget(const std::wstring& text)
{
    IDispatch* editor = Target();
    if (!editor)
        return false;
    try {
        // The arguments go by position: text, whole word, match case, downwards. The check boxes
        // hold a state, not a truth value, hence the comparison with vbChecked.
        return shell::FlagOf(shell::CallMember(
            editor, L"Find",
            {com::Variant(text), com::Variant(cbFindWhat[kWholeWord].Value() == forms::vbChecked),
             com::Variant(cbFindWhat[kMatchCase].Value() == forms::vbChecked), com::Variant(rbDirection[kDown].Value())}));
    } catch (const errors::RuntimeError&) {
        return false;
    }
}

void frmSearch::AskForSearchText()
{
    shell::ShellHandOffs().Beep();
    // The dialog must be visible before its search box can take the focus, and FindFirst may have
    // been called while it was hidden.
    ShowHidden();
    cmbSearch.SetFocus();
}

void frmSearch::ShowHidden()
{
    if (!Visible())
        Show(false, forms::MDIForm::Instance());
}

void frmSearch::RecordTexts()
{
    searchHistory_.AddItem(cmbSearch.Text());
    replaceHistory_.AddItem(cmbReplace.Text());
}

void frmSearch::SetStatusText(const std::wstring& text)
{
    documents::Documents().SetStatusText(text, 0);
}

void frmSearch::cmdFind_Click()
{
    // Recorded before the search, so a text without a match enters the history too.
    searchHistory_.AddItem(cmbSearch.Text());
    FindFirst(false);
}

void frmSearch::cmdReplace_Click()
{
    errors::Procedure proc(kModule, L"cmdReplace_Click");
    proc.Step(1, [&] {
        const std::wstring r = cmbReplace.Text();
        RecordTexts();
        // Whatever is selected is replaced, a match or not.
        if (IDispatch* editor = Target())
            documents::EditorControl(editor).SetSelText(r);
        // Lets waiting messages run before the search goes on; FindFirst then checks the target
        // afresh.
        forms::DoEvents();
        FindFirst(true);
    });
}

void frmSearch::cmdReplaceAll_Click()
{
    errors::Procedure proc(kModule, L"cmdReplaceAll_Click");
    proc.Step(1, [&] {
        const std::wstring s = cmbSearch.Text();
        if (s.empty()) {
            AskForSearchText();
            return;
        }
        RecordTexts();
        const std::wstring r = cmbReplace.Text();
        // Read once, so the call and the closing message speak of the same range.
        const bool selectionOnly = rbReplaceIn[kSelection].Value();
        ReplaceAllInTarget(s, r, selectionOnly);
        // Hidden before the message, so the dialog does not stand beside it.
        Hide();
        // The message comes whether or not anything was replaced.
        forms::MsgBox(selectionOnly ? L"Selection replaced!" : L"String replaced!", forms::vbOKOnly);
    });
}

void frmSearch::ReplaceAllInTarget(const std::wstring& text, const std::wstring& replacement, bool selectionOnly)
{
    IDispatch* editor = Target();
    if (!editor)
        return;
    // Takes the arguments of Find in the same order, with the replacement second and the selection
    // flag last. A failure is not caught here, unlike in FindInTarget, so it leaves the caller's
    // step before the dialog is hidden.
    shell::CallMember(editor, L"ReplaceAll",
                      {com::Variant(text), com::Variant(replacement),
                       com::Variant(cbFindWhat[kWholeWord].Value() == forms::vbChecked),
                       com::Variant(cbFindWhat[kMatchCase].Value() == forms::vbChecked),
                       com::Variant(rbDirection[kDown].Value()), com::Variant(selectionOnly)});
}

void frmSearch::cmdCancel_Click()
{
    // Hidden first, so the focus set next goes to the editor and is not moved on by the hiding.
    // The leading :: picks the Windows function.
    Hide();
    if (HWND editor = TargetWindow())
        ::SetFocus(editor);
}

}

// Keyboard and mouse on the property window's grid and editors: moving the
// selection, opening the editor of the selected value, typing into it, the
// list's jump by a typed key, help and Escape.
#include "frmPropertiesEx.h"

#include "DesignSurface.h"
#include "PropertyGridKeys.h"
#include "frmDocForm.h"

#include "InputPreview.h"

#include <cmath>

namespace velkast::documents {

// Connects the controls to the methods below. The handlers hold a plain pointer to this window, so
// they must not be called after it is gone.
void frmPropertiesEx::BindEditorEvents()
{
    cmdApply.Click = [this] { cmdApply_Click(); };
    cmdSelect.Click = [this] { cmdSelect_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    lblCombo.Click = [this] { lblCombo_Click(); };
    lblText.KeyDown = [this](int& KeyCode, int&) {
        if (KeyCode == VK_RETURN) {
            // cmdApply_Click returns at once while filling_ is set; clearing it lets Enter write
            // the typed text.
            filling_ = false;
            cmdApply_Click();
            // A key code of zero marks the key as used up, so the control does not act on it as
            // well.
            KeyCode = 0;
        } else if (KeyCode == VK_ESCAPE) {
            EscapeKey();
            KeyCode = 0;
        } else if (KeyCode == VK_F1) {
            GetControlHelp();
        }
    };
    // Enter has no case here, because choosing an entry already applies it through the list's
    // Click.
    lblCombo.KeyDown = [this](int& KeyCode, int&) {
        if (KeyCode == VK_ESCAPE) {
            EscapeKey();
            KeyCode = 0;
        } else if (KeyCode == VK_F1) {
            GetControlHelp();
        }
    };
    pct.KeyDown = [this](int& KeyCode, int& Shift) { ManageKeyDown(KeyCode, Shift); };
    pct.KeyPress = [this](int& KeyAscii) { ManageKeyPress(KeyAscii); };
    txtFocus.KeyDown = [this](int& KeyCode, int& Shift) {
        ZOrder(0);
        ManageKeyDown(KeyCode, Shift);
    };
    txtFocus.KeyPress = [this](int& KeyAscii) { ManageKeyPress(KeyAscii); };
    txtFocus.GotFocus = [this] { ZOrder(0); };
    pct.MouseDown = [this](int, int, double X, double Y) { pct_MouseDown(X, Y); };
    // While the mouse moves, Button is a mask of the buttons held down, so the left one is tested
    // as a bit. On release it names a single button, and a comparison is enough. Dragging with the
    // left button held selects rows just as pressing does.
    pct.MouseMove = [this](int Button, int, double X, double Y) {
        if (Button & forms::vbLeftButton)
            grid_.When_MouseDown(std::lround(X), std::lround(Y));
    };
    pct.MouseUp = [this](int Button, int, double, double) {
        if (Button == forms::vbLeftButton)
            pct_Click();
    };
    // A double click stands for the "..." button only where that button is alone; a row that also
    // has the delete button does not react.
    pct.DblClick = [this] {
        if (editorKind_ == kEditorSelect)
            cmdSelect_Click();
    };
}

// Pressing only selects. The editor opens on release, in pct_Click, once a drag has settled on its
// row.
void frmPropertiesEx::pct_MouseDown(double X, double Y)
{
    grid_.When_MouseDown(std::lround(X), std::lround(Y));
    FocusBox();
}

void frmPropertiesEx::pct_Click()
{
    ManageGeneralClick();
    // The text box received the focus in MakePresentation and must keep it for typing.
    if (editorKind_ != kEditorText)
        FocusBox();
}

void frmPropertiesEx::GetControlHelp()
{
    if (!props_)
        return;
    const std::wstring name = grid_.GetCurrentName();
    if (name.empty())
        return;
    // Help is given by the designer window that shows the same surface; if there is none, the key
    // has no effect.
    if (frmDocForm* designer = DesignerOfShownSurface())
        designer->GetControlHelp(PropertySet(props_.Get()), name);
}

// Drops the edit without writing. The grid was not touched while typing, so the old value
// reappears under the hidden editor.
void frmPropertiesEx::EscapeKey()
{
    rowToReselect_ = static_cast<short>(grid_.GetSelectedRow());
    HideEditors();
    FocusBox();
}

void frmPropertiesEx::ManageKeyDown(int& KeyCode, int& Shift)
{
    // The editor lies over the row being left and has to go before the selection moves.
    const auto moveAfterHiding = [this](void (clsGrid::*move)()) {
        if (editorKind_ != kEditorHidden)
            HideEditors();
        (grid_.*move)();
    };
    switch (GridKeyDownAction(KeyCode, Shift)) {
    case GridKeyAction::Help:
        GetControlHelp();
        break;
    case GridKeyAction::GoDown:
        moveAfterHiding(&clsGrid::GoDown);
        break;
    case GridKeyAction::GoUp:
        moveAfterHiding(&clsGrid::GoUp);
        break;
    case GridKeyAction::GoStart:
        moveAfterHiding(&clsGrid::GoStart);
        break;
    case GridKeyAction::GoEnd:
        moveAfterHiding(&clsGrid::GoEnd);
        break;
    case GridKeyAction::PageDown:
        moveAfterHiding(&clsGrid::PageDown);
        break;
    case GridKeyAction::PageUp:
        moveAfterHiding(&clsGrid::PageUp);
        break;
    case GridKeyAction::ShowList:
        OpenListByKey();
        break;
    case GridKeyAction::Swallow:
        break;
    // The only case that keeps the key code: the key goes on to the base class instead of being
    // marked as used at the end.
    case GridKeyAction::Accelerator:
        BaseClass.OnKeyDown(KeyCode, Shift);
        return;
    case GridKeyAction::Edit: {
        // ManageGeneralClick opens no editor while column 1 is selected.
        grid_.SetSelectedCol(L"2");
        ManageGeneralClick();
        if (editorKind_ == kEditorText) {
            lblText.SetFocus();
            // Where KeypadText has a text for the key, it replaces the old value; otherwise the
            // value stays. In both cases the caret goes to the end.
            if (const std::optional<std::wstring> text = KeypadText(KeyCode))
                lblText.SetText(*text);
            lblText.SetSelection(kCaretAtEnd, 0);
        }
        break;
    }
    }
    KeyCode = 0;
}

// F4: the list editor's drop-down, opened first when the row has a list.
void frmPropertiesEx::OpenListByKey()
{
    if (editorKind_ == kEditorList) {
        lblCombo.SetFocus();
        SendMessageW(lblCombo.hWnd(), CB_SHOWDROPDOWN, FALSE, 0);
        return;
    }
    if (editorKind_ != kEditorHidden || !props_ || grid_.GetSelectedRow() == 0)
        return;
    // The type is checked before anything opens, so F4 on a row without a list does not bring up a
    // different editor.
    if (!OpensListWithF4(TypeCodeOf(grid_.GetCurrentName())))
        return;
    grid_.SetSelectedCol(L"2");
    ManageGeneralClick();
    lblCombo.SetFocus();
    SendMessageW(lblCombo.hWnd(), CB_SHOWDROPDOWN, FALSE, 0);
}

// A typed character opens the row's editor and becomes its first input. In a text box it replaces
// the value: typing "a" over "Form1" leaves "a". In a list it picks an entry.
void frmPropertiesEx::ManageKeyPress(int& KeyAscii)
{
    grid_.SetSelectedCol(L"2");
    ManageGeneralClick();
    FocusBox();
    if (editorKind_ == kEditorText) {
        lblText.SetFocus();
        lblText.SetText(std::wstring(1, static_cast<wchar_t>(KeyAscii)));
        lblText.SetSelection(kCaretAtEnd, 0);
    } else if (editorKind_ == kEditorList) {
        ChooseLBFromTheKey(KeyAscii);
    }
    KeyAscii = 0;
}

void frmPropertiesEx::ChooseLBFromTheKey(int KeyAscii)
{
    std::vector<std::wstring> entries;
    for (long i = 0; i < lblCombo.ListCount(); ++i)
        entries.push_back(lblCombo.List(i));
    // The namespace has to be written out, since the plain name would find this member function
    // instead of the free one.
    const long choice =
        documents::ChooseLBFromTheKey(entries, lblCombo.ListIndex(), static_cast<wchar_t>(KeyAscii));
    // A new choice applies the value at once (the list's Click).
    lblCombo.SetListIndex(choice);
}

}

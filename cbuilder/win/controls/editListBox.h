// editListBox: a list box whose rows are edited in place. A double-click
// lays an edit box over the selected row, with a wizard button ("...") and
// a delete button at its right end; Enter commits, Esc drops, the buttons let
// the host supply a value or remove the row, and events before and after
// each change let the host check, refuse or follow up.
#pragma once

#include "Buttons.h"
#include "PartColors.h"
#include "ListControls.h"
#include "StoredControl.h"
#include "TextControls.h"

#include <functional>
#include <string>

namespace cbuilder::controls {

class editListBox : public StoredControl {
public:
    editListBox();

    velkast::forms::ListBox lstBox;
    velkast::forms::TextBox txtEdit;
    velkast::forms::CommandButton cmdWiz, cmdDel;

    // The list's events passed on; keys and mouse are the inherited KeyDown,
    // KeyPress, KeyUp, MouseDown, MouseMove and MouseUp (MouseDown after an
    // open edit was ended).
    std::function<void()> Click;
    // An edit was started by a double-click.
    std::function<void()> DblClick;
    // A change is refused only when a handler sets Cancel to True (-1).
    std::function<void(const std::wstring& NewValue, short& Cancel)> BeforeEdit;
    std::function<void(short& Cancel)> BeforeDelete;
    std::function<void(std::wstring& Text, short& Cancel)> WizardClick;
    // A row was written, replaced by the wizard's value or deleted.
    std::function<void(short ListIndex)> AfterEdit;

    std::wstring List(short Index) const;
    void SetList(short Index, const std::wstring& value);
    long ItemData(short Index) const;
    void SetItemData(short Index, long value);
    short ListIndex() const;
    void SetListIndex(short value);
    short ListCount() const;
    short NewIndex() const { return newIndex_; }
    // The selected row's text, "" when none is selected.
    std::wstring Text() const;
    void SetText(const std::wstring& value);
    velkast::com::ComPtr<IFont> Font() const;
    void SetFont(IFont* value);
    OLE_COLOR BackColor() const { return colors_.Back(); }
    void SetBackColor(OLE_COLOR value);
    OLE_COLOR ForeColor() const { return colors_.Fore(); }
    void SetForeColor(OLE_COLOR value);
    bool Enabled() const;
    void SetEnabled(bool value);
    // The list's window (the control's own is Control::hWnd).
    HWND hWnd() const { return lstBox.hWnd(); }

    // Index -1 appends the row.
    void AddItem(const std::wstring& Item, short Index = -1);
    void RemoveItem(short Index);
    void Clear();
    void Refresh();

protected:
    std::vector<velkast::forms::ControlLayout> Parts() override;
    void AfterCreate() override;
    void UserControl_Resize() override;
    void UserControl_ExitFocus() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ExchangeProperties(velkast::activex::PropertyExchange& exchange) override;

private:
    void StartEdit();
    void EndEdit();
    void txtEdit_KeyDown(int& KeyCode, int& Shift);
    void lstBox_MouseDown(int Button, int Shift, double X, double Y);
    void cmdWiz_Click();
    void cmdDel_Click();

    bool changed_ = false;
    short newIndex_ = -1;
    velkast::com::ComPtr<IFont> font_;
    PartColors colors_{0x80000008, 0x80000005};
};

}

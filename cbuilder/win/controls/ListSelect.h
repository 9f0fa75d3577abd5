// ListSelect: picks a subset of a list. The left list shows the items not
// chosen, the right list the chosen ones, and four buttons move highlighted
// or all items across. The host hands in the whole list and the choice as
// ";"-separated strings and reads the choice back row by row.
#pragma once

#include "Buttons.h"
#include "ListControls.h"
#include "ListSelectEntries.h"
#include "StoredControl.h"
#include "TextControls.h"
#include "GdiObject.h"

#include <functional>
#include <string>
#include <vector>

namespace cbuilder::controls {

class ListSelect : public StoredControl {
public:
    ListSelect();

    velkast::forms::Label lblCaption1, lblCaption2;
    velkast::forms::ListBox lstAll, lstSelected;
    velkast::forms::CommandButton cmdSelectOne, cmdSelectAll, cmdDeselectOne, cmdDeselectAll;

    // After every use of a button (also when nothing moved) and after a
    // double-click on a list.
    std::function<void()> Change;

    // The string as last set; setting it parses it and reloads both lists.
    std::wstring CompleteList() const { return completeList_; }
    void SetCompleteList(const std::wstring& value);
    // The string as last set, not the user's choice.
    std::wstring SelectedItems() const { return selectedItems_; }
    void SetSelectedItems(const std::wstring& value);
    // The rows of the right list, counted from 1 in their displayed order;
    // "" outside 1 to SelectedItemsCount.
    short SelectedItemsCount() const;
    std::wstring SelectedItem(short Index) const;
    // The right list's rows found in the complete list, each followed by ";".
    std::wstring GetChangedData() const;
    std::wstring Caption1() const;
    void SetCaption1(const std::wstring& value);
    std::wstring Caption2() const;
    void SetCaption2(const std::wstring& value);
    // The parts' state (the right list's when read); what is stored under
    // "Enabled" is the control window's own state instead.
    bool Enabled() const;
    void SetEnabled(bool value);

protected:
    std::vector<velkast::forms::ControlLayout> Parts() override;
    void AfterCreate() override;
    void UserControl_Resize() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ExchangeProperties(velkast::activex::PropertyExchange& exchange) override;

private:
    void cmdSelectOne_Click();
    void cmdSelectAll_Click();
    void cmdDeselectOne_Click();
    void cmdDeselectAll_Click();
    // The highlighted rows of source moved to target.
    void MoveSelected(velkast::forms::ListBox& source, velkast::forms::ListBox& target);
    // Every row of source moved to target.
    void MoveAll(velkast::forms::ListBox& source, velkast::forms::ListBox& target);
    void LoadListBoxes();
    // Hover marking: 1 ">>", 2 ">", 3 "<<", 4 "<", 0 none.
    void MarkControls(short nCtrl);

    std::wstring completeList_;
    std::wstring selectedItems_;
    std::vector<Coded_tag> complete_;
    std::vector<Coded_tag> chosen_;
    velkast::win32::UniqueGdiObject<HFONT> buttonFont_;
};

}

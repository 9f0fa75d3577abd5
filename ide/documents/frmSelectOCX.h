// The modal dialog "ActiveX Components": the catalogue's controls by name
// with a tick box each, the server file of the current one, the list
// narrowed to the ticked ones on request, and the ticked ones handed back
// as a table (name, ProgID, a column free for the caller, toolbox bitmap).
#pragma once

#include "Buttons.h"
#include "CheckListBox.h"
#include "Form.h"
#include "GdiObject.h"
#include "TextControls.h"

#include <array>
#include <string>
#include <vector>

namespace velkast::documents {

struct ActiveXEntry;

class frmSelectOCX : public forms::Form {
public:
    frmSelectOCX();

    forms::Label lblSelect;
    forms::CheckListBox lstOCX;
    forms::CheckBox cbSelectedOnly;
    forms::CommandButton cmdOK;
    forms::CommandButton cmdCancel;
    forms::CommandButton cmdHelp;
    forms::TextBox txtPath;

    // True after OK.
    bool result = false;
    // Rows of the result table.
    short m_nSelectedItems = 0;
    // A cell of the result table: column nFirstIndex (0 to 3), row
    // nSecondIndex (1 to m_nSelectedItems).
    std::wstring& SelectedItems(int nFirstIndex, int nSecondIndex);

    // Empties the result and fills the list with the whole catalogue.
    void InitDialog();
    // Ticks the first row, in list order, of a control with that ProgID.
    void MarkOCX(const std::wstring& szProgId);
    // The tooltip the path line shows.
    const std::wstring& PathToolTipText() const { return pathTip_; }

    void lstOCX_Click();
    void cbSelectedOnly_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    std::vector<forms::ControlLayout> Layout() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

private:
    using ResultRow = std::array<std::wstring, 4>;

    // Adds a row for every catalogue entry, its index as item data.
    void FillList();
    // The catalogue entry of a row.
    const ActiveXEntry* EntryOfRow(long row) const;
    void Present(bool selectedOnly);
    void SetPathTip(const std::wstring& text);

    std::vector<ResultRow> selected_;
    std::wstring pathTip_;
    win32::UniqueGdiObject<HFONT> font_;
    HWND tips_ = nullptr;
};

}

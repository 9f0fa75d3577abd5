// The drop-down lists of the forms layer open tall enough for their items,
// though their layouts give them only the height of the edit part: created,
// moved on their form, and placed as a part of a composite control.
#include "Application.h"
#include "DriveListBox.h"
#include "Form.h"
#include "ListControls.h"
#include "UserControl.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace velkast::forms;

namespace {

constexpr double kEditHeight = 315;  // twips, as the IDE's layouts give a combo box

// A composite that places its combo box again on every resize.
class ChoicePart : public UserControl {
public:
    ComboBox cmbChoice;

protected:
    std::vector<ControlLayout> Parts() override
    {
        return {{&cmbChoice, L"cmbChoice", nullptr, 0, 0, 2000, kEditHeight}};
    }
    void UserControl_Resize() override { PlacePart(cmbChoice, 0, 0, ScaleWidth(), kEditHeight); }
};

class frmDropDowns : public Form {
public:
    frmDropDowns() : Form(L"frmDropDowns", FormDesign{L"Drop-downs", 0, 0, 8000, 6000})
    {
        cmbList.Style = vbComboDropdownList;
    }

    ComboBox cmbText;
    ComboBox cmbList;
    DriveListBox drvDrive;
    ChoicePart choice;

protected:
    std::vector<ControlLayout> Layout() override
    {
        return {
            {&cmbText, L"cmbText", nullptr, 100, 100, 3000, kEditHeight},
            {&cmbList, L"cmbList", nullptr, 100, 600, 3000, kEditHeight},
            {&drvDrive, L"drvDrive", nullptr, 100, 1100, 3000, kEditHeight},
            {&choice, L"choice", nullptr, 100, 1600, 3000, kEditHeight},
        };
    }
};

void AddItems(ComboBox& combo, int count)
{
    for (int item = 1; item <= count; ++item)
        combo.AddItem(L"Item " + std::to_wstring(item));
}

// The dropped list's height, and the height its items need: all of them, or
// as many as a drop-down shows at most.
struct Dropped {
    long height;
    long needed;
};

Dropped DropDown(HWND combo)
{
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    DoEvents();
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    GetComboBoxInfo(combo, &parts);
    RECT list{};
    GetClientRect(parts.hwndList, &list);
    const long items = static_cast<long>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    const long itemHeight = static_cast<long>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
    return {list.bottom - list.top, std::min(items, 8L) * itemHeight};
}

}

TEST(ComboDropDown, EveryDropDownListShowsItsItems)
{
    frmDropDowns form;
    form.Show();
    AddItems(form.cmbText, 3);
    AddItems(form.cmbList, 12);
    AddItems(form.choice.cmbChoice, 2);
    ASSERT_GT(form.drvDrive.ListCount(), 0);

    // As created, moved on the form, and placed again by their composite.
    for (int placing = 0; placing < 3; ++placing) {
        if (placing == 1) {
            form.cmbText.Move(200, 100, 2500, kEditHeight);
            form.cmbList.Move(200, 600, 2500, kEditHeight);
            form.drvDrive.Move(200, 1100, 2500, kEditHeight);
        } else if (placing == 2) {
            form.choice.Move(200, 1600, 2500, kEditHeight);
        }
        for (const Control* combo : {static_cast<Control*>(&form.cmbText), static_cast<Control*>(&form.cmbList),
                                     static_cast<Control*>(&form.drvDrive),
                                     static_cast<Control*>(&form.choice.cmbChoice)}) {
            SCOPED_TRACE(testing::Message() << "placing " << placing << ", " << combo->Name().c_str());
            const Dropped dropped = DropDown(combo->hWnd());
            EXPECT_GT(dropped.needed, 0);
            EXPECT_GE(dropped.height, dropped.needed);
        }
    }
    form.Unload();
}

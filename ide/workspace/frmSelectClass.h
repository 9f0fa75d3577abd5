// The class picker ("Select class"): lets the user choose, from the classes
// declared in the project's header files, the class of a designed form whose
// class the IDE did not find by itself.
#pragma once

#include "Buttons.h"
#include "Form.h"
#include "ListControls.h"
#include "PictureBox.h"
#include "TextControls.h"

#include <string>
#include <vector>

namespace velkast::workspace {

class frmSelectClass : public forms::Form {
public:
    frmSelectClass();

    forms::Label lblClass;
    forms::ListBox lstClass;  // sorted
    forms::PictureBox linSeparator;
    forms::CommandButton cmdOK, cmdCancel;

    // The chosen class name; "" when none was chosen.
    std::wstring result;

    // Loads the picker and fills its list from the project's header files;
    // the caller then shows it modally and reads result.
    void InitDialog();

    // Called by the project model once per class while the list fills
    // (by the dispatch name EnumClass); keeps the class and answers True.
    bool enumClass(const std::wstring& szClassName, const std::wstring& UserData, long UserId);

protected:
    std::vector<forms::ControlLayout> Layout() override;

private:
    struct ClassRecord {
        std::wstring className;
        std::wstring userData;
        long userId;
    };

    void EnumerateProjectClasses();
    void cmdOK_Click();
    void cmdCancel_Click();
    void DrawSeparator(HDC dc);

    std::vector<ClassRecord> records_;
};

}

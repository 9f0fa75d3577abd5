// The splash window shown while the IDE starts: borderless, centred on the
// screen, with the product's name and version.
#pragma once

#include "Form.h"
#include "FormPlacement.h"
#include "Screen.h"
#include "TextControls.h"

namespace velkast::shell {

class frmSplash : public forms::Form {
public:
    frmSplash() : Form(L"frmSplash", forms::FormDesign{L"", 0, 0, 4800, 1800, forms::vbBSNone}) {}

    forms::Label lblProduct, lblVersion;

    // Shows the window centred and paints it at once.
    void ShowNow(const std::wstring& version)
    {
        Load();
        lblVersion.SetCaption(L"Version " + version);
        forms::CentreOnScreen(*this);
        Show();
        UpdateWindow(hWnd());
    }

protected:
    std::vector<forms::ControlLayout> Layout() override
    {
        return {{&lblProduct, L"lblProduct", L"Velkast for C++", 360, 360, 4000, 480},
                {&lblVersion, L"lblVersion", L"", 360, 960, 4000, 300}};
    }
};

}

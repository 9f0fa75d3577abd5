// The property window: loaded hidden at start-up with nothing selected; its
// property grid comes with the documents.
#pragma once

#include "clsDocuments.h"
#include "clsForm.h"

#include "Form.h"

namespace velkast::shell {

class frmPropertiesEx : public forms::Form {
public:
    frmPropertiesEx()
        : Form(L"frmPropertiesEx", forms::FormDesign{L"Properties", 0, 0, 3600, 6000, forms::vbSizableToolWindow}) {}

    // Shows the properties of a control of a design surface; with neither,
    // nothing is selected.
    void SelectControl(IDispatch* propertySet, IDispatch* designSurface) { (void)propertySet; (void)designSurface; }
    // The loaded property window, if any.
    static frmPropertiesEx* Instance()
    {
        for (forms::Form* form : forms::Forms()) {
            if (auto* properties = dynamic_cast<frmPropertiesEx*>(form))
                return properties;
        }
        return nullptr;
    }
    // Shows the window for the active form designer window.
    void SetVisible() { BaseClass.ShowWindow(true); }

    clsForm BaseClass;

protected:
    void Form_Load() override
    {
        BaseClass.Init(*this, documents::Documents().GetSettings(L"PROPERTIES_WINDOW_DOCKABLE") != L"0");
    }
};

}

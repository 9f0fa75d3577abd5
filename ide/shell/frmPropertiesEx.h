// The property window: loaded hidden at start-up with nothing selected; its
// property grid comes with the documents.
#pragma once

#include "Form.h"

namespace velkast::shell {

class frmPropertiesEx : public forms::Form {
public:
    frmPropertiesEx()
        : Form(L"frmPropertiesEx", forms::FormDesign{L"Properties", 0, 0, 3600, 6000, forms::vbSizableToolWindow}) {}

    // Shows the properties of a control of a design surface; with neither,
    // nothing is selected.
    void SelectControl(IDispatch* propertySet, IDispatch* designSurface) { (void)propertySet; (void)designSurface; }
};

}

// A label with a sunken border, as the resource editor shows a value the
// user does not type (an accelerator's key, a picture's file): it shows "&"
// as it stands.
#pragma once

#include "TextControls.h"

namespace cbuilder::resources {

class BorderedLabel : public velkast::forms::Label {
protected:
    DWORD WindowStyle() const override { return Label::WindowStyle() | SS_NOPREFIX; }
    DWORD ExtendedStyle() const override { return WS_EX_CLIENTEDGE; }
};

} // namespace cbuilder::resources

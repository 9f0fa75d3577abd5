// A label with a sunken border, as the resource editor shows a value the
// user does not type (an accelerator's key, a picture's file): it shows "&"
// as it stands, on one line, a value too long for it shortened in its middle
// (a long path keeps its drive and its file name).
#pragma once

#include "TextControls.h"

namespace cbuilder::resources {

class BorderedLabel : public velkast::forms::Label {
protected:
    DWORD WindowStyle() const override { return Label::WindowStyle() | SS_NOPREFIX | SS_PATHELLIPSIS; }
    DWORD ExtendedStyle() const override { return WS_EX_CLIENTEDGE; }
};

} // namespace cbuilder::resources

// frmClassWiz, the COM class wizard window. Until the COM class export is
// here it has no class to show: it keeps the builder object and shows
// nothing.
#pragma once

#include "ComPtr.h"

#include <oaidl.h>

namespace cbuilder::comexport {

class frmClassWiz {
public:
    // The builder object, set before RefreshView.
    velkast::com::ComPtr<IDispatch> m_builder;

    // Reads the exported classes again.
    void RefreshView() {}
    void Show() {}
};

} // namespace cbuilder::comexport

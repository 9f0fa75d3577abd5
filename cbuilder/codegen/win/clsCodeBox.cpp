// The builder's code toolbox entries.
#include "clsCodeBox.h"

namespace cbuilder::codegen {

velkast::com::Variant clsCodeBox::GetCodeBoxItems()
{
    velkast::com::Variant items;
    VARIANT* raw = items.Receive();
    V_ARRAY(raw) = SafeArrayCreateVector(VT_VARIANT, 0, 0);
    V_VT(raw) = VT_ARRAY | VT_VARIANT;
    return items;
}

velkast::com::Variant clsCodeBox::WhenCodeBoxButtonPressed(const VARIANT&, const VARIANT&, const VARIANT&)
{
    return velkast::com::Variant(L"0");
}

} // namespace cbuilder::codegen

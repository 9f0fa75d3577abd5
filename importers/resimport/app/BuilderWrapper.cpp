/*
 * Passes an event to the builder through a late-bound call and drops the returned value.
 */
#include "BuilderWrapper.h"

#include "MemberCall.h"

void BuilderWrapper::OnEvent(long nEventID, const VARIANT& first, const VARIANT& second, const VARIANT& third)
{
    // The three VARIANTs go by value, as they are.
    static const BYTE parameters[] = {VT_I4, 0x7C, 0x7C, 0x7C, 0};
    VARIANT result;
    VariantInit(&result);
    InvokeHelper(MemberDispID(*this, "OnEvent"), DISPATCH_METHOD, VT_VARIANT, &result, parameters, nEventID, first, second,
                 third);
    CheckLastCall(*this);
    // The result may own a string or an object, which is released here.
    VariantClear(&result);
}

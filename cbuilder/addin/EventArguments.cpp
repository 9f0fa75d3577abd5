// The arguments of an add-in event.
#include "EventArguments.h"

namespace cbuilder::addin {

namespace {

// The variant an argument stands for: a VT_BYREF | VT_VARIANT reference is
// followed, any other reference read through VariantCopyInd.
win::Variant Dereferenced(const VARIANT* argument)
{
    win::Variant value;
    if (!argument)
        return value;
    if (V_VT(argument) == (VT_BYREF | VT_VARIANT))
        argument = V_VARIANTREF(argument);
    VariantCopyInd(value.Receive(), const_cast<VARIANT*>(argument));
    return value;
}

} // namespace

EventArguments::EventArguments(VARIANT* p1, VARIANT* p2, VARIANT* p3)
    : values_{Dereferenced(p1), Dereferenced(p2), Dereferenced(p3)}
{
}

std::string EventArguments::Text(int n) const
{
    return win::AnsiOf(values_[n - 1]);
}

IDispatch* EventArguments::Object(int n) const
{
    return win::ObjectOf(values_[n - 1]).Object();
}

long EventArguments::Integer(int n) const
{
    return win::NumberOf(values_[n - 1]);
}

const VARIANT& EventArguments::Value(int n) const
{
    return values_[n - 1].Get();
}

} // namespace cbuilder::addin

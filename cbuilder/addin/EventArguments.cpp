// The arguments of an add-in event.
#include "EventArguments.h"

namespace cbuilder::addin {

namespace {

// The variant an argument stands for: a VT_BYREF | VT_VARIANT reference is
// followed, any other reference read through VariantCopyInd.
win::Variant Dereferenced(const VARIANT& argument)
{
    const VARIANT* value = &argument;
    if (V_VT(value) == (VT_BYREF | VT_VARIANT))
        value = V_VARIANTREF(value);
    win::Variant copy;
    VariantCopyInd(copy.Receive(), const_cast<VARIANT*>(value));
    return copy;
}

} // namespace

EventArguments::EventArguments(const VARIANT& p1, const VARIANT& p2, const VARIANT& p3)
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

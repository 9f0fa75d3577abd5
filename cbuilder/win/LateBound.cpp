// Late-bound calls of the builder into the IDE's objects.
#include "LateBound.h"

#include "Bstr.h"

#include "RuntimeError.h"

namespace cbuilder::win {

namespace {

// Turns a failed HRESULT into a RuntimeError that carries the same code, and lets success pass.
// The call helpers below run a member through the driver and hand its result here; the conversion
// helpers then read the answer. The text comes from the object's own error description, or else
// names the member, as in "Call of Save failed".
void Check(HRESULT result, const DispatchDriver& object, const wchar_t* name)
{
    if (FAILED(result)) {
        std::string description = velkast::com::AnsiFromWide(object.ErrorDescription());
        if (description.empty())
            description = "Call of " + velkast::com::AnsiFromWide(name) + " failed";
        throw velkast::errors::RuntimeError(static_cast<long>(result), description);
    }
}

} // namespace

Variant CallMember(DispatchDriver& object, const wchar_t* name, std::initializer_list<Variant> arguments)
{
    Variant result;
    Check(object.Call(name, arguments, &result), object, name);
    return result;
}

Variant GetMember(DispatchDriver& object, const wchar_t* name, std::initializer_list<Variant> arguments)
{
    Variant result;
    Check(object.Get(name, result, arguments), object, name);
    return result;
}

void PutMember(DispatchDriver& object, const wchar_t* name, const Variant& value)
{
    Check(object.Put(name, value), object, name);
}

void PutMemberReference(DispatchDriver& object, const wchar_t* name, const Variant& value)
{
    Check(object.PutReference(name, value), object, name);
}

Variant AnsiArgument(const std::string& text)
{
    // The temporary wide string lives until the end of the full expression, so the view stays
    // valid while the Variant is built.
    return Variant(std::wstring_view(velkast::com::WideFromAnsi(text)));
}

std::string AnsiOf(const Variant& value)
{
    std::wstring text;
    // An answer that cannot become text reads as an empty string, not as an error.
    if (FAILED(value.ToText(text)))
        return {};
    return velkast::com::AnsiFromWide(text);
}

long NumberOf(const Variant& value)
{
    long number = 0;
    value.ToLong(number);
    return number;
}

bool BooleanOf(const Variant& value)
{
    // Compares with zero because COM's True is -1, not 1.
    return NumberOf(value) != 0;
}

DispatchDriver ObjectOf(const Variant& value)
{
    // Only a VT_DISPATCH value with a non-null pointer counts as an object; anything else gives an
    // empty driver, which callers detect through Object().
    if (value.Type() != VT_DISPATCH || !V_DISPATCH(&value.Get()))
        return DispatchDriver();
    return DispatchDriver(V_DISPATCH(&value.Get()));
}

} // namespace cbuilder::win

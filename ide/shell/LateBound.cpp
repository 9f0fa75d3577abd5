// Late-bound member calls that raise run-time errors, and reading values.
#include "LateBound.h"

#include "AddInProtocol.h"

#include "Bstr.h"
#include "RuntimeError.h"

namespace velkast::shell {

namespace {

// Calls members of COM objects by name and turns a failing HRESULT into a thrown RuntimeError,
// then reads the variants that come back as C++ values. CallMember and GetMember share one path
// that checks the object, invokes and raises; PutMember goes through the same steps for an
// assignment. The readers first look through a variant reference. Unlike the calls, they do not
// raise when a conversion fails but answer an empty string, 0 or false, and null where no object
// is held.
constexpr long kObjectNotSet = 91;
constexpr long kMemberNotSupported = 438;

[[noreturn]] void Raise(HRESULT hr, const std::wstring& description)
{
    throw errors::RuntimeError(ErrorNumberOf(hr), com::AnsiFromWide(ErrorTextOf(hr, description)));
}

com::Variant Invoke(IDispatch* object, const wchar_t* name, WORD flags, std::initializer_list<com::Variant> arguments)
{
    if (!object)
        throw errors::RuntimeError(kObjectNotSet, "Object variable or With block variable not set");
    com::DispatchDriver driver(object);
    com::Variant result;
    const HRESULT hr = driver.Invoke(name, flags, std::span(arguments.begin(), arguments.size()), &result);
    if (FAILED(hr))
        Raise(hr, driver.ErrorDescription());
    return result;
}

}

// The result refers into value or to the variant value points at, so it must not outlive either.
// One level is followed; a typed reference such as VT_BYREF | VT_DISPATCH comes back unchanged.
const VARIANT& Dereferenced(const com::Variant& value)
{
    const VARIANT& raw = value.Get();
    return V_VT(&raw) == (VT_BYREF | VT_VARIANT) ? *V_VARIANTREF(&raw) : raw;
}

long ErrorNumberOf(HRESULT hr)
{
    return AddInErrorNumber(static_cast<std::uint32_t>(hr));
}

std::wstring ErrorTextOf(HRESULT hr, const std::wstring& description)
{
    if (!description.empty())
        return description;
    // Tested before the system is asked, so that a missing member gets the language's wording and
    // not the system's text.
    if (ErrorNumberOf(hr) == kMemberNotSupported)
        return L"Object doesn't support this property or method";
    // FormatMessageW allocates the buffer and stores its address in text, hence the cast. On
    // failure text stays null, which selects the fallback wording and which LocalFree accepts.
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, static_cast<DWORD>(hr), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = text ? text : L"Automation error";
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r'))
        message.pop_back();
    return message;
}

com::Variant CallMember(IDispatch* object, const wchar_t* name, std::initializer_list<com::Variant> arguments)
{
    return Invoke(object, name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, arguments);
}

com::Variant GetMember(IDispatch* object, const wchar_t* name, std::initializer_list<com::Variant> arguments)
{
    return Invoke(object, name, DISPATCH_PROPERTYGET, arguments);
}

void PutMember(IDispatch* object, const wchar_t* name, const com::Variant& value)
{
    if (!object)
        throw errors::RuntimeError(kObjectNotSet, "Object variable or With block variable not set");
    com::DispatchDriver driver(object);
    const HRESULT hr = driver.Put(name, value);
    if (FAILED(hr))
        Raise(hr, driver.ErrorDescription());
}

IDispatch* ObjectOf(const com::Variant& value)
{
    const VARIANT& raw = Dereferenced(value);
    if (V_VT(&raw) == VT_DISPATCH)
        return V_DISPATCH(&raw);
    // This variant holds the address of an object pointer, so one more step leads to the object
    // itself.
    if (V_VT(&raw) == (VT_BYREF | VT_DISPATCH))
        return *V_DISPATCHREF(&raw);
    return nullptr;
}

com::ComPtr<IDispatch> ObjectRef(const com::Variant& value)
{
    return com::ComPtr<IDispatch>(ObjectOf(value));
}

std::wstring TextOf(const com::Variant& value)
{
    const VARIANT& raw = Dereferenced(value);
    if (V_VT(&raw) == VT_BSTR)
        return com::WideFromBstr(V_BSTR(&raw));
    VARIANT text;
    VariantInit(&text);
    // VARIANT_ALPHABOOL turns a Boolean into a word instead of "-1" or "0". The source is only
    // read, because the result goes to a separate variant.
    if (FAILED(VariantChangeType(&text, const_cast<VARIANT*>(&raw), VARIANT_ALPHABOOL, VT_BSTR)))
        return {};
    std::wstring result = com::WideFromBstr(V_BSTR(&text));
    VariantClear(&text);
    return result;
}

long LongOf(const com::Variant& value)
{
    VARIANT number;
    VariantInit(&number);
    // Text that is no number, or a value outside the range of a long, fails here and reads as 0.
    // The resulting VT_I4 owns no memory, so nothing needs clearing.
    if (FAILED(VariantChangeType(&number, const_cast<VARIANT*>(&Dereferenced(value)), 0, VT_I4)))
        return 0;
    return V_I4(&number);
}

bool FlagOf(const com::Variant& value)
{
    const VARIANT& raw = Dereferenced(value);
    // SysStringLen answers 0 for a null BSTR too, so a null string counts as "".
    if (V_VT(&raw) == VT_EMPTY || (V_VT(&raw) == VT_BSTR && SysStringLen(V_BSTR(&raw)) == 0))
        return false;
    VARIANT flag;
    VariantInit(&flag);
    if (FAILED(VariantChangeType(&flag, const_cast<VARIANT*>(&raw), 0, VT_BOOL)))
        return false;
    return V_BOOL(&flag) != VARIANT_FALSE;
}

}

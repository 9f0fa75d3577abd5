// DispatchDriver: calls an automation object late-bound, by member name,
// through IDispatch::GetIDsOfNames and Invoke, as outside clients (and the
// programs of the system among themselves) do.
#pragma once

#include "ComPtr.h"
#include "Variant.h"

#include <initializer_list>
#include <span>
#include <string>

namespace velkast::com {

// The class a ProgID names, following a version-independent ProgID's CurVer.
HRESULT ClassIdFromProgId(const wchar_t* progId, CLSID& clsid);

class DispatchDriver {
public:
    DispatchDriver() = default;
    explicit DispatchDriver(IDispatch* object) : object_(object) {}

    // Creates an object by ProgID (in-process or local server).
    static HRESULT Create(const wchar_t* progId, DispatchDriver& driver);

    // Arguments are given in the member's declaration order. A member that
    // fails answers its own HRESULT (taken from the exception information
    // that Invoke fills), not DISP_E_EXCEPTION; its description is kept.
    HRESULT Call(const wchar_t* name, std::initializer_list<Variant> arguments = {},
                 Variant* result = nullptr);
    HRESULT Get(const wchar_t* name, Variant& result, std::initializer_list<Variant> arguments = {});
    HRESULT Put(const wchar_t* name, const Variant& value);
    // Sets an object property by reference (Set in Basic).
    HRESULT PutReference(const wchar_t* name, const Variant& object);

    // Any call by name (DISPATCH_METHOD, _PROPERTYGET or _PROPERTYPUT), with
    // its arguments in declaration order.
    HRESULT Invoke(const wchar_t* name, WORD flags, std::span<const Variant> arguments, Variant* result);
    // The same with every argument passed by reference (a VT_BYREF |
    // VT_VARIANT reference to the caller's own variant): whatever the member
    // writes into an argument is read back into it after the call, also from
    // an object in another process.
    HRESULT InvokeByReference(const wchar_t* name, WORD flags, std::span<Variant> arguments, Variant* result);

    HRESULT IdOfName(const wchar_t* name, DISPID& id) const;

    IDispatch* Object() const { return object_.Get(); }
    // Description of the last failure that the object reported.
    const std::wstring& ErrorDescription() const { return errorDescription_; }

private:
    ComPtr<IDispatch> object_;
    std::wstring errorDescription_;
};

} // namespace velkast::com

/*
 * Turns a call by member name into IDispatch::Invoke on the held object. Call, Get and Put only
 * choose the flags and wrap their arguments; Invoke looks up the name, builds the parameters and
 * translates a reported exception into an HRESULT and a kept description. InvokeByReference goes
 * the same way with references to the caller's variants.
 */
#include "DispatchDriver.h"

#include <vector>

namespace velkast::com {

HRESULT ClassIdFromProgId(const wchar_t* progId, CLSID& clsid)
{
    HRESULT hr = CLSIDFromProgID(progId, &clsid);
    if (SUCCEEDED(hr))
        return hr;
    // A version-independent ProgID may name its class only through CurVer,
    // which Windows follows but not every COM run-time does.
    const std::wstring curVerKey = std::wstring(progId) + L"\\CurVer";
    wchar_t current[256] = {};
    DWORD size = sizeof(current);
    // The size is in bytes, 512 for the 256 characters. If there is no CurVer value, the caller
    // gets the error of the first lookup.
    if (RegGetValueW(HKEY_CLASSES_ROOT, curVerKey.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, current, &size) !=
        ERROR_SUCCESS)
        return hr;
    return CLSIDFromProgID(current, &clsid);
}

HRESULT DispatchDriver::Create(const wchar_t* progId, DispatchDriver& driver)
{
    CLSID clsid;
    HRESULT hr = ClassIdFromProgId(progId, clsid);
    if (FAILED(hr))
        return hr;
    ComPtr<IDispatch> object;
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IDispatch, object.ReceiveVoid());
    // The driver takes its own reference before the local pointer releases its one. On failure the
    // caller's driver is left as it was.
    if (SUCCEEDED(hr))
        driver = DispatchDriver(object.Get());
    return hr;
}

HRESULT DispatchDriver::IdOfName(const wchar_t* name, DISPID& id) const
{
    if (!object_)
        return E_POINTER;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    return object_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
}

HRESULT DispatchDriver::Call(const wchar_t* name, std::initializer_list<Variant> arguments,
                             Variant* result)
{
    return Invoke(name, DISPATCH_METHOD, std::span(arguments.begin(), arguments.size()), result);
}

HRESULT DispatchDriver::Get(const wchar_t* name, Variant& result, std::initializer_list<Variant> arguments)
{
    return Invoke(name, DISPATCH_PROPERTYGET, std::span(arguments.begin(), arguments.size()), &result);
}

HRESULT DispatchDriver::Put(const wchar_t* name, const Variant& value)
{
    return Invoke(name, DISPATCH_PROPERTYPUT, std::span(&value, 1), nullptr);
}

HRESULT DispatchDriver::Invoke(const wchar_t* name, WORD flags, std::span<const Variant> arguments,
                               Variant* result)
{
    // Cleared before the name lookup, so an unknown name does not leave the description of an
    // earlier failure behind.
    errorDescription_.clear();
    DISPID id = 0;
    HRESULT hr = IdOfName(name, id);
    if (FAILED(hr))
        return hr;

    // DISPPARAMS lists the arguments last first. Invoke does not free [in]
    // arguments, so shallow copies of the caller's variants serve.
    std::vector<VARIANT> reversed;
    // Add(2, 3) is sent as the array 3, 2.
    for (auto argument = arguments.rbegin(); argument != arguments.rend(); ++argument)
        reversed.push_back(argument->Get());
    DISPID namedPut = DISPID_PROPERTYPUT;
    DISPPARAMS parameters = {reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    // A property put must name its value argument DISPID_PROPERTYPUT, or the object does not
    // recognise it as the new value. namedPut lives until Invoke returns because the parameters
    // only point to it.
    if (flags == DISPATCH_PROPERTYPUT || flags == DISPATCH_PROPERTYPUTREF) {
        parameters.rgdispidNamedArgs = &namedPut;
        parameters.cNamedArgs = 1;
    }

    EXCEPINFO exception = {};
    UINT argumentError = 0;
    // Takes the result when the caller wants none, so that it is still freed.
    Variant discarded;
    hr = object_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                         result ? result->Receive() : discarded.Receive(), &exception, &argumentError);
    if (hr == DISP_E_EXCEPTION) {
        // An object may postpone filling in the exception details; they must be fetched before the
        // description and code are read.
        if (exception.pfnDeferredFillIn)
            exception.pfnDeferredFillIn(&exception);
        if (exception.bstrDescription)
            errorDescription_.assign(exception.bstrDescription, SysStringLen(exception.bstrDescription));
        // An exception may carry only a wCode and leave scode 0, which would read as success;
        // E_FAIL stands in for it.
        hr = exception.scode ? exception.scode : E_FAIL;
    }
    // The caller of Invoke owns these three strings. Those not filled in are null from the
    // initialisation, which SysFreeString ignores.
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    return hr;
}

HRESULT DispatchDriver::InvokeByReference(const wchar_t* name, WORD flags, std::span<Variant> arguments,
                                          Variant* result)
{
    // Only the references are copied in reverse order by Invoke; each still points to the caller's
    // variant, so what the member writes lands in the right argument. The caller's span must
    // therefore stay alive during the call.
    std::vector<Variant> references;
    references.reserve(arguments.size());
    for (Variant& argument : arguments)
        references.push_back(Variant::ReferenceTo(argument));
    return Invoke(name, flags, references, result);
}

} // namespace velkast::com

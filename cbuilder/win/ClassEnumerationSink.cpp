// EnumClass by name.
#include "ClassEnumerationSink.h"

#include "Bstr.h"

#include <string>

namespace cbuilder::win {

namespace {

// Answers late-bound calls for a single method, EnumClass, and forwards them to a C++ visitor. A
// caller first turns the name into this id through GetIDsOfNames, then passes the id to Invoke,
// which checks the call, converts its three arguments and runs the visitor. Failures leave as
// HRESULTs, never as C++ exceptions.
constexpr DISPID dispidEnumClass = 1;

// Automation passes the arguments last first.
HRESULT ArgumentAs(const DISPPARAMS& parameters, UINT position, VARTYPE type, VARIANT& converted)
{
    // VariantChangeType clears its destination first, so an uninitialised VARIANT could make it
    // free a garbage pointer.
    VariantInit(&converted);
    return VariantChangeType(&converted, &parameters.rgvarg[parameters.cArgs - 1 - position], 0, type);
}

} // namespace

// The sink keeps a reference to the visitor, not a copy, so the visitor must outlive every call
// made through the sink.
velkast::com::ComPtr<ClassEnumerationSink> ClassEnumerationSink::Create(const ProjectFiles::ClassVisitor& visit)
{
    return velkast::com::ComPtr<ClassEnumerationSink>(new ClassEnumerationSink(visit));
}

STDMETHODIMP ClassEnumerationSink::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    if (!names || !ids || count == 0)
        return E_POINTER;
    // The name matches in any letter case. A request that also asks for parameter names (count
    // above 1) is refused as a whole.
    const bool known = names[0] && _wcsicmp(names[0], L"EnumClass") == 0 && count == 1;
    ids[0] = known ? dispidEnumClass : DISPID_UNKNOWN;
    return known ? S_OK : DISP_E_UNKNOWNNAME;
}

STDMETHODIMP ClassEnumerationSink::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters,
                                          VARIANT* result, EXCEPINFO*, UINT* argumentError)
{
    if (id != dispidEnumClass)
        return DISP_E_MEMBERNOTFOUND;
    if (!(flags & DISPATCH_METHOD) || !parameters)
        return DISP_E_MEMBERNOTFOUND;
    if (parameters->cArgs != 3)
        return DISP_E_BADPARAMCOUNT;
    VARIANT name, userData, userId;
    const VARTYPE types[] = {VT_BSTR, VT_BSTR, VT_I4};
    VARIANT* converted[] = {&name, &userData, &userId};
    for (UINT position = 0; position < 3; ++position) {
        const HRESULT hr = ArgumentAs(*parameters, position, types[position], *converted[position]);
        if (FAILED(hr)) {
            // Only the arguments converted before the failing one may own a BSTR, so just those
            // are cleared.
            for (UINT done = 0; done < position; ++done)
                VariantClear(converted[done]);
            // The error index counts in rgvarg order: a bad class name, position 0 of 3, is
            // reported as 2.
            if (argumentError)
                *argumentError = parameters->cArgs - 1 - position;
            return DISP_E_TYPEMISMATCH;
        }
    }
    // The texts are copied before VariantClear frees their BSTRs; userId is a plain number and
    // needs no clearing.
    const std::string className = velkast::com::AnsiFromBstr(V_BSTR(&name));
    const std::string data = velkast::com::AnsiFromBstr(V_BSTR(&userData));
    VariantClear(&name);
    VariantClear(&userData);
    // A failing visitor ends the walk as an error of this call.
    try {
        visit_(className, data, V_I4(&userId));
    } catch (...) {
        return E_FAIL;
    }
    if (result) {
        VariantInit(result);
        V_VT(result) = VT_BOOL;
        V_BOOL(result) = VARIANT_TRUE;
    }
    return S_OK;
}

} // namespace cbuilder::win

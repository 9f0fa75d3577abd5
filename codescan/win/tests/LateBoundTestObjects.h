// Late-bound test helpers shared by the model's and the control's tests:
// reading what a member answered, and a sink as an add-in writes one.
#pragma once

#include "DispatchDriver.h"
#include "Variant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace codescan::win::testing {

inline std::wstring TextOf(const velkast::com::Variant& value)
{
    std::wstring text;
    EXPECT_EQ(value.ToText(text), S_OK);
    return text;
}

inline long NumberOf(const velkast::com::Variant& value)
{
    long number = 0;
    EXPECT_EQ(value.ToLong(number), S_OK);
    return number;
}

// The object a member answered; an empty driver for Nothing.
inline velkast::com::DispatchDriver ObjectOf(const velkast::com::Variant& value)
{
    if (value.Type() != VT_DISPATCH)
        return velkast::com::DispatchDriver();
    return velkast::com::DispatchDriver(V_DISPATCH(&value.Get()));
}

// A sink as an add-in writes one: EnumClass(szClassName, UserData, UserId),
// recording each call; it raises an error on call number `failOnCall`.
class RecordingSink : public IDispatch {
public:
    struct Call {
        std::wstring className;
        std::wstring userData;
        long userId;
    };

    std::vector<Call> calls;
    size_t failOnCall = 0;
    static constexpr HRESULT SinkFailure = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x0321);

    STDMETHODIMP QueryInterface(REFIID riid, void** object) override
    {
        if (riid != IID_IUnknown && riid != IID_IDispatch) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        if (count != 1 || _wcsicmp(names[0], L"EnumClass") != 0)
            return DISP_E_UNKNOWNNAME;
        ids[0] = 7;
        return S_OK;
    }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO* exception,
                        UINT*) override
    {
        if (id != 7 || parameters->cArgs != 3)
            return DISP_E_BADPARAMCOUNT;
        // Arguments arrive last first, each by value.
        const VARIANT* arguments = parameters->rgvarg;
        if (V_VT(&arguments[2]) != VT_BSTR || V_VT(&arguments[1]) != VT_BSTR || V_VT(&arguments[0]) != VT_I4)
            return DISP_E_TYPEMISMATCH;
        calls.push_back({V_BSTR(&arguments[2]), V_BSTR(&arguments[1]), V_I4(&arguments[0])});
        if (calls.size() != failOnCall)
            return S_OK;
        *exception = {};
        exception->bstrDescription = SysAllocString(L"the sink gives up");
        exception->scode = SinkFailure;
        return DISP_E_EXCEPTION;
    }
};

} // namespace codescan::win::testing

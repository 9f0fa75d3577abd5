// The control created by ProgID and never placed in a window: it loads,
// parses and answers, and its model enumerates classes to a caller's sink.
#include "TreeViewFixture.h"

#include "Bstr.h"

namespace codescan::control::testing {
namespace {

using velkast::com::ComPtr;
using velkast::com::DispatchDriver;
using velkast::com::Variant;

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
        ids[0] = 3;
        return S_OK;
    }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO* exception,
                        UINT*) override
    {
        if (id != 3 || parameters->cArgs != 3)
            return DISP_E_BADPARAMCOUNT;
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

using UncontainedTest = TreeViewTest;

TEST_F(UncontainedTest, ACreatedControlLoadsAndAnswersWithoutAWindow)
{
    CLSID clsid = {};
    ASSERT_EQ(velkast::com::ClassIdFromProgId(controlProgId, clsid), S_OK);
    ComPtr<IDispatch> object;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, object.ReceiveVoid()), S_OK);
    control_ = DispatchDriver(object.Get());
    LoadSample();
    EXPECT_EQ(NumberOf(Get(L"hwnd")), 0);
    EXPECT_EQ(TextOf(Call(L"GetProjectName")), L"Sample");
    DispatchDriver files = Files();
    Variant value;
    ASSERT_EQ(files.Get(L"Count", value), S_OK);
    EXPECT_EQ(NumberOf(value), 3);
    ASSERT_EQ(files.Call(L"FindClass", {Variant(L"CPoint"), Variant(short{1})}, &value), S_OK);
    DispatchDriver point = ObjectOf(value);
    ASSERT_TRUE(point.Object());
    ASSERT_EQ(point.Call(L"IsFunctionDefined", {Variant(L"Distance")}, &value), S_OK);
    EXPECT_GT(NumberOf(value), 0);
    EXPECT_EQ(NumberOf(Call(L"WhatIsSelected")), -1);
    control_ = DispatchDriver();
}

TEST_F(UncontainedTest, EnumAllClassesCallsTheSinkAndItsErrorStopsTheWalk)
{
    ActivateControl();
    LoadSample();
    DispatchDriver files = Files();
    Variant value;
    ASSERT_EQ(files.Call(L"FindClass", {Variant(L"CShape"), Variant(short{2})}, &value), S_OK);
    ASSERT_EQ(ObjectOf(value).Put(L"UserData", Variant(L"shape data")), S_OK);
    ASSERT_EQ(ObjectOf(value).Put(L"UserId", Variant(17)), S_OK);

    RecordingSink sink;
    ASSERT_EQ(files.Call(L"EnumAllClasses", {Variant(static_cast<IDispatch*>(&sink)), Variant(short{2})}), S_OK);
    ASSERT_EQ(sink.calls.size(), 2u);
    EXPECT_EQ(sink.calls[0].className, L"CPoint");
    EXPECT_EQ(sink.calls[1].className, L"CShape");
    EXPECT_EQ(sink.calls[1].userData, L"shape data");
    EXPECT_EQ(sink.calls[1].userId, 17);

    RecordingSink failing;
    failing.failOnCall = 2;
    EXPECT_EQ(files.Call(L"EnumAllClasses", {Variant(static_cast<IDispatch*>(&failing)), Variant(short{1})}),
              RecordingSink::SinkFailure);
    EXPECT_EQ(files.ErrorDescription(), L"the sink gives up");
    EXPECT_EQ(failing.calls.size(), 2u);
}

} // namespace
} // namespace codescan::control::testing

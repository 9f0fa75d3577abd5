// Handlers get their own declared parameters, converted from the event's
// VARIANTs: by-reference ones written back, missing ones zero, extra ones
// dropped, one that cannot be converted keeping the handler from running.
// One event map serves every window of a form class.
#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace classlib_gui_test {
namespace {

// The label's events are fired by hand through its sink. Each handler adds a line to calls, so a
// test sees both that it ran and what it was given.
class CArgumentsForm : public VelkWindow {
public:
    VelkLabel ctl;
    std::vector<std::string> calls;

    BOOL PreCreateWindow(LPCREATESTRUCT lpStruct) override
    {
        AddControl(ctl, _T("Label"), _T("ctl"));
        // Each entry ties an event number to a handler, and Fire uses the same numbers. The map
        // also names a control the form does not add, and creating the form must succeed all the
        // same.
        BEGIN_AX_EVENTS(CArgumentsForm)
        BEGIN_CONTROL_EVENTS(_T("ctl"))
            ON_AX_EVENT(CArgumentsForm, When_Values, 1 /*Values*/, 0)
            ON_AX_EVENT(CArgumentsForm, When_References, 2 /*References*/, 0)
            ON_AX_EVENT(CArgumentsForm, When_Two, 3 /*Two*/, 0)
            ON_AX_EVENT(CArgumentsForm, When_Objects, 4 /*Objects*/, 0)
            ON_AX_EVENT(CArgumentsForm, When_Texts, 5 /*Texts*/, 0)
        BEGIN_CONTROL_EVENTS(_T("nobody"))
            ON_AX_EVENT(CArgumentsForm, When_Two, 3 /*Two*/, 0)
        END_AX_EVENTS(CArgumentsForm)
        return VelkWindow::PreCreateStruct(lpStruct);
    }

    // The char goes through std::to_string as a number, so 65 is recorded as "65" and not as a
    // letter. The currency is recorded as its raw 64-bit integer.
    void __cdecl When_Values(short a, long b, float c, double d, BOOL e, char f, CY g)
    {
        calls.push_back("Values " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " +
                        std::to_string(d) + " " + std::to_string(e) + " " + std::to_string(f) + " " +
                        std::to_string(g.int64));
    }
    void __cdecl When_References(short* Button, short* Shift, float* x, BOOL* flag)
    {
        // The incoming values are recorded before they are overwritten, so the test can check the
        // way in and the way back separately.
        calls.push_back("References " + std::to_string(*Button) + " " + std::to_string(*Shift) + " " +
                        std::to_string(*x) + " " + std::to_string(*flag));
        *Button = 11;
        *Shift = -12;
        *x = 2.5f;
        *flag = FALSE;
    }
    // The line ends in "on 1" if the handler runs on the form whose address was stored in
    // expectedWindow, and in "on 0" otherwise. That field must be set before an event is fired.
    void __cdecl When_Two(long first, long second)
    {
        calls.push_back("Two " + std::to_string(first) + " " + std::to_string(second) + " on " +
                        std::to_string(reinterpret_cast<uintptr_t>(this) == expectedWindow));
    }
    void __cdecl When_Objects(LPDISPATCH object, VARIANT value, VARIANT* reference)
    {
        // The types are recorded as VARTYPE numbers: VT_I2 shows as 2 and VT_I4 as 3.
        calls.push_back(std::string("Objects ") + (object ? "object" : "none") + " " + std::to_string(value.vt) +
                        " " + std::to_string(reference->vt));
        reference->lVal = 99;
    }
    void __cdecl When_Texts(BSTR wide, LPCSTR narrow)
    {
        calls.push_back("Texts " + std::string(narrow) + " " + std::to_string(SysStringLen(wide)));
    }

    // Takes the arguments in the order the handler declares them and returns the sink's result.
    // The VARIANTs are copied as plain structures, so strings and objects in them still belong to
    // the caller, who clears them once.
    HRESULT Fire(DISPID id, std::vector<VARIANT> arguments)
    {
        // DISPPARAMS holds them from the last to the first.
        std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
        DISPPARAMS params = {reversed.empty() ? nullptr : reversed.data(), nullptr,
                             static_cast<UINT>(reversed.size()), 0};
        return ctl.GetEventSink().Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
    }

    uintptr_t expectedWindow = 0;
};

// Writes all eight bytes of the value. Narrower members of the union overlap the low bytes, so
// Of(VT_I2, -3) reads back as -3 through iVal. Nothing is allocated, so the result needs no
// VariantClear.
VARIANT Of(VARTYPE vt, LONGLONG bits)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = vt;
    v.llVal = bits;
    return v;
}

// The VARIANT points at the caller's own variable, which must outlive the call and have exactly
// the type that vt names.
VARIANT Ref(VARTYPE vt, void* pointer)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = vt | VT_BYREF;
    v.byref = pointer;
    return v;
}

// Separate from Of, whose integer parameter would cut 1.5 down to 1.
VARIANT Real(double value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_R8;
    v.dblVal = value;
    return v;
}

class EventArguments : public testing::Test {
protected:
    // If the form cannot be created, the assertion keeps the test body from running, though
    // TearDown still does.
    void SetUp() override
    {
        ASSERT_TRUE(form.CreateFromForm(nullptr, "FRMCR"));
        form.expectedWindow = reinterpret_cast<uintptr_t>(&form);
    }
    void TearDown() override { DestroyWindow(form.m_hWnd); }
    CArgumentsForm form;
};

TEST_F(EventArguments, ValuesAreConvertedToTheDeclaredTypes)
{
    // Currency is scaled by 10,000, so this is 1.2345; the handler sees the stored integer 12345.
    VARIANT currency = Of(VT_CY, 12345);
    // Several types differ from the declared ones: the second VT_I2 widens to a long, the VT_I4 7
    // becomes the float 7.000000, and VARIANT_TRUE, which is -1, arrives as the BOOL 1.
    EXPECT_EQ(form.Fire(1, {Of(VT_I2, -3), Of(VT_I2, -4), Of(VT_I4, 7), Real(1.5), Of(VT_BOOL, VARIANT_TRUE),
                            Of(VT_UI1, 65), currency}),
              S_OK);
    EXPECT_EQ(form.calls, (std::vector<std::string>{"Values -3 -4 7.000000 1.500000 1 65 12345"}));
}

TEST_F(EventArguments, ReferencesAreWrittenBackInTheirOwnTypes)
{
    short button = 1;
    long shift = 2; // declared short*: converted there and back
    float x = 0.5f;
    // A VARIANT_BOOL has 16 bits and a BOOL 32, so the handler cannot be given this address
    // directly. It sees 1, and its FALSE comes back as VARIANT_FALSE.
    VARIANT_BOOL flag = VARIANT_TRUE;
    ASSERT_EQ(form.Fire(2, {Ref(VT_I2, &button), Ref(VT_I4, &shift), Ref(VT_R4, &x), Ref(VT_BOOL, &flag)}), S_OK);
    EXPECT_EQ(form.calls, (std::vector<std::string>{"References 1 2 0.500000 1"}));
    EXPECT_EQ(button, 11);
    EXPECT_EQ(shift, -12);
    EXPECT_EQ(x, 2.5f);
    EXPECT_EQ(flag, VARIANT_FALSE);
}

TEST_F(EventArguments, MissingArgumentsAreZeroAndExtraOnesDropped)
{
    EXPECT_EQ(form.Fire(3, {Of(VT_I4, 5)}), S_OK);
    EXPECT_EQ(form.Fire(3, {Of(VT_I4, 5), Of(VT_I4, 6), Of(VT_I4, 7)}), S_OK);
    EXPECT_EQ(form.Fire(3, {}), S_OK);
    EXPECT_EQ(form.calls, (std::vector<std::string>{"Two 5 0 on 1", "Two 5 6 on 1", "Two 0 0 on 1"}));
}

TEST_F(EventArguments, AnArgumentThatCannotBeConvertedSkipsTheHandler)
{
    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(L"not a number");
    // The first argument converts and the second does not. The handler must not run at all, not
    // even with a zero in place of the text.
    EXPECT_EQ(form.Fire(3, {Of(VT_I4, 1), text}), DISP_E_TYPEMISMATCH);
    VariantClear(&text);
    EXPECT_TRUE(form.calls.empty());
    // An event the map does not name is no error.
    EXPECT_EQ(form.Fire(77, {}), S_OK);
}

TEST_F(EventArguments, ObjectsVariantsAndTexts)
{
    IDispatch* object = nullptr;
    FONTDESC desc = {sizeof(FONTDESC), const_cast<LPOLESTR>(L"Tahoma"), {{90000, 0}}, 400, 0, FALSE, FALSE, FALSE};
    ASSERT_EQ(OleCreateFontIndirect(&desc, IID_IDispatch, reinterpret_cast<void**>(&object)), S_OK);
    // Release returns the count that remains, so an AddRef and Release pair reads the reference
    // count without changing it.
    object->AddRef();
    const ULONG before = object->Release();
    VARIANT dispatch = Of(VT_DISPATCH, 0);
    dispatch.pdispVal = object;
    VARIANT inner = Of(VT_I4, 1);
    // The VT_I2 is declared as a VARIANT, so it arrives unconverted with its own type. The last
    // argument refers to inner itself, which is how the handler's 99 gets there.
    ASSERT_EQ(form.Fire(4, {dispatch, Of(VT_I2, 3), Ref(VT_VARIANT, &inner)}), S_OK);
    EXPECT_EQ(inner.lVal, 99);
    object->AddRef();
    // The same count as before the event means the call neither kept nor dropped a reference to
    // the object.
    EXPECT_EQ(object->Release(), before);
    object->Release();

    VARIANT wide;
    VariantInit(&wide);
    wide.vt = VT_BSTR;
    wide.bstrVal = SysAllocString(L"four");
    // Both arguments share one BSTR: the first handler parameter takes it as it is, the second as
    // narrow text. It is freed once, by the VariantClear that follows.
    ASSERT_EQ(form.Fire(5, {wide, wide}), S_OK);
    VariantClear(&wide);
    EXPECT_EQ(form.calls, (std::vector<std::string>{"Objects object 2 3", "Texts four 4"}));
}

TEST_F(EventArguments, WindowsOfOneClassShareItsMap)
{
    CArgumentsForm second;
    ASSERT_TRUE(second.CreateFromForm(nullptr, "FRMCR"));
    second.expectedWindow = reinterpret_cast<uintptr_t>(&second);
    // Both forms point at the same map, so it cannot say which form to call. The event fired next
    // must reach second and leave form untouched.
    EXPECT_EQ(form.m_pEventMap, second.m_pEventMap);
    ASSERT_EQ(second.Fire(3, {Of(VT_I4, 2), Of(VT_I4, 3)}), S_OK);
    EXPECT_TRUE(form.calls.empty());
    EXPECT_EQ(second.calls, (std::vector<std::string>{"Two 2 3 on 1"}));
    DestroyWindow(second.m_hWnd);
}

} // namespace
} // namespace classlib_gui_test

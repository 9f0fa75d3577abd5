// VelkDispatchDriver under Wine against an object that records what it
// receives: every parameter-type code, by-reference values coming back, the
// result types and their coercion, exceptions and plain failures.
#include <velkast.h>

#include "BstrFreeWatch.h"
#include "CaughtException.h"
#include "ComApartment.h"
#include "RecordingDispatch.h"
#include "SampleItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace classlib_test {
namespace {

const DISPID Member = 9;

// The members are built in this order and destroyed in reverse: the driver lets go of the recorder
// while the recorder still exists, and both are gone before the apartment closes COM.
class DispatchDriverTest : public ::testing::Test {
protected:
    velkast::testing::ComApartment apartment;
    RecordingDispatch recorder;
    VelkDispatchDriver driver{&recorder};

    const RecordedCall& LastCall()
    {
        EXPECT_FALSE(recorder.Calls().empty());
        return recorder.Calls().back();
    }
};

// The text is copied into a new BSTR that the returned VARIANT owns, so the caller has to release
// it with VariantClear.
VARIANT TextVariant(const wchar_t* text)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(text);
    return value;
}

TEST_F(DispatchDriverTest, PassesEveryParameterTypeCode)
{
    CY money;
    // A CY counts ten-thousandths, so 12345 arrives as the text 1.2345 below.
    money.int64 = 12345;
    RecordingDispatch other;
    VARIANT byValue = TextVariant(L"copied");
    VARIANT asItIs;
    VariantInit(&asItIs);
    asItIs.vt = VT_I2;
    asItIs.iVal = 6;
    // One code stands for each argument in the same order, and the 0 ends the list. The last three
    // before it take byValue, asItIs and the plain C string.
    static const BYTE codes[] = {VT_I2, VT_I4, VT_R4, VT_R8, VT_DATE, VT_CY, VT_BSTR, VT_DISPATCH, VT_ERROR,
                                 VT_BOOL, VT_UNKNOWN, VT_UI1, VT_VARIANT, 0x7C, 0x7F, 0};
    // The arguments go through a variable argument list, so their C++ types must match what the
    // codes read: 70000L is a long for VT_I4, and 1.5f is promoted to double. The BSTR is handed
    // over, and the test does not free it.
    driver.InvokeHelper(Member, DISPATCH_METHOD, VT_EMPTY, NULL, codes, 5, 70000L, 1.5f, 2.25, 3.0, &money,
                        SysAllocString(L"bstr"), static_cast<IDispatch*>(&other), static_cast<long>(DISP_E_TYPEMISMATCH), 7,
                        other.Unknown(), 300, byValue, asItIs, "ansi");
    ASSERT_EQ(driver.GetStatus(), S_OK);

    const RecordedCall& call = LastCall();
    EXPECT_EQ(call.dispID, Member);
    EXPECT_FALSE(call.wantedResult);
    // Three codes arrive as another type: VT_R4 as VT_R8, VT_VARIANT as a reference to a VARIANT,
    // and 0x7F as a BSTR converted from the char string. The 0x7C argument shows the VARIANT's own
    // type, VT_I2.
    const std::vector<VARTYPE> types = {VT_I2, VT_I4, VT_R8, VT_R8, VT_DATE, VT_CY, VT_BSTR, VT_DISPATCH,
                                        VT_ERROR, VT_BOOL, VT_UNKNOWN, VT_UI1, VT_BYREF | VT_VARIANT, VT_I2,
                                        VT_BSTR};
    EXPECT_EQ(call.types, types);
    ASSERT_EQ(call.texts.size(), types.size());
    EXPECT_EQ(call.texts[0], L"5");
    EXPECT_EQ(call.texts[1], L"70000");
    EXPECT_EQ(call.texts[2], L"1.5");
    EXPECT_EQ(call.texts[3], L"2.25");
    EXPECT_EQ(call.texts[5], L"1.2345");
    EXPECT_EQ(call.texts[6], L"bstr");
    // The 7 passed as a Boolean counts as true, like any value but 0.
    EXPECT_EQ(call.texts[9], L"True");
    // Only the low byte of 300 is passed on: 300 - 256 = 44.
    EXPECT_EQ(call.texts[11], L"44");
    EXPECT_EQ(call.texts[12], L"copied");
    EXPECT_EQ(call.texts[13], L"6");
    EXPECT_EQ(call.texts[14], L"ansi");
    // The caller keeps what it passed by value.
    EXPECT_STREQ(byValue.bstrVal, L"copied");
    VariantClear(&byValue);
}

TEST_F(DispatchDriverTest, ACountedStringPassesTheArrayElementsByReference)
{
    VARIANT elements[3];
    for (int i = 0; i < 3; ++i) {
        VariantInit(&elements[i]);
        elements[i].vt = VT_I4;
        elements[i].lVal = 10 + i;
    }
    // The argument array runs last first: index 0 is the 8, index 1 is elements[2] and index 3 is
    // elements[0].
    recorder.onInvoke = [](DISPPARAMS& parameters) {
        // The first element is the last argument but one.
        V_VARIANTREF(&parameters.rgvarg[1])->lVal = 99;
    };
    // The pair of '~' and 0x7D covers two arguments, the count 3 and the array, and VT_I2 takes
    // the 8. The object therefore receives four arguments from three passed ones.
    static const BYTE codes[] = {'~', 0x7D, VT_I2, 0};
    driver.InvokeHelper(Member, DISPATCH_METHOD, VT_EMPTY, NULL, codes, 3, elements, 8);
    const RecordedCall& call = LastCall();
    const std::vector<VARTYPE> types = {VT_BYREF | VT_VARIANT, VT_BYREF | VT_VARIANT, VT_BYREF | VT_VARIANT, VT_I2};
    EXPECT_EQ(call.types, types);
    // The texts stand in call order and show the values before onInvoke ran, so the third is still
    // 12 although elements[2] ends up as 99.
    EXPECT_EQ(call.texts, (std::vector<std::wstring>{L"10", L"11", L"12", L"8"}));
    EXPECT_EQ(elements[2].lVal, 99);
}

TEST_F(DispatchDriverTest, ByReferenceValuesComeBack)
{
    recorder.onInvoke = [](DISPPARAMS& parameters) {
        // Last first: the VARIANT, the BSTR, the Boolean, the long.
        VariantClear(V_VARIANTREF(&parameters.rgvarg[0]));
        V_VARIANTREF(&parameters.rgvarg[0])->vt = VT_I4;
        V_VARIANTREF(&parameters.rgvarg[0])->lVal = 5;
        // With a BSTR passed by reference the called object frees the old string and puts a new
        // one in its place, which then belongs to the caller.
        SysFreeString(*V_BSTRREF(&parameters.rgvarg[1]));
        *V_BSTRREF(&parameters.rgvarg[1]) = SysAllocString(L"back");
        *V_BOOLREF(&parameters.rgvarg[2]) = *V_BOOLREF(&parameters.rgvarg[2]) ? VARIANT_FALSE : VARIANT_TRUE;
        *V_I4REF(&parameters.rgvarg[3]) = 42;
    };
    long number = 1;
    BOOL flag = TRUE;
    BSTR text = SysAllocString(L"out");
    VARIANT any;
    VariantInit(&any);
    // VTS_BYREF added to a type code makes the driver read a pointer from the argument list
    // instead of a value.
    static const BYTE codes[] = {VT_I4 | VTS_BYREF, VT_BOOL | VTS_BYREF, VT_BSTR | VTS_BYREF, VT_VARIANT | VTS_BYREF, 0};
    driver.InvokeHelper(Member, DISPATCH_METHOD, VT_EMPTY, NULL, codes, &number, &flag, &text, &any);

    const RecordedCall& call = LastCall();
    const std::vector<VARTYPE> types = {VT_BYREF | VT_I4, VT_BYREF | VT_BOOL, VT_BYREF | VT_BSTR, VT_BYREF | VT_VARIANT};
    EXPECT_EQ(call.types, types);
    // A TRUE BOOL arrives as VARIANT_TRUE and comes back as 1 or 0.
    EXPECT_EQ(call.texts[1], L"True");
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(number, 42);
    EXPECT_STREQ(text, L"back");
    EXPECT_EQ(any.vt, VT_I4);
    EXPECT_EQ(any.lVal, 5);
    SysFreeString(text);

    flag = FALSE;
    driver.InvokeHelper(Member, DISPATCH_METHOD, VT_EMPTY, NULL, codes, &number, &flag, &text, &any);
    EXPECT_EQ(LastCall().texts[1], L"False");
    // The object wrote VARIANT_TRUE, which is -1, yet the BOOL holds 1: the value is converted on
    // the way back and not just copied.
    EXPECT_EQ(flag, 1);
    SysFreeString(text);
}

// IDispatch wants the new value of a property put as a named argument with DISPID_PROPERTYPUT. The
// single free counted by the watch is the driver's, as the test does not release the string
// itself.
TEST_F(DispatchDriverTest, APropertyPutNamesItsArgumentAndFreesTheString)
{
    BSTR value = SysAllocString(L"put");
    // The watch has to be in place before the call, since the string is gone when InvokeHelper
    // returns.
    BstrFreeWatch watch(value);
    static const BYTE codes[] = {VT_BSTR, 0};
    driver.InvokeHelper(Member, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, codes, value);
    EXPECT_EQ(LastCall().namedArguments, std::vector<DISPID>{DISPID_PROPERTYPUT});
    EXPECT_EQ(LastCall().texts, std::vector<std::wstring>{L"put"});
    EXPECT_EQ(watch.Frees(), 1);
}

TEST_F(DispatchDriverTest, StoresResultsByType)
{
    VARIANT answer;
    VariantInit(&answer);
    answer.vt = VT_BOOL;
    answer.boolVal = VARIANT_TRUE;
    recorder.AnswerWith(answer);
    // Neither 0 nor 1, so the check shows that the driver wrote the flag, turning VARIANT_TRUE
    // into 1.
    BOOL flag = 5;
    driver.GetProperty(Member, VT_BOOL, &flag);
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(LastCall().wantedResult);
    EXPECT_EQ(LastCall().flags, DISPATCH_PROPERTYGET);

    // The object now answers with a 16-bit 300, and each GetProperty call below asks for it in
    // another type.
    answer.vt = VT_I2;
    answer.iVal = 300;
    recorder.AnswerWith(answer);
    long number = 0;
    driver.GetProperty(Member, VT_I4, &number);
    EXPECT_EQ(number, 300);
    BYTE small = 0;
    // 300 does not fit into a byte, but the status stays S_OK: it tells how the call went, not
    // whether the result could be converted.
    driver.GetProperty(Member, VT_UI1, &small);
    EXPECT_EQ(driver.GetStatus(), S_OK);
    double real = 0;
    driver.GetProperty(Member, VT_R8, &real);
    EXPECT_EQ(real, 300.0);
    float single = 0;
    driver.GetProperty(Member, VT_R4, &single);
    EXPECT_EQ(single, 300.0f);
    short word = 0;
    driver.GetProperty(Member, VT_I2, &word);
    EXPECT_EQ(word, 300);

    VARIANT text = TextVariant(L"42");
    recorder.AnswerWith(text);
    VelkString ansi;
    // As a result type 0x7F stores into a VelkString, converting the wide text to char.
    driver.GetProperty(Member, 0x7F, &ansi);
    EXPECT_STREQ(static_cast<const char*>(ansi), "42");
    BSTR wide = nullptr;
    driver.GetProperty(Member, VT_BSTR, &wide);
    EXPECT_STREQ(wide, L"42");
    // A BSTR result belongs to the caller, as does the VARIANT fetched below.
    SysFreeString(wide);
    driver.GetProperty(Member, VT_I4, &number);
    EXPECT_EQ(number, 42);
    VARIANT whole;
    VariantInit(&whole);
    driver.GetProperty(Member, VT_VARIANT, &whole);
    EXPECT_EQ(whole.vt, VT_BSTR);
    VariantClear(&whole);
    VariantClear(&text);

    // A value that cannot become the type stores the empty value.
    text = TextVariant(L"not a number");
    recorder.AnswerWith(text);
    // Starts at a value other than 0, so the check below proves that the failed conversion wrote
    // the 0.
    number = 7;
    driver.GetProperty(Member, VT_I4, &number);
    EXPECT_EQ(number, 0);
    VariantClear(&text);
}

TEST_F(DispatchDriverTest, EventsWantNoResult)
{
    static const BYTE codes[] = {VT_I4, 0};
    // VT_VOID differs from VT_EMPTY in that the object is still offered a place for a result,
    // although the caller passes none to store it in.
    driver.InvokeHelper(Member, DISPATCH_METHOD, VT_VOID, NULL, codes, 3L);
    EXPECT_EQ(driver.GetStatus(), S_OK);
    EXPECT_TRUE(LastCall().wantedResult);
    // A result type with a null target drops the result, and a null code list means no arguments.
    driver.InvokeHelper(Member, DISPATCH_METHOD, VT_I4, NULL, NULL);
    EXPECT_EQ(driver.GetStatus(), S_OK);
}

TEST_F(DispatchDriverTest, AServerExceptionIsThrownWithItsDetails)
{
    recorder.RaiseException(E_INVALIDARG, L"bad argument", L"Recorder");
    BSTR argument = SysAllocString(L"freed");
    BstrFreeWatch watch(argument);
    long number = 9;
    static const BYTE codes[] = {VT_BSTR, 0};
    // The exception leaves InvokeHelper before a result is stored, but the argument string must
    // still be freed exactly once, which the watch checks at the end.
    const auto caught =
        CaughtException([&] { driver.InvokeHelper(Member, DISPATCH_METHOD, VT_I4, &number, codes, argument); });
    ASSERT_NE(caught, nullptr);
    EXPECT_EQ(caught->m_scError, E_INVALIDARG);
    EXPECT_STREQ(static_cast<const char*>(caught->m_strDescription), "bad argument");
    EXPECT_STREQ(static_cast<const char*>(caught->m_strSource), "Recorder");
    // The help file and the context number are not passed to RaiseException above; the recorder
    // adds them itself.
    EXPECT_STREQ(static_cast<const char*>(caught->m_strHelpFile), "classlib.hlp");
    EXPECT_EQ(caught->m_dwHelpContext, 17u);
    // The status is set even though the call ended in an exception.
    EXPECT_EQ(driver.GetStatus(), DISP_E_EXCEPTION);
    EXPECT_EQ(watch.Frees(), 1);
}

TEST_F(DispatchDriverTest, OtherFailuresStayInTheStatus)
{
    recorder.FailWith(DISP_E_MEMBERNOTFOUND);
    long number = 9;
    EXPECT_NO_THROW(driver.GetProperty(Member, VT_I4, &number));
    EXPECT_EQ(driver.GetStatus(), DISP_E_MEMBERNOTFOUND);
    // A call that reached the object and failed resets the result to 0.
    EXPECT_EQ(number, 0);

    VelkDispatchDriver empty;
    long untouched = 3;
    // Without an object there is no call at all: the status becomes E_FAIL and the result keeps
    // its 3, unlike the failed call above.
    EXPECT_NO_THROW(empty.InvokeHelper(Member, DISPATCH_METHOD, VT_I4, &untouched, NULL));
    EXPECT_EQ(empty.GetStatus(), E_FAIL);
    EXPECT_EQ(untouched, 3);

    // VT_I8 is not a code the driver knows, so it reports DISP_E_BADVARTYPE instead of guessing
    // the argument's size.
    static const BYTE unknownCode[] = {VT_I8, 0};
    driver.InvokeHelper(Member, DISPATCH_METHOD, VT_EMPTY, NULL, unknownCode, 1LL);
    EXPECT_EQ(driver.GetStatus(), DISP_E_BADVARTYPE);
}

TEST_F(DispatchDriverTest, ThrowCOMErrorTakesTheObjectsErrorInformation)
{
    ITypeLib* typeLib = nullptr;
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    // The type library is read from the test program's own file, and REGKIND_NONE keeps the
    // registry unchanged.
    ASSERT_EQ(LoadTypeLibEx(path, REGKIND_NONE, &typeLib), S_OK);
    ITypeInfo* typeInfo = nullptr;
    ASSERT_EQ(typeLib->GetTypeInfoOfGuid(CLSID_Sample, &typeInfo), S_OK);
    recorder.SetTypeInfo(typeInfo);
    typeInfo->Release();
    typeLib->Release();

    ICreateErrorInfo* create = nullptr;
    ASSERT_EQ(CreateErrorInfo(&create), S_OK);
    create->SetDescription(const_cast<LPOLESTR>(L"out of paper"));
    create->SetSource(const_cast<LPOLESTR>(L"Printer"));
    IErrorInfo* error = nullptr;
    create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&error));
    // SetErrorInfo stores the object for the current thread and holds its own reference, so both
    // local ones can be released before the throw.
    SetErrorInfo(0, error);
    error->Release();
    create->Release();

    // The code in the exception comes from the argument, while description and source come from
    // the thread's error object.
    const auto caught = CaughtException([&] { driver.ThrowCOMError(E_ACCESSDENIED); });
    ASSERT_NE(caught, nullptr);
    EXPECT_EQ(caught->m_scError, E_ACCESSDENIED);
    EXPECT_STREQ(static_cast<const char*>(caught->m_strDescription), "out of paper");
    EXPECT_STREQ(static_cast<const char*>(caught->m_strSource), "Printer");
}

// The holding driver and its copy each add one reference, and the one made with flag 0 adds none.
// The count goes from before to before + 2 and returns to before once the three are destroyed.
TEST_F(DispatchDriverTest, AttachingFollowsTheReferenceFlags)
{
    const LONG before = recorder.References();
    {
        VelkDispatchDriver holding(&recorder);
        EXPECT_EQ(recorder.References(), before + 1);
        VelkDispatchDriver copy;
        copy = holding;
        EXPECT_EQ(recorder.References(), before + 2);
        VelkDispatchDriver weak(&recorder, 0);
        EXPECT_EQ(recorder.References(), before + 2);
        // QueryInterface returns a counted pointer, but the total must not change: the weak driver
        // keeps no reference, and the holding one gives up its earlier one for the new.
        EXPECT_TRUE(weak.QueryDispatch(recorder.Unknown()));
        EXPECT_EQ(weak.GetIDispatch(), static_cast<IDispatch*>(&recorder));
        EXPECT_EQ(recorder.References(), before + 2);
        EXPECT_TRUE(holding.QueryDispatch(recorder.Unknown()));
        EXPECT_EQ(recorder.References(), before + 2);
    }
    EXPECT_EQ(recorder.References(), before);

    EXPECT_EQ(driver.GetDispID("Known"), 7);
    // An unknown name gives 0 and not DISPID_UNKNOWN, which is -1.
    EXPECT_EQ(driver.GetDispID("Unknown"), 0);
}

TEST_F(DispatchDriverTest, CreatesObjectsByProgIDAndCLSID)
{
    VelkDispatchDriver dictionary;
    ASSERT_TRUE(dictionary.CreateDispatch("Scripting.Dictionary"));
    // The key goes as a plain C string and the item as a long; the Count of 1 then shows that Add
    // was really carried out.
    static const BYTE addCodes[] = {0x7F, VT_I4, 0};
    dictionary.InvokeHelper(dictionary.GetDispID("Add"), DISPATCH_METHOD, VT_EMPTY, NULL, addCodes, "key", 5L);
    long count = 0;
    dictionary.GetProperty(dictionary.GetDispID("Count"), VT_I4, &count);
    EXPECT_EQ(count, 1);

    VelkDispatchDriver byClassId;
    // CreateDispatch takes a class identifier in braces as well as a ProgID.
    EXPECT_TRUE(byClassId.CreateDispatch("{EE09B103-97E0-11CF-978F-00A02463E06F}"));
    VelkDispatchDriver unknown;
    EXPECT_FALSE(unknown.CreateDispatch("Classlib.NoSuchClass"));
    EXPECT_EQ(unknown.GetIDispatch(), nullptr);
}

} // namespace
} // namespace classlib_test

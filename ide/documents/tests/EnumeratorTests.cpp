// The enumeration collector handed to the real design surface of a form
// designer window, which calls it back by name once per item.
#include "DesignerFixture.h"

#include "clsEnumeratorObject.h"

#include "LateBound.h"

using namespace velkast::documents;
using namespace velkast::documents::testing;
using designpad::win::clsEnumeratorObject;
using velkast::com::Variant;
namespace shell = velkast::shell;

namespace {

// Drives the collector with real forms in both ways it is reached: the design surface calls it
// back by name while it enumerates, and the tests then read the filled table, mostly by name and
// in places through the C++ side. The order matters: the collector is sized or prepared first,
// then the object enumerates into it, and only then are entries read. Entries are counted from 1,
// so after n items GetCount answers n + 1. The collector is a member of the fixture, and as
// googletest builds a new fixture per test, no entries carry over from one test to the next.
class Enumerator : public DesignerTest {
protected:
    // Calls a member of the collector by name, as the builder's code does.
    Variant Call(const wchar_t* member, std::initializer_list<Variant> arguments = {})
    {
        return shell::CallMember(collector.Get(), member, arguments);
    }
    long Number(const wchar_t* member, std::initializer_list<Variant> arguments = {})
    {
        return shell::LongOf(Call(member, arguments));
    }
    std::wstring Text(const wchar_t* member, std::initializer_list<Variant> arguments = {})
    {
        return shell::TextOf(Call(member, arguments));
    }
    Variant Handed() { return Variant(static_cast<IDispatch*>(collector.Get())); }
    // Sizes the collector by a count the object answers, then has the
    // object enumerate into it; answers that count.
    long EnumerateCounted(IDispatch* object, const wchar_t* countMember, const wchar_t* enumMember)
    {
        // The count is read before the enumeration starts because the collector needs its size
        // first; a callback past that size fails and ends the listing early.
        const long count = shell::LongOf(shell::CallMember(object, countMember));
        Call(L"StartPropertyEnumeration", {Variant(count)});
        shell::CallMember(object, enumMember, {Handed()});
        return count;
    }

    velkast::com::ComPtr<clsEnumeratorObject> collector = clsEnumeratorObject::Create();
};

}

TEST_F(Enumerator, TheSurfaceListsItsControlsAndPropertiesThroughIt)
{
    frmDocForm& form = OpenForm(L"CCircle.form");
    const DesignSurface surface(form.fc.Dispatch());

    // An assertion rather than an expectation: with fewer than two entries, the reads by index
    // below would raise an error instead of giving a text to compare.
    ASSERT_EQ(EnumerateCounted(surface.Controls().Get(), L"Count", L"EnumControls"), 2);
    ASSERT_EQ(Number(L"GetCount"), 3);
    EXPECT_EQ(Text(L"GetName", {Variant(1L)}), L"lblRadius");
    EXPECT_EQ(Text(L"GetValue", {Variant(1L)}), L"Control!Label");
    EXPECT_EQ(Text(L"GetName", {Variant(2L)}), L"Editor");
    EXPECT_EQ(Text(L"GetValue", {Variant(2L)}), L"HILITOR.HilitorCtrl.1");
    EXPECT_EQ(Number(L"FindByName", {Variant(L"Editor")}), 2);

    PropertySet formSet = FormSet(form);
    ASSERT_TRUE(formSet.AddUserProperty(L"___CClass", L"CCircle"));
    const long count = EnumerateCounted(formSet.Object(), L"CountProperties", L"EnumProperties");
    // The user property was added before CountProperties was asked, so count already includes it.
    // With 12 properties, GetCount would be 13 and CountWithoutUnderscore 11.
    EXPECT_EQ(Number(L"GetCount"), count + 1);
    const long caption = Number(L"FindByName", {Variant(L"Caption")});
    ASSERT_GT(caption, 0);
    EXPECT_EQ(Text(L"GetValue", {Variant(caption)}), L"Circle");
    EXPECT_GT(Number(L"FindByName", {Variant(L"___CClass")}), 0);
    EXPECT_EQ(Number(L"CountWithoutUnderscore"), count - 1) << "the hidden \"___CClass\" is not counted";
    EXPECT_EQ(collector->Entries().GetValue(caption), L"Circle") << "the IDE reads the same table in C++";
}

TEST_F(Enumerator, ACallbackPastTheSizeEndsTheEnumeration)
{
    frmDocForm& form = OpenForm(L"CCircle.form");
    const PropertySet formSet = FormSet(form);

    // A size of 2 is deliberately less than the form has properties, so the surface's third
    // callback has no place to go.
    Call(L"StartPropertyEnumeration", {Variant(2L)});
    shell::CallMember(formSet.Object(), L"EnumProperties", {Handed()});
    EXPECT_EQ(Number(L"GetCount"), 3) << "the third property's call failed and the surface stopped";

    // The failure as a caller by name sees it: an exception of the call.
    DISPID id = DISPID_UNKNOWN;
    // GetIDsOfNames takes pointers to non-const text, hence the cast on the literal.
    LPOLESTR name = const_cast<LPOLESTR>(L"GetName");
    ASSERT_EQ(collector->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), S_OK);
    VARIANT index;
    VariantInit(&index);
    V_VT(&index) = VT_I4;
    // Index 3 is the first one past the size of 2, although GetCount answers 3: the last valid
    // index is GetCount - 1.
    V_I4(&index) = 3;
    DISPPARAMS parameters{&index, nullptr, 1, 0};
    EXCEPINFO exception{};
    // Invoke is called directly here because the test needs the raw HRESULT and the EXCEPINFO. A
    // failing member answers DISP_E_EXCEPTION, and the details are in the structure.
    EXPECT_EQ(collector->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr, &exception, nullptr),
              DISP_E_EXCEPTION);
    EXPECT_STREQ(exception.bstrDescription, L"Subscript out of range");
    // The caller of Invoke owns the strings in EXCEPINFO and has to free them.
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrSource);
}

TEST_F(Enumerator, EventDefinitionsFillTheParameterTableFromColumnOne)
{
    frmDocForm& form = OpenForm(L"CCircle.form");
    const PropertySet label = ControlNamed(form, L"lblRadius");

    // Until PrepareEnumParams is called there is no parameter table, and the answer is Null rather
    // than an empty array.
    EXPECT_EQ(Call(L"GetEventParams").Type(), VT_NULL);
    Call(L"PrepareEnumParams");
    shell::CallMember(label.Object(), L"GetEventDefinition", {Variant(L"MouseDown"), Variant(true), Handed()});
    const Variant params = Call(L"GetEventParams");
    ASSERT_EQ(params.Type(), VT_ARRAY | VT_BSTR);
    SAFEARRAY* table = V_ARRAY(&params.Get());
    ASSERT_EQ(SafeArrayGetDim(table), 2u);
    LONG low = -1, high = -1, firstRow = -1;
    // The SafeArray functions count dimensions from 1: the first is the row, starting at 1, and
    // the second is the column, starting at 0.
    SafeArrayGetLBound(table, 1, &firstRow);
    SafeArrayGetLBound(table, 2, &low);
    SafeArrayGetUBound(table, 2, &high);
    EXPECT_EQ(firstRow, 1);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, collector->Entries().ParamColumnCount());
    // Column 0 exists in the array but the parameters start at column 1, so the upper bound must
    // reach 1 before that element can be read.
    ASSERT_GE(high, 1) << "MouseDown has parameters";
    BSTR first = nullptr;
    // Both indexes are 1, so the order in which the dimensions are given makes no difference here.
    LONG place[2] = {1, 1};
    ASSERT_EQ(SafeArrayGetElement(table, place, &first), S_OK);
    // The C++ table is indexed by column first, with rows from 0: row 1, column 1 of the array is
    // [1][0] there.
    EXPECT_EQ(std::wstring(first), collector->Entries().EventParams()[1][0]);
    EXPECT_FALSE(std::wstring(first).empty());
    // SafeArrayGetElement hands out a copy of the string, which the caller frees.
    SysFreeString(first);
}

TEST_F(Enumerator, EventsAndValueListsOfAControl)
{
    frmDocForm& form = OpenForm(L"CCircle.form");
    const PropertySet label = ControlNamed(form, L"lblRadius");

    const long events = EnumerateCounted(label.Object(), L"CountEvents", L"EnumEvents");
    EXPECT_EQ(Number(L"GetCount"), events + 1);
    const long dblClick = Number(L"FindByName", {Variant(L"DblClick")});
    ASSERT_GT(dblClick, 0);
    EXPECT_EQ(Number(L"GetDispid", {Variant(dblClick)}), DISPID_DBLCLICK);

    // The number of values is not asked for beforehand, so 10 is just a size large enough for this
    // list; the check after it asks for more than 2 and not for an exact count.
    Call(L"StartPropertyEnumeration", {Variant(10L)});
    shell::CallMember(label.Object(), L"EnumValuesForProperty", {Variant(L"Alignment"), Handed()});
    ASSERT_GT(Number(L"GetCount"), 2);
    EXPECT_EQ(Text(L"GetName", {Variant(1L)}), L"") << "a value list stores values only";
    EXPECT_EQ(Text(L"GetValue", {Variant(1L)}).substr(0, 4), L"0 - ");
}

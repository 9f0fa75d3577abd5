// IControls and IProperties driven late-bound by name, as the IDE and the
// builder call them, over a form model that has no window.
#include "ComApartment.h"
#include "ControlsObject.h"
#include "DispatchDriver.h"
#include "Enumerator.h"
#include "PropertiesObject.h"
#include "TestSupport.h"

#include "BuiltinKinds.h"
#include "FormDocument.h"

#include <gtest/gtest.h>

using velkast::com::ComPtr;
using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace designpad::test {
namespace {

// The order of the members matters: they are built from top to bottom and destroyed in reverse.
// The apartment therefore outlasts the COM objects, and the surface outlasts the document that was
// given a reference to it.
class Automation : public ::testing::Test {
protected:
    // The wrapper stands over the document's own sites, so a change made by name through controls_
    // can be checked directly in document_.Sites().
    void SetUp() override { controls_ = DispatchDriver(win::ControlsObject::Wrap(document_.Sites(), nullptr).Get()); }

    // A member that answers a property set, as a driver over it.
    static DispatchDriver SetOf(const Variant& result)
    {
        // A failed EXPECT does not leave the function, so the next line looks at the type again
        // and gives an empty driver rather than reading a pointer from another kind of variant.
        EXPECT_EQ(result.Type(), VT_DISPATCH);
        return DispatchDriver(result.Type() == VT_DISPATCH ? V_DISPATCH(&result.Get()) : nullptr);
    }

    // The default bounds make an object 40 wide and 20 high, which the expected (Width) and
    // (Height) texts of the kinds test rely on. Without a name argument the collection picks the
    // name.
    DispatchDriver Create(const wchar_t* className, const wchar_t* name = L"", long left = 10, long top = 10,
        long right = 50, long bottom = 30)
    {
        Variant result;
        EXPECT_EQ(controls_.Call(L"CreateControl", {className, name, left, top, right, bottom}, &result), S_OK);
        return SetOf(result);
    }

    static std::wstring Text(DispatchDriver& object, const wchar_t* member, std::initializer_list<Variant> args = {})
    {
        Variant result;
        EXPECT_EQ(object.Call(member, args, &result), S_OK) << member;
        std::wstring text;
        result.ToText(text);
        return text;
    }

    static long Number(DispatchDriver& object, const wchar_t* member, std::initializer_list<Variant> args = {})
    {
        Variant result;
        EXPECT_EQ(object.Call(member, args, &result), S_OK) << member;
        // Starts at -1 so that an answer ToLong leaves untouched is not mistaken for 0, which is
        // also S_OK.
        long number = -1;
        result.ToLong(number);
        return number;
    }

    velkast::testing::ComApartment apartment_;
    RecordingSurface surface_;
    FormDocument document_ {surface_};
    DispatchDriver controls_;
};

TEST_F(Automation, DefaultNamesOfNewLabels)
{
    for (const wchar_t* expected : {L"Label", L"Label1", L"Label2"}) {
        DispatchDriver label = Create(L"Control!Label");
        EXPECT_EQ(Text(label, L"GetName"), expected);
        EXPECT_EQ(Text(label, L"GetClass"), L"Control!Label");
    }
    EXPECT_EQ(Number(controls_, L"Count"), 3);
    // A name already taken (same case) creates nothing.
    Variant none;
    // The call succeeds even though nothing is made. The empty answer and the count, still 3, are
    // what tell a caller that the name was taken.
    EXPECT_EQ(controls_.Call(L"CreateControl", {L"Control!Label", L"Label1", 0L, 0L, 5L, 5L}, &none), S_OK);
    EXPECT_TRUE(none.Type() == VT_EMPTY || (none.Type() == VT_DISPATCH && !V_DISPATCH(&none.Get())));
    EXPECT_EQ(Number(controls_, L"Count"), 3);
}

TEST_F(Automation, EveryBuiltinKindAndShapeIsCreatedWithItsPropertySet)
{
    // Each row pairs a class with the name its first object gets and with one property whose
    // starting value is typical of that kind.
    const struct {
        const wchar_t* className;
        const wchar_t* name;
        const wchar_t* property;
        const wchar_t* text;
    } cases[] = {
        {L"Control!Label", L"Label", L"BorderStyle", L"0 - None"},
        {L"Control!TextBox", L"TextBox", L"BackColor", L"16777215"},
        {L"Control!Button", L"Button", L"Caption", L""},
        {L"Control!CheckBox", L"CheckBox", L"Value", L"0"},
        {L"Control!RadioButton", L"RadioButton", L"Value", L"0"},
        {L"Control!ComboBox", L"ComboBox", L"Style", L"0 - Dropdown combo"},
        {L"Control!ListBox", L"ListBox", L"BackColor", L"16777215"},
        {L"Control!HScroll", L"HScroll", L"SmallChange", L"1"},
        {L"Control!VScroll", L"VScroll", L"SmallChange", L"1"},
        {L"Control!Frame", L"Frame", L"Caption", L""},
        {L"Control!Image", L"Image", L"ImageScale", L"0 - No scale"},
        {L"Control!Generic", L"Generic", L"(Width)", L"40"},
        {L"Shape!Rect", L"Rectangle", L"FillColor", L"32768"},
        {L"Shape!Line", L"Line", L"LineStyle", L"3 - Diagonal"},
        {L"Shape!Poly", L"Poly", L"BorderWidth", L"1"},
        {L"Shape!RoundRect", L"RoundRect", L"BorderColor", L"0"},
        {L"Shape!Circle", L"Circle", L"(Height)", L"20"},
    };
    for (const auto& c : cases) {
        // All objects share the default bounds and lie on top of each other, as creation does not
        // ask for a free place.
        DispatchDriver set = Create(c.className);
        // An ASSERT, since the calls that follow need an object behind the driver.
        ASSERT_TRUE(set.Object()) << c.className;
        EXPECT_EQ(Text(set, L"GetName"), c.name) << c.className;
        EXPECT_EQ(Text(set, L"GetPropertyValue", {c.property}), c.text) << c.className;
        EXPECT_GT(Number(set, L"CountProperties"), 6) << c.className;
    }
    // The twelve control kinds and five shapes of the table.
    EXPECT_EQ(Number(controls_, L"Count"), 17);
}

TEST_F(Automation, SettingAValueChangesTheObjectAndRaisesPropertyChange)
{
    DispatchDriver label = Create(L"Control!Label");
    surface_.events.clear();
    // Number checks the HRESULT of the call and returns the member's own answer, so two separate
    // results are tested in this line.
    EXPECT_EQ(Number(label, L"SetPropertyValue", {L"Caption", L"Hello", true}), S_OK);
    EXPECT_EQ(Text(label, L"GetPropertyValue", {L"Caption"}), L"Hello");
    // Guards the next line, because back() needs a list that is not empty.
    ASSERT_FALSE(surface_.events.empty());
    EXPECT_EQ(surface_.events.back(), "PropertyChange:Caption=Hello");

    EXPECT_EQ(Number(label, L"SetPropertyValue", {L"(Left)", L"30", true}), S_OK);
    // Setting the left edge moves the object and keeps its width: 10 to 50 becomes 30 to 70.
    EXPECT_EQ(document_.Sites().Site(0).ObjectRect(), (Rect {30, 10, 70, 30}));

    // An unknown name answers E_FAIL as the member's result.
    EXPECT_EQ(Number(label, L"SetPropertyValue", {L"NoSuchThing", L"1", true}), static_cast<long>(E_FAIL));
    // Asking for the type of an unknown name is no error: the call succeeds and answers 24.
    EXPECT_EQ(Number(label, L"GetPropertyType", {L"NoSuchThing"}), 24);
    EXPECT_EQ(Number(label, L"GetPropertyType", {L"BackColor"}), 512);
}

TEST_F(Automation, ItemByNameAndPosition)
{
    Create(L"Control!Button");
    Create(L"Shape!Rect");
    Variant result;
    // A number is a position counted from 0 and a text is a name, so the variant's type decides
    // how Item searches.
    ASSERT_EQ(controls_.Call(L"Item", {0L}, &result), S_OK);
    DispatchDriver first = SetOf(result);
    EXPECT_EQ(Text(first, L"GetName"), L"Button");
    ASSERT_EQ(controls_.Call(L"Item", {L"Rectangle"}, &result), S_OK);
    DispatchDriver second = SetOf(result);
    EXPECT_EQ(Text(second, L"GetClass"), L"Shape!Rect");

    // With two objects, position 2 is the first one past the end. The second value differs from an
    // existing name only in case, which shows that names are compared exactly.
    for (Variant missing : {Variant(2L), Variant(L"rectangle"), Variant(L"x")}) {
        // A fresh variant for each round, so an object from an earlier answer cannot be taken for
        // this one.
        Variant nothing;
        ASSERT_EQ(controls_.Call(L"Item", {missing}, &nothing), S_OK);
        EXPECT_TRUE(nothing.Type() == VT_EMPTY || !V_DISPATCH(&nothing.Get()));
    }
}

TEST_F(Automation, SelectionMembersAndTheHiddenDeleteSelection)
{
    Create(L"Control!Label", L"", 10, 10, 30, 30);
    Create(L"Control!Label", L"", 100, 100, 130, 130);
    surface_.events.clear();
    ASSERT_EQ(controls_.Call(L"SetSelectionRectangle", {0L, 0L, 500L, 500L}), S_OK);
    EXPECT_EQ(Number(controls_, L"CountSelected"), 2);
    // Two objects are selected by one call, yet a single event is raised. Comparing the whole list
    // also rules out one event for each object.
    EXPECT_EQ(surface_.events, std::vector<std::string> {"MultipleSelection"});

    Variant hit;
    // The point lies only in the second label, 100 to 130. The driver made from the answer is kept
    // to the end, when its site is gone.
    ASSERT_EQ(controls_.Call(L"HitTest", {105L, 105L}, &hit), S_OK);
    DispatchDriver second = SetOf(hit);
    EXPECT_EQ(Text(second, L"GetName"), L"Label1");

    // Selecting by name replaces the selection, so the count falls from 2 to 1 and the deletion
    // below spares the other label.
    ASSERT_EQ(controls_.Call(L"SelectControl", {L"Label"}), S_OK);
    EXPECT_EQ(Number(controls_, L"CountSelected"), 1);
    ASSERT_EQ(controls_.Call(L"DeleteSelection"), S_OK);
    EXPECT_EQ(Number(controls_, L"Count"), 1);

    // The set of a deleted site no longer answers; its wrapper says so.
    ASSERT_EQ(controls_.Call(L"SelectAllControls", {true}), S_OK);
    ASSERT_EQ(controls_.Call(L"DeleteSelection"), S_OK);
    Variant name;
    // The driver still holds the wrapper after the site has been deleted, so the wrapper must
    // notice the loss and answer with an error instead of reaching for the site.
    EXPECT_EQ(second.Call(L"GetName", {}, &name), RPC_E_DISCONNECTED);
}

TEST_F(Automation, ParentCannotBeSet)
{
    DispatchDriver set = Create(L"Control!Label");
    Variant parent;
    EXPECT_EQ(set.Get(L"Parent", parent), S_OK);
    // The refusal comes as a number together with a text, and the driver keeps the text for
    // ErrorDescription.
    EXPECT_EQ(set.Put(L"Parent", Variant(static_cast<IDispatch*>(nullptr))), static_cast<HRESULT>(0x800A017F));
    EXPECT_EQ(set.ErrorDescription(), L"Can not set property");
}

TEST_F(Automation, SelectedAndPropertyVisibleByName)
{
    DispatchDriver set = Create(L"Control!Label");
    // Selection is one state seen from two sides: set on the property set, counted by the
    // collection.
    ASSERT_EQ(set.Put(L"Selected", Variant(true)), S_OK);
    EXPECT_EQ(Number(controls_, L"CountSelected"), 1);

    Variant added;
    ASSERT_EQ(set.Call(L"AddUserProperty", {L"___CClass", L"CMyForm"}, &added), S_OK);
    // Taken after the property was added, so the added one is included in the count.
    const long before = Number(set, L"CountProperties");
    Variant visible;
    ASSERT_EQ(set.Get(L"PropertyVisible", visible, {L"___CClass"}), S_OK);
    EXPECT_EQ(V_BOOL(&visible.Get()), VARIANT_TRUE);
    // PropertyVisible is indexed: put it through Invoke with the name first.
    DISPID id = 0;
    ASSERT_EQ(set.IdOfName(L"PropertyVisible", id), S_OK);
    // Invoke takes its arguments in reverse order: the value comes first, at 0, and the name that
    // serves as index second.
    VARIANT arguments[2];
    VariantInit(&arguments[0]);
    VariantInit(&arguments[1]);
    V_VT(&arguments[0]) = VT_BOOL;
    V_BOOL(&arguments[0]) = VARIANT_TRUE;
    V_VT(&arguments[1]) = VT_BSTR;
    // A VT_BSTR argument needs a string from SysAllocString, which carries its length. The caller
    // keeps ownership, hence the VariantClear after the call, while the VT_BOOL argument owns
    // nothing.
    V_BSTR(&arguments[1]) = SysAllocString(L"___CClass");
    // A property put must mark the new value as a named argument with this id. The counts that
    // follow say two arguments, one of them named.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters {arguments, &named, 2, 1};
    ASSERT_EQ(set.Object()->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &parameters, nullptr, nullptr, nullptr), S_OK);
    VariantClear(&arguments[1]);
    EXPECT_EQ(Number(set, L"CountProperties"), before - 1);
    // The value can still be read by name after the put.
    EXPECT_EQ(Text(set, L"GetPropertyValue", {L"___CClass"}), L"CMyForm");
}

TEST_F(Automation, FontReadAndWrittenByReference)
{
    DispatchDriver label = Create(L"Control!Label");
    Variant font;
    // Font is indexed as well: the argument names the entry in the property set whose font is
    // wanted.
    ASSERT_EQ(label.Get(L"Font", font, {L"Font"}), S_OK);
    ASSERT_EQ(font.Type(), VT_DISPATCH);
    DispatchDriver fontObject(V_DISPATCH(&font.Get()));
    Variant name;
    ASSERT_EQ(fontObject.Get(L"Name", name), S_OK);
    std::wstring text;
    name.ToText(text);
    EXPECT_FALSE(text.empty());
    Variant bold;
    ASSERT_EQ(fontObject.Get(L"Bold", bold), S_OK);
    EXPECT_EQ(V_BOOL(&bold.Get()), VARIANT_FALSE);
    // A font entry only: any other name answers nothing.
    Variant none;
    ASSERT_EQ(label.Get(L"Font", none, {L"Caption"}), S_OK);
    EXPECT_TRUE(none.Type() == VT_EMPTY || !V_DISPATCH(&none.Get()));

    // Changes the font object in the client's hands. The test then hands that object back by
    // reference and looks for the change in the model.
    ASSERT_EQ(fontObject.Put(L"Bold", Variant(true)), S_OK);
    DISPID id = 0;
    ASSERT_EQ(label.IdOfName(L"Font", id), S_OK);
    VARIANT arguments[2];
    VariantInit(&arguments[0]);
    VariantInit(&arguments[1]);
    V_VT(&arguments[0]) = VT_DISPATCH;
    // The pointer is borrowed from font without a reference of its own. Only the string is cleared
    // afterwards, as clearing this one too would release a reference that font still counts on.
    V_DISPATCH(&arguments[0]) = V_DISPATCH(&font.Get());
    V_VT(&arguments[1]) = VT_BSTR;
    V_BSTR(&arguments[1]) = SysAllocString(L"Font");
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters {arguments, &named, 2, 1};
    // Reset just before the put, so that creating the label and changing the font object do not
    // count.
    surface_.dirtyCalls = 0;
    // Even for a put by reference the value argument is named DISPID_PROPERTYPUT; only the flag
    // differs.
    ASSERT_EQ(label.Object()->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUTREF, &parameters, nullptr, nullptr, nullptr),
        S_OK);
    VariantClear(&arguments[1]);
    Value written;
    // Read from the form model itself and not through automation, so the test shows what was
    // really stored.
    ASSERT_EQ(document_.Sites().Site(0).GetPropertyValue(kDispFont, written), Result::ok);
    ASSERT_TRUE(written.AsFont());
    // 700 is the weight of bold, so the Boolean set on the font object arrives as a weight.
    EXPECT_EQ(written.AsFont()->weight, 700);
    EXPECT_GT(surface_.dirtyCalls, 0);
}

TEST_F(Automation, EnumControlsCallsTheClientByName)
{
    Create(L"Control!Label");
    Create(L"Shape!Line");
    // The enumerator is the client here: it is given the names it answers to and records each call
    // as name and arguments, so both content and order can be compared.
    Enumerator all({L"EnumControls"});
    ASSERT_EQ(controls_.Call(L"EnumControls", {Variant(static_cast<IDispatch*>(&all))}), S_OK);
    EXPECT_EQ(all.calls, (std::vector<std::wstring> {L"EnumControls(Label|Control!Label)", L"EnumControls(Line|Shape!Line)"}));

    // With a limit of 1 the client is called once although two objects exist, so it can end the
    // enumeration early.
    Enumerator first({L"EnumControls"}, 1);
    ASSERT_EQ(controls_.Call(L"EnumControls", {Variant(static_cast<IDispatch*>(&first))}), S_OK);
    EXPECT_EQ(first.calls.size(), 1u);

    // A client without the expected member is no error: the call succeeds and the client is not
    // called.
    Enumerator other({L"EnumProperties"});
    ASSERT_EQ(controls_.Call(L"EnumControls", {Variant(static_cast<IDispatch*>(&other))}), S_OK);
    EXPECT_TRUE(other.calls.empty());
}

TEST_F(Automation, PropertySetEnumerations)
{
    DispatchDriver line = Create(L"Shape!Line");
    Enumerator values({L"EnumValuesForProperty"});
    ASSERT_EQ(line.Call(L"EnumValuesForProperty", {L"LineStyle", Variant(static_cast<IDispatch*>(&values))}), S_OK);
    EXPECT_EQ(values.calls,
        (std::vector<std::wstring> {L"EnumValuesForProperty(1 - Horizontal|)", L"EnumValuesForProperty(2 - Vertical|)",
            L"EnumValuesForProperty(3 - Diagonal|)", L"EnumValuesForProperty(4 - Diagonal Inv.|)"}));

    // A client that fails on its first call ends the enumeration quietly.
    Enumerator failing({L"EnumValuesForProperty"}, 1, true);
    EXPECT_EQ(line.Call(L"EnumValuesForProperty", {L"LineStyle", Variant(static_cast<IDispatch*>(&failing))}), S_OK);
    EXPECT_EQ(failing.calls.size(), 1u);

    Enumerator properties({L"EnumProperties"});
    ASSERT_EQ(line.Call(L"EnumProperties", {Variant(static_cast<IDispatch*>(&properties))}), S_OK);
    ASSERT_FALSE(properties.calls.empty());
    EXPECT_EQ(properties.calls.front(), L"EnumProperties((Class)|Shape!Line)");
    // Searched for rather than expected at a fixed place, since only the first entry's position is
    // part of this test. The enumeration gives a colour as RGB text.
    EXPECT_NE(std::find(properties.calls.begin(), properties.calls.end(), L"EnumProperties(BorderColor|RGB(0x0,0x0,0x0))"),
        properties.calls.end());

    DispatchDriver label = Create(L"Control!Label");
    ASSERT_EQ(label.Call(L"SetEventText", {L"MouseDown", L"OnMouseDown"}), S_OK);
    Enumerator events({L"EnumEvents"});
    // The method asked for is EnumNonEmptyEvents, but the client is called back as EnumEvents.
    // Only the event given a text is reported, along with its text and its dispatch id.
    ASSERT_EQ(label.Call(L"EnumNonEmptyEvents", {Variant(static_cast<IDispatch*>(&events))}), S_OK);
    EXPECT_EQ(events.calls, std::vector<std::wstring> {L"EnumEvents(MouseDown|OnMouseDown|-605)"});

    Enumerator parameters({L"EnumEventParams"});
    // The client gets one call for each parameter, with its position from 0, its name and its
    // type.
    ASSERT_EQ(label.Call(L"GetEventDefinition", {L"MouseDown", false, Variant(static_cast<IDispatch*>(&parameters))}), S_OK);
    EXPECT_EQ(parameters.calls,
        (std::vector<std::wstring> {L"EnumEventParams(0|Button|3|)", L"EnumEventParams(1|Shift|3|)",
            L"EnumEventParams(2|X|3|)", L"EnumEventParams(3|Y|3|)"}));
}

// The key events hand their codes by reference: each such parameter is a
// long (3) with pointer depth 1 in the high word, 65539, as a hosted
// control's type information reports it; the mouse events' are plain longs.
TEST_F(Automation, KeyEventParametersOfTheBuiltInKindsAreLongsByReference)
{
    // The expected calls stand in parameter order, so a swapped position fails as surely as a
    // wrong type.
    const std::pair<const wchar_t*, std::vector<std::wstring>> events[] = {
        {L"KeyDown", {L"EnumEventParams(0|KeyCode|65539|)", L"EnumEventParams(1|Shift|65539|)"}},
        {L"KeyUp", {L"EnumEventParams(0|KeyCode|65539|)", L"EnumEventParams(1|Shift|65539|)"}},
        {L"KeyPress", {L"EnumEventParams(0|KeyAscii|65539|)"}},
        {L"MouseMove", {L"EnumEventParams(0|Button|3|)", L"EnumEventParams(1|Shift|3|)", L"EnumEventParams(2|X|3|)",
                           L"EnumEventParams(3|Y|3|)"}},
    };
    for (const wchar_t* kind : {L"Control!TextBox", L"Control!Button", L"Control!Generic"}) {
        DispatchDriver set = Create(kind);
        for (const auto& [event, expected] : events) {
            // A new enumerator for each event, because the calls of one enumerator add up in a
            // single list.
            Enumerator parameters({L"EnumEventParams"});
            ASSERT_EQ(set.Call(L"GetEventDefinition", {event, false, Variant(static_cast<IDispatch*>(&parameters))}),
                S_OK);
            EXPECT_EQ(parameters.calls, expected) << kind << " " << event;
        }
    }
}

TEST_F(Automation, PolygonNodesReadFromTheShape)
{
    // The box is 40 by 20 from 0, 0, so the nodes expected below are its top middle (20, 0) and
    // its two lower corners, followed by the entry (-1, -1) with 0.
    DispatchDriver poly = Create(L"Shape!Poly", L"", 0, 0, 40, 20);
    VARIANT out;
    VariantInit(&out);
    DISPID id = 0;
    ASSERT_EQ(poly.IdOfName(L"GetValueFromControl", id), S_OK);
    VARIANT arguments[2];
    VariantInit(&arguments[0]);
    VariantInit(&arguments[1]);
    // The output is passed as a reference to a variant, so the member writes straight into out.
    // Arguments run backwards, which puts this last parameter first.
    V_VT(&arguments[0]) = VT_VARIANT | VT_BYREF;
    V_VARIANTREF(&arguments[0]) = &out;
    V_VT(&arguments[1]) = VT_BSTR;
    V_BSTR(&arguments[1]) = SysAllocString(L"Nodes");
    // An ordinary method call names none of its arguments, hence the null pointer and the count of
    // 0.
    DISPPARAMS parameters {arguments, nullptr, 2, 0};
    VARIANT answer;
    VariantInit(&answer);
    ASSERT_EQ(poly.Object()->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &parameters, &answer, nullptr, nullptr), S_OK);
    // The answer tells whether a value was found, and the value itself arrives in out.
    EXPECT_EQ(V_BOOL(&answer), VARIANT_TRUE);
    ASSERT_EQ(V_VT(&out), VT_BSTR);
    EXPECT_EQ(std::wstring(V_BSTR(&out)), L"{ {{20, 0}, 1}, {{0, 20}, 1}, {{40, 20}, 1}, {{-1, -1}, 0} }");
    // The string written into out belongs to the caller. Clearing the by-reference argument would
    // not free it, so out is cleared itself.
    VariantClear(&out);
    VariantClear(&arguments[1]);
}

} // namespace
} // namespace designpad::test

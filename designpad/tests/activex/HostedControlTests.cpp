// Real ActiveX controls on the design surface under Wine, driven through
// IDispatch by name as the IDE drives them: the Hilitor editor placed by
// its ProgID, its property set, events and values, its block in the form
// file, and the controls a form names that cannot or must not be created.
#include "ControlFixture.h"
#include "DialogCloser.h"
#include "Enumerator.h"

#include "Programs.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace designpad::test {
namespace {

// Places the Hilitor control on a design surface and drives it by name, comparing answers mostly
// as text. Create returns a driver for the property set of the placed control; the tests call that
// set, and where the control itself matters they fetch it through GetOriginalObject. The surface,
// its recorded events and its working files come from the fixture, while the control's
// registration is machine state shared by the whole suite. A test that changes that registration
// therefore has to put it back before it can fail.
constexpr const wchar_t* kHilitor = L"HILITOR.HilitorCtrl.1";
// Serves both as a class string for Create and as part of the registry path that one test edits.
constexpr const wchar_t* kHilitorClsid = L"{0AC4C323-4D73-11D1-B44D-080000344394}";
const std::wstring hilitorPath = HILITOR_OCX;

std::string ReadBytes(const std::wstring& path)
{
    // Binary mode keeps the \r\n pairs that the save test looks for. A file that cannot be opened
    // reads as an empty string.
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class HostedControls : public FormFileTest {
protected:
    static void SetUpTestSuite()
    {
        // This static function hides the base's one of the same name, so the base's set-up has to
        // be called here, before the control is registered.
        SurfaceTest::SetUpTestSuite();
        ASSERT_EQ(velkast::testing::RegisterServer(hilitorPath), 0);
    }

    HostedControls()
        : FormFileTest(L"designpad-activex")
    {
    }

    // The value text of a property of the set.
    static std::wstring ValueOf(DispatchDriver& set, const wchar_t* name)
    {
        return Text(set, L"GetPropertyValue", {name});
    }

    // The value texts of some of the set's properties, as name and text.
    using Values = std::vector<std::pair<std::wstring, std::wstring>>;
    // Only the names in wanted are used; its texts are ignored. The result has the same order and
    // shape, so a test can compare it with the very list it passed in and see all differing values
    // in one failure.
    static Values ValuesOf(DispatchDriver& set, const Values& wanted)
    {
        Values read;
        for (const auto& [name, text] : wanted)
            read.emplace_back(name, ValueOf(set, name.c_str()));
        return read;
    }

    // The names EnumProperties offers, in order.
    static std::vector<std::wstring> PropertyNames(DispatchDriver& set)
    {
        // The enumerator stands in for the caller's callback object and records each callback as
        // one line of text.
        Enumerator enumerator({L"EnumProperties"});
        set.Call(L"EnumProperties", {Variant(static_cast<IDispatch*>(&enumerator))});
        std::vector<std::wstring> names;
        // The name lies between the first parenthesis and the first bar. For a record starting
        // "EnumProperties((Left)|" these are at 14 and 21, so 21 - 14 - 1 = 6 characters are taken
        // from 15 on: "(Left)", with its own parentheses kept.
        for (const std::wstring& call : enumerator.calls)
            names.push_back(call.substr(call.find(L'(') + 1, call.find(L'|') - call.find(L'(') - 1));
        return names;
    }

    static long ScreenPixelsPerInch()
    {
        // A null window gives the device context of the whole screen, which has to be released
        // again.
        HDC screen = GetDC(nullptr);
        const long perInch = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
        return perInch;
    }

};

TEST_F(HostedControls, HilitorPlacedByProgIdListsItsPropertiesWithTheirTypeCodes)
{
    DispatchDriver set = Create(kHilitor, 10, 10, 210, 110);
    ASSERT_TRUE(set.Object());
    EXPECT_EQ(Text(set, L"GetClass"), kHilitor);
    EXPECT_EQ(Text(set, L"GetName"), L"Hilitor");

    const std::vector<std::wstring> names = PropertyNames(set);
    // Stops the test here if there are fewer than six names, because the next line copies the
    // first six by iterator.
    ASSERT_GE(names.size(), 6u);
    const std::vector<std::wstring> pseudo(names.begin(), names.begin() + 6);
    EXPECT_EQ(pseudo, (std::vector<std::wstring> {L"(Class)", L"(Height)", L"(Left)", L"(Name)", L"(Top)", L"(Width)"}));
    // Members whose names begin with an underscore must not be offered to the user of the set.
    for (const std::wstring& name : names)
        EXPECT_NE(name.front(), L'_') << name;
    EXPECT_NE(std::find(names.begin(), names.end(), L"CommentColor"), names.end());

    // Colour properties share the code 512, while Font has one of its own, 513.
    EXPECT_EQ(Number(set, L"GetPropertyType", {L"BackColor"}), 512);
    EXPECT_EQ(Number(set, L"GetPropertyType", {L"ForeColor"}), 512);
    EXPECT_EQ(Number(set, L"GetPropertyType", {L"SyntaxColoring"}), 11);
    EXPECT_EQ(Number(set, L"GetPropertyType", {L"Font"}), 513);
    // A method and an indexed property are not properties.
    EXPECT_EQ(Number(set, L"GetPropertyType", {L"Line"}), 24);
    EXPECT_EQ(Number(set, L"GetPropertyType", {L"Refresh"}), 24);

    Enumerator events({L"EnumEvents"});
    set.Call(L"EnumEvents", {Variant(static_cast<IDispatch*>(&events))});
    EXPECT_NE(std::find(events.calls.begin(), events.calls.end(), L"EnumEvents(UpdateCursorPos||1)"), events.calls.end());
    EXPECT_EQ(Text(set, L"GetHelp", {L""}), L"Hilitor.hlp..0");
}

// The declared type of one of the control's properties in its own library.
VARTYPE DeclaredType(IDispatch* control, const wchar_t* name)
{
    velkast::com::ComPtr<ITypeInfo> info;
    MEMBERID id = MEMBERID_NIL;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    // VT_EMPTY stands for a failed lookup here, and also for a name that resolves but belongs to
    // no variable of the type information.
    if (FAILED(control->GetTypeInfo(0, LOCALE_USER_DEFAULT, info.Receive()))
        || FAILED(info->GetIDsOfNames(names, 1, &id)))
        return VT_EMPTY;
    TYPEATTR* attributes = nullptr;
    info->GetTypeAttr(&attributes);
    VARTYPE type = VT_EMPTY;
    // Only variables are walked, so a property declared through get and put functions would not be
    // found and would leave VT_EMPTY.
    for (UINT i = 0; i < attributes->cVars; ++i) {
        VARDESC* variable = nullptr;
        info->GetVarDesc(i, &variable);
        // The member id links the name to its description. The type is taken as declared: an alias
        // stays VT_USERDEFINED and is not followed to what it names.
        if (variable->memid == id)
            type = variable->elemdescVar.tdesc.vt;
        // Each description is handed back within its own pass; the attributes are released only
        // after the loop, which reads its limit from them.
        info->ReleaseVarDesc(variable);
    }
    info->ReleaseTypeAttr(attributes);
    return type;
}

TEST_F(HostedControls, CommentColorIsAColourWhereTheLibraryNamesItsType)
{
    DispatchDriver set = Create(kHilitor);
    Variant original;
    ASSERT_EQ(set.Call(L"GetOriginalObject", {}, &original), S_OK);
    ASSERT_EQ(original.Type(), VT_DISPATCH);
    // Hilitor's library declares OLE_COLOR itself, so the type is named.
    EXPECT_EQ(DeclaredType(V_DISPATCH(&original.Get()), L"CommentColor"), VT_USERDEFINED);
    // The set has to see through the named type: the library says VT_USERDEFINED, yet the answer
    // is the same 512 as for BackColor.
    EXPECT_EQ(Number(set, L"GetPropertyType", {L"CommentColor"}), 512);
}

TEST_F(HostedControls, EventDefinitionReportsTheTwoParametersOfUpdateCursorPos)
{
    DispatchDriver set = Create(kHilitor);
    Enumerator parameters({L"EnumEventParams"});
    EXPECT_EQ(set.Call(L"GetEventDefinition", {L"UpdateCursorPos", false, Variant(static_cast<IDispatch*>(&parameters))}),
        S_OK);
    // Comparing the whole list fixes the number of parameters and their order as well as each
    // index, name and type code.
    EXPECT_EQ(parameters.calls,
        (std::vector<std::wstring> {L"EnumEventParams(0|Col|3|)", L"EnumEventParams(1|Line|3|)"}));
}

TEST_F(HostedControls, SettingAPropertyChangesTheControlAndRaisesPropertyChange)
{
    DispatchDriver set = Create(kHilitor);
    // Drops whatever placing the control recorded, so that a PropertyChange found below comes from
    // the call under test.
    site_->events.clear();
    EXPECT_EQ(Number(set, L"SetPropertyValue", {L"CommentColor", L"255", true}), 0);

    Variant original;
    ASSERT_EQ(set.Call(L"GetOriginalObject", {}, &original), S_OK);
    ASSERT_EQ(original.Type(), VT_DISPATCH);
    // A driver on the control itself goes past the property set, which shows that the value
    // reached the control and not just the set's own text.
    DispatchDriver control(V_DISPATCH(&original.Get()));
    EXPECT_EQ(Property(control, L"CommentColor"), L"255");
    EXPECT_EQ(ValueOf(set, L"CommentColor"), L"255");

    bool reported = false;
    // Other events may be recorded too, so one match is enough. The size is tested first because
    // arguments 1 and 2 are read only when there are three.
    for (const RecordedEvent& event : site_->events)
        if (event.name == L"PropertyChange" && event.arguments.size() == 3)
            reported = reported || (event.arguments[1] == L"CommentColor" && event.arguments[2] == L"255");
    EXPECT_TRUE(reported);
    EXPECT_EQ(Property(surface_, L"Dirty"), L"True");
}

TEST_F(HostedControls, PropertyWindowShowsTheControlsOwnPages)
{
    DispatchDriver set = Create(kHilitor);
    // Has to exist before the call, since its hook only sees windows created while it is
    // installed. Its constructor also sets the count to zero, so the 1 expected below belongs to
    // this test alone.
    DialogCloser closer;
    // The frame is modal: the call returns once the closer has closed it.
    EXPECT_EQ(set.Call(L"InvokePropertyWindow", {}), S_OK);
    EXPECT_EQ(DialogCloser::made, 1);
}

TEST_F(HostedControls, SaveAndLoadKeepItsPropertiesAndASecondSaveIsByteIdentical)
{
    DispatchDriver set = Create(kHilitor, 20, 30, 220, 130);
    // Two values and an event handler are set first, so that the round trip has known texts to
    // carry.
    set.Call(L"SetPropertyValue", {L"CommentColor", L"255", true});
    set.Call(L"SetPropertyValue", {L"SyntaxColoring", L"0", true});
    set.Call(L"SetEventText", {L"UpdateCursorPos", L"OnCursor"});
    ASSERT_TRUE(Run(surface_, L"Save", File(L"first.form")));
    const std::string text = ReadBytes(File(L"first.form"));
    // The expected indentation is part of the format: one tab before the block, two before its
    // entries.
    EXPECT_NE(text.find("\tBeginControl HILITOR.HilitorCtrl.1\r\n"), std::string::npos);
    EXPECT_NE(text.find("\t\tCommentColor = 255\r\n"), std::string::npos);
    EXPECT_NE(text.find("\t\tUpdateCursorPos = OnCursor\r\n"), std::string::npos);

    // Loading into a second surface makes sure that the values checked below come from the file
    // and not from the first control.
    auto fresh = NewSurface();
    DispatchDriver second(fresh->Dispatch());
    ASSERT_TRUE(Run(second, L"Load", File(L"first.form")));
    DispatchDriver sites = ControlsOf(second);
    DispatchDriver loaded = ItemOf(sites, L"Hilitor");
    ASSERT_TRUE(loaded.Object());
    // The width follows from the edges given to Create: 220 - 20 = 200.
    const Values kept = {{L"CommentColor", L"255"}, {L"SyntaxColoring", L"0"}, {L"(Left)", L"20"}, {L"(Width)", L"200"}};
    EXPECT_EQ(ValuesOf(loaded, kept), kept);
    EXPECT_EQ(Text(loaded, L"GetEventText", {L"UpdateCursorPos"}), L"OnCursor");

    ASSERT_TRUE(Run(second, L"Save", File(L"second.form")));
    // Saving what was just loaded must give the same bytes, in the form file and in the .dtx file
    // beside it.
    EXPECT_EQ(ReadBytes(File(L"second.form")), text);
    EXPECT_EQ(ReadBytes(File(L"second.dtx")), ReadBytes(File(L"first.dtx")));
    fresh->Close();
}

TEST_F(HostedControls, CopiedAndPastedControlKeepsItsStateThroughItsStream)
{
    DispatchDriver set = Create(kHilitor, 20, 30, 220, 130);
    set.Call(L"SetPropertyValue", {L"CommentColor", L"65280", true});
    set.Call(L"SetEventText", {L"UpdateCursorPos", L"OnCursor"});
    // Duplicate takes no arguments; the selection tells it what to copy.
    ASSERT_EQ(set.Put(L"Selected", Variant(true)), S_OK);
    EXPECT_EQ(surface_.Call(L"Duplicate", {}), S_OK);
    DispatchDriver controls = Controls();
    ASSERT_EQ(Number(controls, L"Count"), 2);
    // Items count from 0, so with two controls on the surface index 1 is the copy.
    DispatchDriver copy = ItemOf(controls, 1);
    ASSERT_TRUE(copy.Object());
    // The copy cannot share the name Hilitor, so it gets the next free number. Its colour comes
    // along, but the handler text of the event does not.
    EXPECT_EQ(Text(copy, L"GetName"), L"Hilitor1");
    EXPECT_EQ(ValueOf(copy, L"CommentColor"), L"65280");
    EXPECT_EQ(Text(copy, L"GetEventText", {L"UpdateCursorPos"}), L"");
}

TEST_F(HostedControls, AFormLoadsWithoutTheControlThatIsNotInstalledOrNotAControl)
{
    // Hilitor's class stops being a registered control: the form's block
    // naming it is skipped like the one naming a class that is not there.
    const std::wstring controlKey = std::wstring(L"CLSID\\") + kHilitorClsid + L"\\Control";
    // From here until the key is created again, the class does not count as a control for anything
    // that runs.
    ASSERT_EQ(RegDeleteKeyW(HKEY_CLASSES_ROOT, controlKey.c_str()), ERROR_SUCCESS);
    // The outcome is only stored. An ASSERT that failed here would leave the function with the key
    // still missing and upset the tests that follow.
    const bool loaded = Run(surface_, L"Load", Data(L"activex.form"));
    DispatchDriver afterSkip = Controls();
    const long withoutHilitor = Number(afterSkip, L"Count");
    HKEY restored = nullptr;
    ASSERT_EQ(RegCreateKeyW(HKEY_CLASSES_ROOT, controlKey.c_str(), &restored), ERROR_SUCCESS);
    RegCloseKey(restored);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(withoutHilitor, 2); // the label and the rectangle

    // With the key back, the same form loaded into a new surface yields all four controls, in the
    // order of the list below.
    auto fresh = NewSurface();
    DispatchDriver second(fresh->Dispatch());
    ASSERT_TRUE(Run(second, L"Load", Data(L"activex.form")));
    DispatchDriver controls = ControlsOf(second);
    Enumerator all({L"EnumControls"});
    controls.Call(L"EnumControls", {Variant(static_cast<IDispatch*>(&all))});
    EXPECT_EQ(all.calls, (std::vector<std::wstring> {L"EnumControls(Label1|Control!Label)",
                             L"EnumControls(Editor|HILITOR.HilitorCtrl.1)", L"EnumControls(Placed|HILITOR.HilitorCtrl.1)",
                             L"EnumControls(Rectangle1|Shape!Rect)"}));
    fresh->Close();
}

TEST_F(HostedControls, LoadingKeepsThePositionTextsOfTheBlock)
{
    ASSERT_TRUE(Run(surface_, L"Load", Data(L"activex.form")));
    DispatchDriver controls = Controls();
    DispatchDriver editor = ItemOf(controls, L"Editor");
    ASSERT_TRUE(editor.Object());
    // Placed at 50, but the text read from the block is not rewritten.
    EXPECT_EQ(ValueOf(editor, L"(Left)"), L"050");
    EXPECT_EQ(ValueOf(editor, L"CommentColor"), L"255");
    EXPECT_EQ(Text(editor, L"GetEventText", {L"UpdateCursorPos"}), L"OnCursor");
    // Rewrites the texts from the real placement, which is why "050" turns into "50".
    editor.Call(L"UpdateProperties", {});
    EXPECT_EQ(ValueOf(editor, L"(Left)"), L"50");
    // Moved outside loading, the texts follow.
    editor.Call(L"SetPropertyValue", {L"(Top)", L"90", true});
    EXPECT_EQ(ValueOf(editor, L"(Top)"), L"90");

    // A block without a position: placed at (10, 10) with the size the
    // control takes for 70 x 30.
    DispatchDriver placed = ItemOf(controls, L"Placed");
    ASSERT_TRUE(placed.Object());
    const Values defaultPlace = {{L"(Left)", L"10"}, {L"(Top)", L"10"}, {L"(Width)", L"70"}, {L"(Height)", L"30"}};
    EXPECT_EQ(ValuesOf(placed, defaultPlace), defaultPlace);
}

TEST_F(HostedControls, SizeZeroAsksForTheNaturalSizeAndNoCoordinateMayPass4096)
{
    // Left equals right and top equals bottom, which makes the requested size 0 x 0.
    DispatchDriver natural = Create(kHilitor, 40, 50, 40, 50);
    const std::wstring inch = std::to_wstring(ScreenPixelsPerInch()); // a new control is one inch square
    EXPECT_EQ(ValueOf(natural, L"(Width)"), inch);
    EXPECT_EQ(ValueOf(natural, L"(Height)"), inch);
    EXPECT_EQ(ValueOf(natural, L"(Left)"), L"40");

    DispatchDriver set = Create(kHilitor, 10, 10, 110, 60);
    // The control is 100 wide, so 3997 + 100 = 4097 passes the limit. The move is refused, and
    // after the update the text shows the old 10 again.
    set.Call(L"SetPropertyValue", {L"(Left)", L"3997", true}); // right would be 4097
    set.Call(L"UpdateProperties", {});
    EXPECT_EQ(ValueOf(set, L"(Left)"), L"10");
    // 3996 + 100 = 4096 lies exactly on the limit, which is still allowed.
    set.Call(L"SetPropertyValue", {L"(Left)", L"3996", true}); // right 4096
    set.Call(L"UpdateProperties", {});
    EXPECT_EQ(ValueOf(set, L"(Left)"), L"3996");
    // The width is unchanged, so the control was moved and not cut to fit.
    EXPECT_EQ(ValueOf(set, L"(Width)"), L"100");
}

TEST_F(HostedControls, BaseNamesComeFromTheShortTypeNameOrTheBlock)
{
    DispatchDriver first = Create(kHilitor);
    DispatchDriver second = Create(kHilitor);
    // Created by class string, the control still takes its base name from the type and continues
    // the same numbering.
    DispatchDriver byClsid = Create(kHilitorClsid);
    EXPECT_EQ(Text(first, L"GetName"), L"Hilitor");
    EXPECT_EQ(Text(second, L"GetName"), L"Hilitor1");
    EXPECT_EQ(Text(byClsid, L"GetName"), L"Hilitor2");
    // A name passed to Create is used as it stands, without a number.
    DispatchDriver named = Create(kHilitor, 10, 10, 50, 30, L"edSource");
    EXPECT_EQ(Text(named, L"GetName"), L"edSource");
    // A class that is not installed creates nothing.
    Variant result;
    EXPECT_EQ(Controls().Call(L"CreateControl", {L"NOT.Installed.1", L"", 0, 0, 10, 10}, &result), S_OK);
    // Success of the call does not mean that a control was made: the result either holds no object
    // or holds a null one.
    EXPECT_TRUE(result.Type() != VT_DISPATCH || !V_DISPATCH(&result.Get()));
    DispatchDriver controls = Controls();
    // Three numbered by type and edSource make four; the failed creation left nothing behind.
    EXPECT_EQ(Number(controls, L"Count"), 4);
}

} // namespace
} // namespace designpad::test

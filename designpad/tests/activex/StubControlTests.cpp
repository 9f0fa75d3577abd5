// A control made for the tests on the surface: what the site does by the
// control's misc status (activation in place with a window of its own, or
// drawing through its view), how it hears of changes through a data-advise
// connection, its base name from its user type, and the value texts of its
// enumeration properties from its type information.
#include "ControlFixture.h"
#include "Enumerator.h"
#include "StubControl.h"

#include "Programs.h"

using velkast::com::ComPtr;
using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace designpad::test {
namespace {

class StubControls : public SurfaceTest {
protected:
    StubControls()
        : stubClass_(*FixtureLibrary().Get())
    {
        StubControl::settings = {0, L"Fixture Test Control"};
    }

    // The calls an enumeration member of the set makes on the caller's object.
    static std::vector<std::wstring> Offered(DispatchDriver& set, const wchar_t* member, const wchar_t* name = nullptr)
    {
        Enumerator enumerator({member});
        const Variant object(static_cast<IDispatch*>(&enumerator));
        if (name)
            set.Call(member, {name, object});
        else
            set.Call(member, {object});
        return enumerator.calls;
    }

    StubControlClass stubClass_;
};

TEST_F(StubControls, AControlWithADataObjectReportsChangesThroughItAlone)
{
    DispatchDriver set = Create(kStubClass);
    ASSERT_TRUE(set.Object());
    StubControl* control = StubControl::last;
    ASSERT_NE(control, nullptr);
    EXPECT_NE(control->dataSink, nullptr);
    EXPECT_FALSE(control->askedForConnectionPoints);
    EXPECT_EQ(Text(set, L"GetName"), L"Fixture"); // the short type name's first word

    surface_.Put(L"Dirty", Variant(false));
    control->ChangeValue(1, 65280);
    EXPECT_EQ(Text(set, L"GetPropertyValue", {L"Tint"}), L"65280");
    EXPECT_EQ(Property(surface_, L"Dirty"), L"True");
}

TEST_F(StubControls, EnumerationValuesAreShownWithTheirConstantsNames)
{
    DispatchDriver set = Create(kStubClass);
    EXPECT_EQ(Offered(set, L"EnumProperties"),
        (std::vector<std::wstring> {L"EnumProperties((Class)|{5D0C4A16-2B7E-4C61-9E0A-3F1D2C4B5A60})",
            L"EnumProperties((Height)|20)", L"EnumProperties((Left)|10)", L"EnumProperties((Name)|Fixture)",
            L"EnumProperties((Top)|10)", L"EnumProperties((Width)|40)", L"EnumProperties(Border|5 - borderRaised)",
            L"EnumProperties(Count|7)", L"EnumProperties(Extent|100)", L"EnumProperties(Tint|RGB(0xFF,0x0,0x0))"}));
    EXPECT_EQ(Number(set, L"GetPropertyType", {L"Extent"}), 514);
    EXPECT_EQ(Offered(set, L"EnumValuesForProperty", L"Border"),
        (std::vector<std::wstring> {L"EnumValuesForProperty(0 - borderNone|)", L"EnumValuesForProperty(1 - borderSingle|)",
            L"EnumValuesForProperty(5 - borderRaised|)"}));
    EXPECT_TRUE(Offered(set, L"EnumValuesForProperty", L"Count").empty()); // an alias has no constants

    EXPECT_EQ(Number(set, L"SetPropertyValue", {L"Border", L"1 - borderSingle", true}), 0);
    EXPECT_EQ(Text(set, L"GetPropertyValue", {L"Border"}), L"1");
}

TEST_F(StubControls, AControlWithoutAUserTypeIsNamedMControl)
{
    StubControl::settings.userType.reset();
    DispatchDriver set = Create(kStubClass);
    EXPECT_EQ(Text(set, L"GetName"), L"m_control");
}

TEST_F(StubControls, AControlThatActivatesWhenVisibleGetsAWindowThatFollowsTheSite)
{
    StubControl::settings.miscStatus = OLEMISC_ACTIVATEWHENVISIBLE;
    Create(L"Control!Label");
    DispatchDriver set = Create(kStubClass, 10, 10, 110, 60);
    StubControl* control = StubControl::last;
    ASSERT_NE(control->window, nullptr);
    EXPECT_EQ(Property(surface_, L"hWnd"), std::to_wstring(reinterpret_cast<LONG_PTR>(GetParent(control->window))));
    EXPECT_EQ(GetDlgCtrlID(control->window), 1); // the number of sites before it

    set.Call(L"SetPropertyValue", {L"(Left)", L"30", true});
    EXPECT_EQ(control->lastObjectRect.left, 30);
    EXPECT_EQ(control->lastObjectRect.right, 130);
    surface_.Put(L"ZoomFactor", Variant(2L));
    EXPECT_EQ(control->lastObjectRect.left, 60);
    EXPECT_EQ(control->lastObjectRect.bottom, 120);
}

TEST_F(StubControls, AControlThatKeepsNoStateIsCopiedAsNewButCannotBeSaved)
{
    DispatchDriver set = Create(kStubClass);
    ASSERT_EQ(set.Put(L"Selected", Variant(true)), S_OK);
    // Its block holds no stream: the copy is created and initialised as new.
    EXPECT_EQ(surface_.Call(L"Duplicate", {}), S_OK);
    DispatchDriver controls = Controls();
    EXPECT_EQ(Number(controls, L"Count"), 2);
    // A form file cannot hold it: the save fails.
    Variant saved;
    const std::wstring path = velkast::testing::MakeTemporaryFolder(L"designpad-stub") + L"\\stub.form";
    EXPECT_EQ(surface_.Call(L"Save", {Variant(path)}, &saved), S_OK);
    EXPECT_EQ(TextOf(saved.Get()), L"False");
}

TEST_F(StubControls, AControlInvisibleAtRunTimeIsDrawnInsteadOfActivated)
{
    StubControl::settings.miscStatus = OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_INVISIBLEATRUNTIME;
    Create(kStubClass);
    EXPECT_EQ(StubControl::last->window, nullptr);
}

} // namespace
} // namespace designpad::test

// Tabulo.exe as the IDE meets it: registered with "/RegServer" as a COM
// local server and driven late-bound by name through "Tabulo.Wizard", with
// a stand-in document manager and menu handler of this test.
#include "ChildWindows.h"
#include "ComApartment.h"
#include "DispatchDriver.h"
#include "NamedDispatch.h"
#include "Programs.h"
#include "Variant.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace {

using tabulo::testing::FindChild;

constexpr wchar_t kCaption[] = L"Database C++ form wizard";
constexpr wchar_t kWindowCaption[] = L"Velkast Database wizard";

// Converts into a VARIANT of its own and leaves the value untouched: a long of -32767 becomes
// "-32767". What can not be converted gives an empty string. The BSTR is tested because a null one
// is valid and means empty, yet must not be assigned to a wstring.
std::wstring TextOf(const VARIANT& value)
{
    VARIANT text;
    VariantInit(&text);
    std::wstring result;
    if (SUCCEEDED(VariantChangeType(&text, const_cast<VARIANT*>(&value), 0, VT_BSTR)) && V_BSTR(&text))
        result = V_BSTR(&text);
    VariantClear(&text);
    return result;
}

// The IDE's menu handler: it keeps each call as "Member caption menu id".
class MenuHandler : public velkast::testing::NamedDispatch {
public:
    // A name's place in this list is the index InvokeMember receives.
    MenuHandler() : NamedDispatch({L"AddMenu", L"DeleteMenu"}) {}
    std::vector<std::wstring> calls;

protected:
    HRESULT InvokeMember(std::size_t index, DISPPARAMS& parameters, VARIANT*) override
    {
        std::wstring call = MemberName(index);
        // COM passes arguments last first, so counting down restores the caller's order: for
        // AddMenu with a caption, 3 and -32767, rgvarg[2] is the caption. The index is i - 1
        // because an unsigned i could not fall below 0 to end the loop.
        for (UINT i = parameters.cArgs; i > 0; --i)
            call += L" " + TextOf(parameters.rgvarg[i - 1]);
        calls.push_back(call);
        return S_OK;
    }
};

// The document manager: its menu handler and the IDE's main window.
class Documents : public velkast::testing::NamedDispatch {
public:
    // The menu handler is kept by reference and must outlive this object, which is why the test
    // declares it first.
    Documents(MenuHandler& menus, HWND main) : NamedDispatch({L"GetMenuHandler", L"GetMainWindow"}), menus_(menus), main_(main) {}

protected:
    HRESULT InvokeMember(std::size_t index, DISPPARAMS&, VARIANT* result) override
    {
        if (!result)
            return S_OK;
        if (index == 0) {
            V_VT(result) = VT_DISPATCH;
            V_DISPATCH(result) = &menus_;
            // The caller releases the object it finds in the result, so it has to be given a
            // reference of its own.
            menus_.AddRef();
        } else {
            V_VT(result) = VT_I4;
            // Window handles have only 32 significant bits, even in a 64-bit process, so a long
            // carries one whole.
            V_I4(result) = static_cast<LONG>(reinterpret_cast<INT_PTR>(main_));
        }
        return S_OK;
    }

private:
    MenuHandler& menus_;
    HWND main_;
};

// Passes the four arguments of an event; p2 is an empty VARIANT unless given. The call itself must
// return S_OK even for an event that fails, as such a failure shows in the answer, as Null.
Variant OnEvent(DispatchDriver& wizard, long id, const Variant& p1, const Variant& p2 = Variant())
{
    Variant answer;
    EXPECT_EQ(wizard.Call(L"OnEvent", {Variant(id), p1, p2, Variant(L"")}, &answer), S_OK);
    return answer;
}

class WizardAddIn : public ::testing::Test {
protected:
    // Registration comes before any test, because SetUp creates the object by its registered name.
    // The quotes keep a path with blanks in one piece.
    static void SetUpTestSuite() { ASSERT_EQ(velkast::testing::RunProgram(std::wstring(L"\"") + TABULO_EXE + L"\" /RegServer"), 0); }
    static void TearDownTestSuite() { velkast::testing::RunProgram(std::wstring(L"\"") + TABULO_EXE + L"\" /UnregServer"); }

    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(apartment_.Result()));
        ASSERT_EQ(DispatchDriver::Create(L"Tabulo.Wizard", wizard_), S_OK);
        main_ = CreateWindowExW(0, L"STATIC", L"IDE main window", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        // Lets go of the server's object while the COM apartment still exists.
        wizard_ = DispatchDriver();
        DestroyWindow(main_);
    }

    // Declared before wizard_ so that it is destroyed after it; COM must outlast the interface
    // pointers used under it.
    velkast::testing::ComApartment apartment_;
    DispatchDriver wizard_;
    HWND main_ = nullptr;
};

TEST_F(WizardAddIn, NamesItselfWithItsMembersInOrder)
{
    Variant name, id;
    ASSERT_EQ(wizard_.Call(L"GetLongName", {}, &name), S_OK);
    EXPECT_EQ(TextOf(name.Get()), L"Velkast Database Wizard");
    ASSERT_EQ(wizard_.Call(L"GetID", {}, &id), S_OK);
    EXPECT_EQ(TextOf(id.Get()), L"-32767");
    // The ids run upward from 0x60030000 in the order of the members, so moving a member changes
    // its id and fails here.
    const std::pair<const wchar_t*, DISPID> members[] = {
        {L"OnEvent", 0x60030000}, {L"GetLongName", 0x60030001}, {L"GetID", 0x60030002}};
    for (const auto& [member, expected] : members) {
        DISPID dispid = 0;
        ASSERT_EQ(wizard_.IdOfName(member, dispid), S_OK);
        // The narrow message stream gets the length of the wide name, which is enough to tell the
        // three apart: 7, 11 and 5.
        EXPECT_EQ(dispid, expected) << std::wstring(member).size();
    }
}

TEST_F(WizardAddIn, EnablesOnlyItsOwnMenuItem)
{
    Variant mine = OnEvent(wizard_, 130, Variant(kCaption));
    // The type is asserted before V_BOOL reads the union, which would otherwise show the bits of
    // some other type.
    ASSERT_EQ(V_VT(&mine.Get()), VT_BOOL);
    EXPECT_EQ(V_BOOL(&mine.Get()), VARIANT_TRUE);
    Variant other = OnEvent(wizard_, 130, Variant(L"&Resource editor"));
    ASSERT_EQ(V_VT(&other.Get()), VT_BOOL);
    EXPECT_EQ(V_BOOL(&other.Get()), VARIANT_FALSE);
    EXPECT_EQ(V_VT(&OnEvent(wizard_, 999, Variant(L"")).Get()), VT_EMPTY);
    // A connection without a document manager fails, and a failure answers Null.
    EXPECT_EQ(V_VT(&OnEvent(wizard_, 250, Variant(L"no object")).Get()), VT_NULL);
}

TEST_F(WizardAddIn, ConnectsRunsTheWizardOverTheIdeAndDisconnects)
{
    MenuHandler menus;
    Documents documents(menus, main_);
    EXPECT_EQ(V_VT(&OnEvent(wizard_, 250, Variant(static_cast<IDispatch*>(&documents))).Get()), VT_EMPTY);
    ASSERT_EQ(menus.calls, (std::vector<std::wstring>{L"AddMenu Database C++ form wizard 3 -32767"}));

    // Another add-in's item opens nothing and leaves the main window enabled.
    EXPECT_EQ(V_VT(&OnEvent(wizard_, 131, Variant(L"Local tool")).Get()), VT_EMPTY);
    EXPECT_EQ(FindWindowW(nullptr, kWindowCaption), nullptr);
    EXPECT_TRUE(IsWindowEnabled(main_));

    // The item opens the wizard with the main window disabled; Cancel
    // closes it and gives the main window back.
    std::atomic<bool> sawDisabled{false}, cancelled{false};
    // The event 131 call below returns only when the wizard has closed, so Cancel has to come from
    // a second thread. It looks every 50 ms, 600 times at most, which is about 30 seconds.
    std::thread user([&] {
        for (int tries = 0; tries < 600 && !cancelled; ++tries) {
            Sleep(50);
            HWND window = FindWindowW(nullptr, kWindowCaption);
            if (!window || !IsWindowVisible(window))
                continue;
            // Read before Cancel is clicked, since closing the wizard enables the main window
            // again.
            sawDisabled = !IsWindowEnabled(main_);
            if (HWND cancel = FindChild(window, nullptr, L"Cancel")) {
                // Posted, not sent, so this thread does not wait inside the click while the wizard
                // closes.
                PostMessageW(cancel, BM_CLICK, 0, 0);
                cancelled = true;
            }
        }
    });
    EXPECT_EQ(V_VT(&OnEvent(wizard_, 131, Variant(kCaption)).Get()), VT_EMPTY);
    // The thread uses locals of this test by reference, so it is joined before they are checked or
    // go out of scope.
    user.join();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(sawDisabled);
    EXPECT_TRUE(IsWindowEnabled(main_));
    EXPECT_EQ(FindWindowW(nullptr, kWindowCaption), nullptr);

    EXPECT_EQ(V_VT(&OnEvent(wizard_, 251, Variant(L"")).Get()), VT_EMPTY);
    EXPECT_EQ(menus.calls.back(), L"DeleteMenu Database C++ form wizard 3 -32767");
}

} // namespace

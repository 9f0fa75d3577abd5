// The surface as a host meets it: registered by regsvr32 with the catalogue
// keys, created by ProgID, its members and events found by name under
// their dispatch ids, its clamps and its read-only members.
#include "ControlFixture.h"

#include "OwnDialogs.h"
#include "Programs.h"
#include "RegistryReader.h"
#include "designpad.h"

#include <algorithm>
#include <thread>

using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace designpad::test {
namespace {

// An object answer that holds no object.
bool IsNothing(const Variant& value)
{
    // The type is tested first because V_DISPATCH may be read only from a VT_DISPATCH variant.
    // VT_EMPTY and a VT_DISPATCH holding null both count as nothing.
    return value.Type() != VT_DISPATCH || V_DISPATCH(&value.Get()) == nullptr;
}

// Relative to HKEY_CLASSES_ROOT and without a closing backslash, so each subkey appended below
// brings its own.
constexpr const wchar_t* kClassKey = L"CLSID\\{62926063-B788-11D1-98C9-7A6210000000}";

TEST_F(SurfaceTest, RegistrationWritesTheClassAndCatalogueKeys)
{
    using velkast::testing::ClassesRootKeyExists;
    using velkast::testing::ReadClassesRootValue;
    EXPECT_EQ(ReadClassesRootValue(std::wstring(kProgId) + L"\\CLSID"), L"{62926063-B788-11D1-98C9-7A6210000000}");
    // The loop variable is a plain pointer, so it is made a std::wstring before the two texts can
    // be joined.
    for (const wchar_t* key : {L"\\Control", L"\\ToolboxBitmap32", L"\\MiscStatus", L"\\InprocServer32"})
        EXPECT_TRUE(ClassesRootKeyExists(kClassKey + std::wstring(key))) << key;
    // The type library's identifier differs from the class's in one digit, 62926060 against
    // 62926063. The library must also have its own key under TypeLib for this value to lead
    // anywhere.
    EXPECT_EQ(ReadClassesRootValue(kClassKey + std::wstring(L"\\TypeLib")), L"{62926060-B788-11D1-98C9-7A6210000000}");
    EXPECT_TRUE(ClassesRootKeyExists(L"TypeLib\\{62926060-B788-11D1-98C9-7A6210000000}"));
}

TEST_F(SurfaceTest, MembersAnswerByNameUnderTheirDispatchIds)
{
    // The surface's own members run from 1 to 28 without a gap, and the negative ids are the stock
    // ones of OLE controls. Clients bound early call by number alone, so renumbering a member
    // breaks them even if its name stays.
    const std::pair<const wchar_t*, DISPID> members[] = {
        {L"Dirty", 1},        {L"GridSizeX", 2},      {L"GridSizeY", 3},        {L"ZoomFactor", 4},
        {L"UserPointer", 5},  {L"DrawEdge", 6},       {L"AutoPane", 7},         {L"MouseInactive", 8},
        {L"CreateBackup", 9}, {L"Picture", 10},       {L"Controls", 11},        {L"Properties", 12},
        {L"ScrollBars", 13},  {L"OrgX", 14},          {L"OrgY", 15},            {L"MouseIcon", 16},
        {L"LoadFromFile", 17}, {L"Load", 18},         {L"Save", 19},            {L"Copy", 20},
        {L"Paste", 21},       {L"Cut", 22},           {L"CanPaste", 23},        {L"DeleteSelected", 24},
        {L"FromRealToScreen", 25}, {L"FromScreenToReal", 26}, {L"ControlFromPoint", 27}, {L"Duplicate", 28},
        {L"BackColor", -501}, {L"Font", -512},        {L"hWnd", -515},          {L"ForeColor", -513},
        {L"Refresh", -550},   {L"AboutBox", -552},
    };
    for (const auto& [name, expected] : members) {
        // Starts each round at 0, an id that no entry expects, so a lookup that fails cannot pass
        // on the id of the member before it.
        DISPID id = 0;
        EXPECT_EQ(surface_.IdOfName(name, id), S_OK) << name;
        EXPECT_EQ(id, expected) << name;
    }
    EXPECT_EQ(site_->EventsId(), DIID__DDesignPadEvents);
    // Events are looked up the other way round, from id to name, and have a numbering of their
    // own: 9 is CreateBackup among the members but Dirty here.
    const std::pair<DISPID, const wchar_t*> events[] = {
        {1, L"SetStatusText"}, {2, L"RequestPositionChange"}, {3, L"TrackFinished"}, {4, L"SelectionChange"},
        {5, L"MultipleSelection"}, {6, L"FormSaved"}, {7, L"PropertyChange"}, {8, L"NewPropertySetCreated"},
        {9, L"Dirty"}, {-605, L"MouseDown"},
    };
    for (const auto& [id, name] : events)
        EXPECT_EQ(site_->EventName(id), name) << id;
    Variant window;
    ASSERT_EQ(surface_.Get(L"hWnd", window), S_OK);
    // The handle travels as a long. Window handles have only 32 significant bits, so the same cast
    // on the site's handle loses nothing in a 64-bit process.
    long handle = 0;
    window.ToLong(handle);
    EXPECT_EQ(handle, static_cast<long>(reinterpret_cast<LONG_PTR>(site_->ControlWindow())));
}

// AboutBox is modal and holds this thread until the box closes, so a second thread has to be
// running beforehand to find the box, look at it and dismiss it.
TEST_F(SurfaceTest, AboutBoxShowsTheLibrarysDialogUntilItIsClosed)
{
    // GetModuleHandleW finds only a module that is already loaded and takes no reference, so there
    // is nothing to free afterwards.
    HINSTANCE library = GetModuleHandleW(designPadPath.c_str());
    // This and the next variable are written by the closer thread and read here only after the
    // join, which is why they need no lock.
    HINSTANCE dialogLibrary = nullptr;
    bool namesTheModule = false;
    std::thread closer([&] {
        HWND box = nullptr;
        // Waits for the box for at least about ten seconds, 2000 tries of 5 ms, and leaves the
        // loop as soon as it is found.
        for (int tries = 0; tries < 2000 && !box; ++tries) {
            box = velkast::testing::FindOwnBox(L"About DesignPad");
            if (!box)
                Sleep(5);
        }
        if (!box)
            return;
        // Both facts are read before the closing message is posted, since the window may be gone
        // at any moment after that.
        dialogLibrary = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(box, GWLP_HINSTANCE));
        namesTheModule = FindWindowExW(box, nullptr, L"Static", L"Form Designer ActiveX Module") != nullptr;
        // The same command a click on OK produces. It is posted rather than sent, so this thread
        // does not wait for the dialog to handle it.
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    // An EXPECT, because an ASSERT would return before the join, and destroying a thread that is
    // still joinable ends the process.
    EXPECT_EQ(surface_.Call(L"AboutBox", {}), S_OK);
    closer.join();
    EXPECT_EQ(dialogLibrary, library);
    EXPECT_TRUE(namesTheModule);
    EXPECT_EQ(velkast::testing::FindOwnBox(L"About DesignPad"), nullptr);
}

// A value out of range is not refused: the put answers S_OK and the nearest limit is stored, as
// 250 becomes 100 and -5 becomes 1.
TEST_F(SurfaceTest, ValuesAreKeptWithinTheirRanges)
{
    struct Case {
        const wchar_t* name;
        long set;
        const wchar_t* reads;
    };
    // Grid sizes run from 1 to 100 and the zoom from 1 to 4. Successive cases for one property
    // expect different values, so a put that did nothing would show.
    const Case cases[] = {
        {L"GridSizeX", 0, L"1"},   {L"GridSizeX", 250, L"100"}, {L"GridSizeX", 8, L"8"},
        {L"GridSizeY", -5, L"1"},  {L"GridSizeY", 101, L"100"}, {L"ZoomFactor", 0, L"1"},
        {L"ZoomFactor", 9, L"4"},  {L"ZoomFactor", 3, L"3"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(surface_.Put(c.name, Variant(c.set)), S_OK) << c.name;
        EXPECT_EQ(Property(surface_, c.name), c.reads) << c.name << " " << c.set;
    }
}

TEST_F(SurfaceTest, PositionsBeyondTheFormAreRefused)
{
    // The site stays where it was for a place beyond 4096 form units.
    DispatchDriver label = Create(L"Control!Label", 10, 10, 50, 30);
    // Varies only x. The fixed y of 15 lies within the label's 10 to 30, so the answer depends on
    // where the label stands horizontally.
    const auto hitsAt = [&](long x) {
        Variant hit;
        EXPECT_EQ(surface_.Call(L"ControlFromPoint", {x, 15L}, &hit), S_OK);
        return hit.Type() == VT_DISPATCH && V_DISPATCH(&hit.Get()) != nullptr;
    };
    Variant result;
    // The call succeeds although the label does not move, so only the hits show the refusal. A
    // move would have put the left edge at 5000 and made 5005 a hit.
    ASSERT_EQ(label.Call(L"SetPropertyValue", {L"(Left)", L"5000", true}, &result), S_OK);
    EXPECT_TRUE(hitsAt(15));
    EXPECT_FALSE(hitsAt(5005));
    // 4000 is within the limit, so the label now answers at 4005 and no longer at 15, its old
    // place.
    ASSERT_EQ(label.Call(L"SetPropertyValue", {L"(Left)", L"4000", true}, &result), S_OK);
    EXPECT_FALSE(hitsAt(15));
    EXPECT_TRUE(hitsAt(4005));
}

TEST_F(SurfaceTest, ControlsAndPropertiesCannotBeSet)
{
    Variant controls;
    ASSERT_EQ(surface_.Get(L"Controls", controls), S_OK);
    // The value put is the very object the property just gave, so the refusal cannot come from a
    // value of the wrong type. The cast is needed because the constant does not fit a signed
    // HRESULT.
    EXPECT_EQ(surface_.Put(L"Controls", controls), static_cast<HRESULT>(0x800A017F));
    EXPECT_EQ(surface_.Put(L"Properties", controls), static_cast<HRESULT>(0x800A017F));
}

TEST_F(SurfaceTest, TheFormsOwnSetIsAnnouncedAndAnswered)
{
    // The whole list is compared, so any other event recorded up to this point fails the test. The
    // ASSERT also guards the front() below, which needs a recorded event.
    ASSERT_EQ(site_->Names(), std::vector<std::wstring>{L"NewPropertySetCreated"});
    // The form's own set is announced with -1.
    EXPECT_EQ(site_->events.front().arguments.front(), L"-1");
    Variant form;
    ASSERT_EQ(surface_.Get(L"Properties", form), S_OK);
    ASSERT_EQ(form.Type(), VT_DISPATCH);
    DispatchDriver set(V_DISPATCH(&form.Get()));
    EXPECT_EQ(Text(set, L"GetClass"), L"Form");
    // Its place is the surface window's.
    EXPECT_EQ(Text(set, L"GetPropertyValue", {L"(Width)"}), L"600");
    // Width and height are those of the window the test starts with. Whoever changes that size
    // must change both texts.
    EXPECT_EQ(Text(set, L"GetPropertyValue", {L"(Height)"}), L"440");
}

TEST_F(SurfaceTest, LabelsAreNamedInTurnAndEveryKindIsCreated)
{
    // The first object takes the bare name and numbering starts with the second, at 1.
    for (const wchar_t* expected : {L"Label", L"Label1", L"Label2"}) {
        DispatchDriver label = Create(L"Control!Label");
        EXPECT_EQ(Text(label, L"GetName"), expected);
    }
    struct Kind {
        const wchar_t* className;
        const wchar_t* name;
        const wchar_t* property;
        const wchar_t* valueText;
    };
    // The default name is not simply the class name after the exclamation mark: Shape!Rect gives
    // Rectangle. Values from a list carry number and text together, as in 3 - Diagonal.
    const Kind kinds[] = {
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
        {L"Control!Generic", L"Generic", L"(Width)", L"50"},
        {L"Shape!Rect", L"Rectangle", L"FillColor", L"32768"},
        {L"Shape!Line", L"Line", L"LineStyle", L"3 - Diagonal"},
        {L"Shape!Poly", L"Poly", L"BorderWidth", L"1"},
        {L"Shape!RoundRect", L"RoundRect", L"BorderColor", L"0"},
        {L"Shape!Circle", L"Circle", L"(Height)", L"20"},
    };
    // Each object is 20 high and starts 25 below the one before, so none overlap. The sixteenth
    // runs from 415 to 435, still inside the form's height of 440.
    long top = 40;
    for (const Kind& kind : kinds) {
        // These bounds are where two of the table's values come from: 60 - 10 is Generic's width
        // of 50, and the added 20 is Circle's height.
        DispatchDriver set = Create(kind.className, 10, top, 60, top + 20);
        EXPECT_EQ(Text(set, L"GetClass"), kind.className);
        EXPECT_EQ(Text(set, L"GetName"), kind.name);
        EXPECT_GT(Number(set, L"CountProperties"), 6) << kind.className;
        EXPECT_EQ(Text(set, L"GetPropertyValue", {L"(Top)"}), std::to_wstring(top)) << kind.className;
        EXPECT_EQ(Text(set, L"GetPropertyValue", {kind.property}), kind.valueText) << kind.className;
        top += 25;
    }
    DispatchDriver controls = Controls();
    // Three labels and the sixteen kinds of the table.
    EXPECT_EQ(Number(controls, L"Count"), 19);
}

TEST_F(SurfaceTest, SettingAValueChangesTheObjectAndRaisesPropertyChange)
{
    DispatchDriver label = Create(L"Control!Label");
    // Drops what creating the label raised, so only events of the set below are searched.
    site_->events.clear();
    Variant result;
    ASSERT_EQ(label.Call(L"SetPropertyValue", {L"Caption", L"Hello", true}, &result), S_OK);
    EXPECT_EQ(Text(label, L"GetPropertyValue", {L"Caption"}), L"Hello");
    // Without this flag the test would pass if the event never came, as the checks in the loop run
    // only for a matching event.
    bool raised = false;
    for (const RecordedEvent& event : site_->events) {
        if (event.name == L"PropertyChange") {
            raised = true;
            EXPECT_EQ(event.arguments[1], L"Caption");
            EXPECT_EQ(event.arguments[2], L"Hello");
        }
    }
    EXPECT_TRUE(raised);
}

TEST_F(SurfaceTest, DirtyFiresOncePerCleanToDirtyChangeAndNotAfterAHostSet)
{
    DispatchDriver label = Create(L"Control!Label");
    // The surface must be clean before the first edit, otherwise that edit would be no change from
    // clean to dirty and raise nothing.
    ASSERT_EQ(surface_.Put(L"Dirty", Variant(false)), S_OK);
    site_->events.clear();
    Variant result;
    label.Call(L"SetPropertyValue", {L"Caption", L"One", true}, &result);
    label.Call(L"SetPropertyValue", {L"Caption", L"Two", true}, &result);
    // Counts when called and refers to the live list, so it can be used again after the list has
    // been cleared.
    const auto dirtyEvents = [&] {
        return std::count_if(site_->events.begin(), site_->events.end(),
                             [](const RecordedEvent& e) { return e.name == L"Dirty"; });
    };
    EXPECT_EQ(dirtyEvents(), 1);
    EXPECT_EQ(Property(surface_, L"Dirty"), L"True");

    // This time the host makes the change from clean to dirty. The list is cleared afterwards, so
    // the test says only that the next edit, on a surface already dirty, raises nothing.
    ASSERT_EQ(surface_.Put(L"Dirty", Variant(false)), S_OK);
    ASSERT_EQ(surface_.Put(L"Dirty", Variant(true)), S_OK);
    site_->events.clear();
    label.Call(L"SetPropertyValue", {L"Caption", L"Three", true}, &result);
    EXPECT_EQ(dirtyEvents(), 0);
}

TEST_F(SurfaceTest, ConversionsFollowZoomAndOrigin)
{
    // With zoom 2 and origin 10 form units and screen units no longer agree, so the hit below
    // shows which of them the point is given in.
    ASSERT_EQ(surface_.Put(L"ZoomFactor", Variant(2)), S_OK);
    ASSERT_EQ(surface_.Put(L"OrgX", Variant(10)), S_OK);
    Create(L"Control!Button", 20, 20, 60, 40);
    // Form (30, 25) lies inside the button; ControlFromPoint takes form units.
    Variant hit;
    ASSERT_EQ(surface_.Call(L"ControlFromPoint", {30L, 25L}, &hit), S_OK);
    ASSERT_EQ(hit.Type(), VT_DISPATCH);
    DispatchDriver set(V_DISPATCH(&hit.Get()));
    EXPECT_EQ(Text(set, L"GetName"), L"Button");
    // The same variant is used again, so the answer for an empty place must replace the button it
    // still holds.
    ASSERT_EQ(surface_.Call(L"ControlFromPoint", {300L, 300L}, &hit), S_OK);
    EXPECT_EQ(IsNothing(hit), true);
}

TEST_F(SurfaceTest, WithoutAWindowTheSurfaceHoldsNoForm)
{
    // A site of the test's own that is created but never activated, so its control gets no window.
    // The members still succeed and answer nothing, and a host has to look at the object, not only
    // at the HRESULT.
    auto site = velkast::activex::ControlSite::Make<RecordingSite>();
    ASSERT_EQ(site->CreateControl(kProgId), S_OK);
    DispatchDriver unplaced(site->Dispatch());
    Variant value;
    ASSERT_EQ(unplaced.Get(L"Controls", value), S_OK);
    EXPECT_TRUE(IsNothing(value));
    ASSERT_EQ(unplaced.Get(L"Properties", value), S_OK);
    EXPECT_TRUE(IsNothing(value));
    ASSERT_EQ(unplaced.Call(L"ControlFromPoint", {1L, 1L}, &value), S_OK);
    EXPECT_TRUE(IsNothing(value));
    site->Close();
}

TEST_F(SurfaceTest, APictureValueIsReadFromItsFile)
{
    // A 1 x 1 24-bit bitmap file.
    const unsigned char bitmap[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0,
                                    0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    0, 0, 0, 0, 0, 0, 255, 0};
    const std::wstring folder = velkast::testing::MakeTemporaryFolder(L"designpad-control-picture");
    const std::wstring path = folder + L"\\dot.bmp";
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    // The byte count is not examined, but WriteFile requires the pointer when no OVERLAPPED is
    // given.
    WriteFile(file, bitmap, sizeof bitmap, &written, nullptr);
    // The file was opened without sharing, so it has to be closed before the image can open it.
    CloseHandle(file);

    DispatchDriver image = Create(L"Control!Image");
    Variant result;
    // Two results are at work: the HRESULT of the call and the member's own answer. For the
    // missing file below the call still succeeds and only the answer differs from 0.
    ASSERT_EQ(image.Call(L"SetPropertyValue", {L"Picture", Variant(path), true}, &result), S_OK);
    EXPECT_EQ(TextOf(result.Get()), L"0");
    ASSERT_EQ(image.Call(L"SetPropertyValue", {L"Picture", Variant(folder + L"\\none.bmp"), true}, &result), S_OK);
    EXPECT_NE(TextOf(result.Get()), L"0");
}

} // namespace
} // namespace designpad::test

// Copy, Cut, Paste, CanPaste and Duplicate called by name on the surface:
// the names and places of the pasted and duplicated sites, and an empty
// clipboard that pastes nothing.
#include "ControlFixture.h"

using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace designpad::test {
namespace {

class ClipboardCommands : public SurfaceTest {
protected:
    ClipboardCommands() { EmptyTheClipboard(); }
    ~ClipboardCommands() override { EmptyTheClipboard(); }

    static void EmptyTheClipboard()
    {
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
    }

    // Name and rectangle of the site at index, as "Name left,top,width,height".
    std::wstring Describe(long index)
    {
        DispatchDriver controls = Controls();
        Variant item;
        EXPECT_EQ(controls.Call(L"Item", {Variant(index)}, &item), S_OK);
        if (item.Type() != VT_DISPATCH)
            return L"";
        DispatchDriver set(V_DISPATCH(&item.Get()));
        return Text(set, L"GetName") + L" " + Text(set, L"GetPropertyValue", {L"(Left)"}) + L"," +
               Text(set, L"GetPropertyValue", {L"(Top)"}) + L"," + Text(set, L"GetPropertyValue", {L"(Width)"}) +
               L"," + Text(set, L"GetPropertyValue", {L"(Height)"});
    }

    long Count()
    {
        DispatchDriver controls = Controls();
        return Number(controls, L"Count");
    }

    long Window() const { return static_cast<long>(reinterpret_cast<LONG_PTR>(host_)); }
};

TEST_F(ClipboardCommands, AnEmptyClipboardPastesNothing)
{
    EXPECT_EQ(Text(surface_, L"CanPaste"), L"False");
    ASSERT_EQ(surface_.Call(L"Paste", {Window()}), S_OK);
    EXPECT_EQ(Count(), 0);
}

TEST_F(ClipboardCommands, CopyPasteAndCutGiveNamesAndPlaces)
{
    Create(L"Control!Label", 30, 40, 70, 60);
    Create(L"Shape!Rect", 50, 45, 90, 85);
    DispatchDriver controls = Controls();
    ASSERT_EQ(controls.Call(L"SelectAllControls", {true}), S_OK);
    EXPECT_NE(Number(surface_, L"Copy", {Window()}), 0);
    EXPECT_EQ(Text(surface_, L"CanPaste"), L"True");

    ASSERT_EQ(surface_.Call(L"Paste", {Window()}), S_OK);
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(Describe(2), L"Label1 0,0,40,20");
    EXPECT_EQ(Describe(3), L"Rectangle1 20,5,40,40");
    EXPECT_EQ(Number(controls, L"CountSelected"), 2);

    // Cut takes the pasted pair away again.
    EXPECT_NE(Number(surface_, L"Cut", {Window()}), 0);
    EXPECT_EQ(Count(), 2);
}

TEST_F(ClipboardCommands, DuplicateShiftsByHalfTheGroupsSize)
{
    Create(L"Control!Button", 10, 10, 50, 30);
    DispatchDriver controls = Controls();
    ASSERT_EQ(controls.Call(L"SelectAllControls", {true}), S_OK);
    ASSERT_EQ(surface_.Call(L"Duplicate"), S_OK);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Describe(1), L"Button1 30,20,40,20");
    // Duplicate leaves the clipboard alone.
    EXPECT_EQ(Text(surface_, L"CanPaste"), L"False");
}

} // namespace
} // namespace designpad::test

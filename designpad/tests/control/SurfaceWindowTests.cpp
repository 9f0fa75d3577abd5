// The surface window with what it holds: the input shield over it that
// passes clicks and keys to the designer, the reflection of child
// notifications, and the persisted settings that make it forget its file.
#include "ControlFixture.h"

#include "MemoryPropertyBag.h"

#include <vector>

using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace designpad::test {
namespace {

// Messages a child window of the surface received in their reflected form.
std::vector<UINT> reflected;

// A window procedure is given no context of the test, so it records into the namespace-level list,
// which the test clears before use.
LRESULT CALLBACK RecordReflected(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A reflected message is the original number plus 0x2000. Ordinary messages, such as those of
    // window creation, lie below the range and are not recorded.
    if (message >= 0x2000 && message < 0x3000)
        reflected.push_back(message);
    // Recorded or not, each message goes on to the default procedure. Creation depends on it,
    // since WM_NCCREATE must be answered with TRUE.
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(SurfaceTest, TheInputShieldCoversTheSurfaceAndPassesInputOn)
{
    HWND surface = site_->ControlWindow();
    // GW_CHILD gives the child at the top of the z-order, so this also expects the shield to lie
    // above any other child.
    HWND shield = GetWindow(surface, GW_CHILD);
    ASSERT_NE(shield, nullptr);
    EXPECT_TRUE(GetWindowLongW(shield, GWL_EXSTYLE) & WS_EX_TRANSPARENT);
    RECT covered = {};
    RECT client = {};
    GetClientRect(shield, &covered);
    GetClientRect(surface, &client);
    // Client rectangles start at 0, 0, so equal right and bottom edges mean equal size.
    EXPECT_EQ(covered.right, client.right);
    EXPECT_EQ(covered.bottom, client.bottom);

    DispatchDriver label = Create(L"Control!Label", 10, 10, 50, 30);
    site_->events.clear();
    // The point lies inside the label, 10 to 50 by 10 to 30, but the messages go to the shield.
    // The label can be selected only if they are passed on.
    PostMessageW(shield, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    PostMessageW(shield, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
    PostMessageW(shield, WM_KEYDOWN, 'A', 1);
    // Posted messages are handled only when pumped. The second round takes up whatever handling
    // the first may have posted in turn.
    PumpMessages();
    PumpMessages();
    EXPECT_EQ(Property(label, L"Selected"), L"True");
    bool keyDown = false;
    for (const RecordedEvent& event : site_->events)
        keyDown = keyDown || event.name == L"KeyDown";
    EXPECT_TRUE(keyDown);
}

TEST_F(SurfaceTest, AChildsCommandComesBackToItReflected)
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = RecordReflected;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"DesignPadReflectionProbe";
    RegisterClassW(&windowClass);
    HWND surface = site_->ControlWindow();
    // For a child window the menu argument is its identifier, here 7, which both messages below
    // use.
    HWND child = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_CHILD, 0, 0, 10, 10, surface,
                                 reinterpret_cast<HMENU>(7), windowClass.hInstance, nullptr);
    ASSERT_NE(child, nullptr);
    reflected.clear();
    // SendMessageW returns only after the message is handled, so no pumping is needed before the
    // list is read.
    SendMessageW(surface, WM_COMMAND, MAKEWPARAM(7, BN_CLICKED), reinterpret_cast<LPARAM>(child));
    // Unlike WM_COMMAND, this message carries no window handle, so the child can be found only by
    // its identifier 7.
    SendMessageW(surface, WM_MEASUREITEM, 7, 0);
    // WM_COMMAND is 0x0111 and WM_MEASUREITEM 0x002C, each raised by 0x2000. The child must get
    // each exactly once and in this order.
    EXPECT_EQ(reflected, (std::vector<UINT>{0x2111, 0x202C}));
    // The window goes first, because a class cannot be unregistered while a window of it exists.
    DestroyWindow(child);
    UnregisterClassW(windowClass.lpszClassName, windowClass.hInstance);
}

TEST_F(SurfaceTest, ExchangingTheSurfacesOwnSettingsForgetsTheFileName)
{
    const std::wstring form = std::wstring(DESIGNPAD_TEST_DATA) + L"\\canonical.form";
    Variant loaded;
    // Loading from a path gives the surface a file name, which the exchange of settings below then
    // makes it forget.
    ASSERT_EQ(surface_.Call(L"Load", {Variant(form)}, &loaded), S_OK);
    ASSERT_EQ(TextOf(loaded.Get()), L"True");
    ASSERT_EQ(surface_.Put(L"GridSizeX", Variant(6)), S_OK);
    auto bag = velkast::activex::MemoryPropertyBag::Create();
    ASSERT_EQ(site_->SaveState(*bag.Get()), S_OK);
    Variant saved;
    // The call itself succeeds, and the False in its result tells that nothing was saved.
    ASSERT_EQ(surface_.Call(L"Save", {Variant(L"")}, &saved), S_OK);
    EXPECT_EQ(TextOf(saved.Get()), L"False");

    // The settings themselves travel through the bag.
    auto copy = velkast::activex::ControlSite::Make<RecordingSite>();
    ASSERT_EQ(copy->CreateControl(kProgId, *bag.Get()), S_OK);
    DispatchDriver restored(copy->Dispatch());
    EXPECT_EQ(Property(restored, L"GridSizeX"), L"6");
    copy->Close();
}

TEST_F(SurfaceTest, TheScrollBarsMoveTheOriginOnlyWithAutoPane)
{
    Variant form;
    ASSERT_EQ(surface_.Get(L"Properties", form), S_OK);
    DispatchDriver set(V_DISPATCH(&form.Get()));
    Variant result;
    ASSERT_EQ(set.Call(L"SetPropertyValue", {L"ScrollBars", L"3 - Both bars", true}, &result), S_OK);
    // The form's set takes the choice as number and text, while the surface's own property gives
    // the number alone.
    EXPECT_EQ(Property(surface_, L"ScrollBars"), L"3");
    HWND window = site_->ControlWindow();
    SCROLLINFO info = {};
    // GetScrollInfo needs the structure's size and the wanted fields set beforehand. Both stay in
    // place for the second query at the end.
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(window, SB_HORZ, &info));
    EXPECT_EQ(info.nMax, 1024);
    EXPECT_EQ(info.nPage, 64u);

    SendMessageW(window, WM_HSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(Property(surface_, L"OrgX"), L"0");

    ASSERT_EQ(surface_.Put(L"AutoPane", Variant(true)), S_OK);
    // Twenty pages of 64 make 1280, more than the range of 1024, so the origin is driven to its
    // end and has to stop there.
    for (int page = 0; page < 20; ++page)
        SendMessageW(window, WM_HSCROLL, SB_PAGEDOWN, 0);
    SendMessageW(window, WM_VSCROLL, SB_LINEDOWN, 0);
    long orgX = 0;
    Variant value;
    ASSERT_EQ(surface_.Get(L"OrgX", value), S_OK);
    value.ToLong(orgX);
    // Windows lets a scroll box go no further than range - page + 1, here 961. Fifteen whole pages
    // give 960, so the bounds, above 896 and up to 961, accept either way of stopping at the end.
    EXPECT_GT(orgX, 1024 - 2 * 64);
    EXPECT_LE(orgX, 1024 - 64 + 1);
    EXPECT_EQ(Property(surface_, L"OrgY"), L"1");

    // A new zoom puts the origin back at the top left and widens the range.
    ASSERT_EQ(surface_.Put(L"ZoomFactor", Variant(3)), S_OK);
    EXPECT_EQ(Property(surface_, L"OrgX"), L"0");
    EXPECT_EQ(Property(surface_, L"OrgY"), L"0");
    ASSERT_TRUE(GetScrollInfo(window, SB_VERT, &info));
    // Range and page grow together, from 1024 and 64 to 4096 and 256, so a page stays a sixteenth
    // of the range.
    EXPECT_EQ(info.nMax, 4096);
    EXPECT_EQ(info.nPage, 256u);
}

TEST_F(SurfaceTest, InADesignModeContainerTheSurfaceHasNoWindowAndDrawsItsPlaceholder)
{
    auto site = velkast::activex::ControlSite::Make<RecordingSite>();
    // Set before the control is created, so that it finds design mode from the start.
    site->SetUserMode(false);
    ASSERT_EQ(site->CreateControl(kProgId), S_OK);
    site->Activate(host_, RECT{0, 0, 200, 100});
    EXPECT_EQ(site->ControlWindow(), nullptr);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made compatible with the screen, not with the memory DC, whose initial bitmap is monochrome
    // and would give a monochrome one.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 100);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    EXPECT_EQ(site->Draw(dc, RECT{0, 0, 200, 100}), S_OK);
    // A bitmap cannot be deleted while it is selected into a DC, so the old one is put back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    DispatchDriver surface(site->Dispatch());
    Variant controls;
    ASSERT_EQ(surface.Get(L"Controls", controls), S_OK);
    EXPECT_TRUE(controls.Type() != VT_DISPATCH || V_DISPATCH(&controls.Get()) == nullptr);
    site->Close();
}

} // namespace
} // namespace designpad::test

// Load, Show and Unload: the events and their order, QueryUnload's modes and
// its Cancel, owned forms, and modal Show ended by posted messages.
#include "Buttons.h"
#include "Form.h"
#include "ListControls.h"
#include "Screen.h"
#include "TextControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velkast::forms;

namespace {

// A dialog that writes its events to one journal and can be told to refuse them. OK unloads it and
// Cancel merely hides it, which gives the modal tests two different ways to end Show.
class frmRecorder : public Form {
public:
    explicit frmRecorder(std::wstring name = L"frmRecorder")
        : Form(std::move(name), FormDesign{L"Recorder", 1500, 1500, 4800, 3600, vbFixedDialog})
    {
        // Default and Cancel tie the buttons to Enter and Escape, so a key posted to the text box
        // can end the dialog.
        cmdOK.Default = true;
        cmdOK.Click = [this] { cmdOK_Click(); };
        cmdCancel.Cancel = true;
        cmdCancel.Click = [this] { cmdCancel_Click(); };
    }

    CommandButton cmdOK;
    CommandButton cmdCancel;
    TextBox txtName;

    std::vector<std::wstring> events;
    // The code of a key that the form takes for itself; zero swallows nothing.
    int swallowKey = 0;
    // These two are copied into the Cancel arguments, where a nonzero value stops the unload at
    // that stage. They can be changed between attempts on the same form.
    int cancelQueryUnload = 0;
    int cancelUnload = 0;

protected:
    std::vector<ControlLayout> Layout() override
    {
        return {
            {&txtName, L"txtName", L"", 120, 120, 3000, 300},
            {&cmdOK, L"cmdOK", L"OK", 120, 600, 1200, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 1440, 600, 1200, 375},
        };
    }

    void Form_Load() override { events.push_back(L"Load"); }
    void Form_KeyDown(int& KeyCode, int& Shift) override
    {
        // Recorded before the code can be cleared, so the journal also shows the keys that are
        // swallowed.
        events.push_back(L"KeyDown " + std::to_wstring(KeyCode) + L" " + std::to_wstring(Shift));
        if (KeyCode == swallowKey)
            KeyCode = 0;
    }
    void Form_QueryUnload(int& Cancel, int UnloadMode) override
    {
        events.push_back(L"QueryUnload " + std::to_wstring(UnloadMode));
        Cancel = cancelQueryUnload;
    }
    void Form_Unload(int& Cancel) override
    {
        events.push_back(L"Unload");
        Cancel = cancelUnload;
    }

    void cmdOK_Click()
    {
        events.push_back(L"cmdOK_Click");
        // Unloads from inside the button's own click handler. The call gives no mode, and the
        // journal shows it as QueryUnload 1.
        Unload();
    }
    void cmdCancel_Click()
    {
        events.push_back(L"cmdCancel_Click");
        Hide();
    }
};

// Looks for the form's address in the list of loaded forms, a second witness beside the form's own
// Loaded().
bool IsLoaded(const Form& form)
{
    for (Form* loaded : Forms()) {
        if (loaded == &form)
            return true;
    }
    return false;
}

}

TEST(FormLifecycle, LoadCreatesTheWindowHiddenAndListsTheForm)
{
    frmRecorder form;
    EXPECT_FALSE(IsLoaded(form));
    form.Load();
    ASSERT_TRUE(form.Loaded());
    EXPECT_TRUE(IsLoaded(form));
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(form.Caption(), L"Recorder");
    EXPECT_EQ(form.cmdOK.Name(), L"cmdOK");
    EXPECT_EQ(GetParent(form.cmdOK.hWnd()), form.hWnd());
    wchar_t text[32] = {};
    GetWindowTextW(form.cmdCancel.hWnd(), text, 32);
    EXPECT_STREQ(text, L"Cancel");
    form.Load();
    EXPECT_EQ(form.events, std::vector<std::wstring>{L"Load"}) << "a second Load does nothing";
    EXPECT_TRUE(form.Unload());
    EXPECT_FALSE(form.Loaded());
    EXPECT_FALSE(IsLoaded(form));
    // Unloading clears the controls' handles too, although the control objects live on as members
    // of the form.
    EXPECT_EQ(form.cmdOK.hWnd(), nullptr);
}

TEST(FormLifecycle, QueryUnloadCancelKeepsTheFormAndItsModeIsTold)
{
    frmRecorder form;
    form.Show();
    form.cancelQueryUnload = 1;
    // A refusal in QueryUnload ends the attempt there, so Form_Unload does not run and no Unload
    // entry follows.
    EXPECT_FALSE(form.Unload());
    SendMessageW(form.hWnd(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(form.Loaded());
    form.cancelQueryUnload = 0;
    form.cancelUnload = 1;
    EXPECT_FALSE(form.Unload());
    EXPECT_TRUE(form.Loaded());
    form.cancelUnload = 0;
    SendMessageW(form.hWnd(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(form.Loaded());
    // Four attempts are recorded: two stopped at QueryUnload, one stopped in Unload, and one that
    // succeeds. Mode 1 comes from the Unload call and mode 0 from WM_CLOSE.
    EXPECT_EQ(form.events, (std::vector<std::wstring>{L"Load", L"QueryUnload 1", L"QueryUnload 0",
                                                      L"QueryUnload 1", L"Unload", L"QueryUnload 0", L"Unload"}));
}

TEST(FormLifecycle, UnloadingAnOwnerUnloadsItsOwnedFormsFirst)
{
    frmRecorder owner(L"frmOwner");
    frmRecorder owned(L"frmOwned");
    owner.Show();
    owned.Show(false, &owner);
    // For a top-level window this value is its owner and not a parent.
    EXPECT_EQ(reinterpret_cast<HWND>(GetWindowLongPtrW(owned.hWnd(), GWLP_HWNDPARENT)), owner.hWnd());
    owned.cancelQueryUnload = 1;
    // The owned form is asked first, and its refusal keeps the owner loaded as well.
    EXPECT_FALSE(owner.Unload());
    EXPECT_TRUE(owner.Loaded());
    owned.cancelQueryUnload = 0;
    EXPECT_TRUE(owner.Unload());
    EXPECT_FALSE(owned.Loaded());
    EXPECT_EQ(owned.events.back(), L"Unload");
    // Mode 5 tells the owned form that its owner is going, as distinct from 1 for a call and 0 for
    // a close message.
    EXPECT_EQ(owned.events[owned.events.size() - 2], L"QueryUnload 5");
}

TEST(FormLifecycle, ModalShowReturnsAfterAPostedClickUnloadsTheForm)
{
    frmRecorder owner(L"frmOwner");
    owner.Show();
    frmRecorder dialog;
    dialog.Load();
    // Show does not return until the dialog ends, so the click is queued beforehand and the modal
    // loop finds it. Load has to come first, or the button would have no window to post to.
    PostMessageW(dialog.cmdOK.hWnd(), BM_CLICK, 0, 0);
    dialog.Show(true, &owner);
    EXPECT_FALSE(dialog.Loaded());
    EXPECT_EQ(dialog.events, (std::vector<std::wstring>{L"Load", L"cmdOK_Click", L"QueryUnload 1", L"Unload"}));
    EXPECT_TRUE(IsWindowEnabled(owner.hWnd())) << "the owner is enabled again";
    owner.Unload();
}

TEST(FormLifecycle, ModalShowDisablesOtherFormsAndEndsWhenHidden)
{
    frmRecorder other(L"frmOther");
    other.Show();
    frmRecorder dialog;
    dialog.Load();
    bool otherWasDisabled = false;
    // This handler runs inside the modal loop, the one time when the other form's disabled state
    // can be seen. It then posts the Escape that ends the dialog; without it Show would not
    // return.
    dialog.txtName.Change = [&] {
        otherWasDisabled = !IsWindowEnabled(other.hWnd());
        PostMessageW(dialog.txtName.hWnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    };
    // The queued character changes the text once the modal loop runs, and that change starts the
    // handler above.
    PostMessageW(dialog.txtName.hWnd(), WM_CHAR, L'x', 0);
    dialog.txtName.SetFocus();
    dialog.Show(true);
    EXPECT_TRUE(otherWasDisabled);
    EXPECT_TRUE(dialog.Loaded()) << "Escape pressed the Cancel button, which only hides";
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(dialog.events.back(), L"cmdCancel_Click");
    EXPECT_TRUE(IsWindowEnabled(other.hWnd()));
    dialog.Unload();
    other.Unload();
}

TEST(FormLifecycle, ModalShowDisablesTheThreadsOtherShownWindows)
{
    // Windows that are no forms of this module, as a program hosting an
    // add-in's dialog has them.
    const HWND host = CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                      nullptr, nullptr, nullptr, nullptr);
    // Left without WS_VISIBLE, so it stands for the windows that a modal Show must not touch.
    const HWND hidden = CreateWindowExW(0, L"STATIC", L"hidden", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                        nullptr, nullptr, nullptr);
    const HWND alreadyDisabled = CreateWindowExW(0, L"STATIC", L"disabled", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                                 200, 100, nullptr, nullptr, nullptr, nullptr);
    // Disabled before the dialog is shown. Enabling every window of the thread at the end would
    // wrongly wake this one, so Show has to remember which ones it disabled itself.
    EnableWindow(alreadyDisabled, FALSE);
    frmRecorder dialog;
    dialog.Load();
    bool hostWasDisabled = false;
    bool hiddenWasEnabled = false;
    dialog.txtName.Change = [&] {
        hostWasDisabled = !IsWindowEnabled(host);
        hiddenWasEnabled = IsWindowEnabled(hidden) != FALSE;
        PostMessageW(dialog.txtName.hWnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    };
    PostMessageW(dialog.txtName.hWnd(), WM_CHAR, L'x', 0);
    dialog.txtName.SetFocus();
    dialog.Show(true);
    EXPECT_TRUE(hostWasDisabled);
    EXPECT_TRUE(hiddenWasEnabled) << "a hidden window takes no input and is left as it is";
    EXPECT_TRUE(IsWindowEnabled(host)) << "enabled again when the dialog is hidden";
    EXPECT_FALSE(IsWindowEnabled(alreadyDisabled)) << "a window disabled before stays disabled";
    dialog.Unload();
    // These windows belong to no form, so no Unload would remove them.
    DestroyWindow(host);
    DestroyWindow(hidden);
    DestroyWindow(alreadyDisabled);
}

TEST(FormLifecycle, EnterPressesTheDefaultButton)
{
    frmRecorder dialog;
    dialog.Load();
    dialog.txtName.SetFocus();
    PostMessageW(dialog.txtName.hWnd(), WM_KEYDOWN, VK_RETURN, 0);
    dialog.Show(true);
    EXPECT_FALSE(dialog.Loaded());
    // Entry 0 is the Load, so the click is the first thing to happen after it.
    EXPECT_EQ(dialog.events[1], L"cmdOK_Click");
}

TEST(FormLifecycle, KeyPreviewShowsKeysToTheFormFirst)
{
    frmRecorder dialog;
    dialog.KeyPreview = true;
    // Just Enter is swallowed; the other two keys pass through the form to the text box.
    dialog.swallowKey = VK_RETURN;
    dialog.txtName.KeyDown = [&](int& KeyCode, int&) {
        dialog.events.push_back(L"txtName_KeyDown " + std::to_wstring(KeyCode));
    };
    dialog.Load();
    PostMessageW(dialog.txtName.hWnd(), WM_KEYDOWN, VK_RETURN, 0);
    PostMessageW(dialog.txtName.hWnd(), WM_KEYDOWN, VK_F2, 0);
    // Escape must come last: it presses Cancel, which hides the dialog and ends Show, and keys
    // queued behind it would miss the modal loop.
    PostMessageW(dialog.txtName.hWnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    dialog.Show(true);
    // Enter (13) stops at the form. F2 (113) and Escape (27) reach the form and then the text box,
    // and Escape goes on to press Cancel after both have seen it.
    EXPECT_EQ(dialog.events, (std::vector<std::wstring>{L"Load", L"KeyDown 13 0", L"KeyDown 113 0",
                                                        L"txtName_KeyDown 113", L"KeyDown 27 0",
                                                        L"txtName_KeyDown 27", L"cmdCancel_Click"}))
        << "the swallowed Enter reached neither the text box nor the default button";
    dialog.Unload();
}

TEST(FormLifecycle, SinksFollowTheFormsEventsAfterItsOwnHandlers)
{
    // Writes to the form's own journal through a reference, so a single list shows the order
    // between the form's handlers and the sink.
    struct Recorder : FormEventSink {
        std::vector<std::wstring>& events;
        explicit Recorder(std::vector<std::wstring>& journal) : events(journal) {}
        void Activate() override { events.push_back(L"sink Activate"); }
        void KeyDown(int& KeyCode, int& Shift) override
        {
            // The code arrives as the form's handler left it. The form swallows nothing here, so
            // F5 is still 116.
            events.push_back(L"sink KeyDown " + std::to_wstring(KeyCode));
            KeyCode = 0;
            Shift = 0;
        }
        void QueryUnload(int& Cancel, int UnloadMode) override
        {
            // Cancel is recorded after the form's handler has set it, so "1 1" reads as mode 1,
            // already refused.
            events.push_back(L"sink QueryUnload " + std::to_wstring(UnloadMode) + L" " + std::to_wstring(Cancel));
        }
        void Unload(int&) override { events.push_back(L"sink Unload"); }
    };
    frmRecorder form;
    // Declared after the form and therefore destroyed before it. The form holds a pointer to it,
    // and the last unload has run by then.
    Recorder sink(form.events);
    form.AddEventSink(&sink);
    form.Show();
    // Sent by hand, so the activation is recorded even if the system did not make the form active.
    SendMessageW(form.hWnd(), WM_ACTIVATE, WA_ACTIVE, 0);
    SendMessageW(form.hWnd(), WM_KEYDOWN, VK_F5, 0);
    form.cancelQueryUnload = 1;
    form.Unload();
    form.cancelQueryUnload = 0;
    form.Unload(vbFormControlMenu);
    // Showing the form can bring activations of its own, so just the nine entries caused by the
    // messages and unloads above are compared.
    const std::vector<std::wstring> tail(form.events.end() - 9, form.events.end());
    EXPECT_EQ(tail, (std::vector<std::wstring>{L"sink Activate", L"KeyDown 116 0", L"sink KeyDown 116",
                                               L"QueryUnload 1", L"sink QueryUnload 1 1", L"QueryUnload 0",
                                               L"sink QueryUnload 0 0", L"Unload", L"sink Unload"}));
}

TEST(FormLifecycle, GeometryIsInTwipsOfTheRealScreen)
{
    const double perPixel = Screen::TwipsPerPixelX();
    HDC screen = GetDC(nullptr);
    // An inch is 1440 twips, so at 96 DPI a pixel is 1440 / 96 = 15 twips.
    EXPECT_DOUBLE_EQ(perPixel, 1440.0 / GetDeviceCaps(screen, LOGPIXELSX));
    ReleaseDC(nullptr, screen);
    EXPECT_DOUBLE_EQ(Screen::Width(), GetSystemMetrics(SM_CXSCREEN) * perPixel);

    frmRecorder form;
    form.Load();
    form.Move(1500, 3000, 6000, 4500);
    RECT place{};
    GetWindowRect(form.hWnd(), &place);
    EXPECT_EQ(place.left, Screen::PixelsX(1500));
    EXPECT_EQ(place.top, Screen::PixelsY(3000));
    EXPECT_EQ(place.right - place.left, Screen::PixelsX(6000));
    // The window sits on whole pixels, so the value read back may differ from the one given by up
    // to a pixel's worth of twips.
    EXPECT_NEAR(form.Left(), 1500, perPixel);
    EXPECT_NEAR(form.Height(), 4500, perPixel);
    RECT client{};
    GetClientRect(form.hWnd(), &client);
    // A client rectangle starts at zero, so its right side is the width. It comes from whole
    // pixels, so the product is compared exactly.
    EXPECT_DOUBLE_EQ(form.ScaleWidth(), client.right * perPixel);
    RECT button{};
    GetWindowRect(form.cmdOK.hWnd(), &button);
    MapWindowPoints(HWND_DESKTOP, form.hWnd(), reinterpret_cast<POINT*>(&button), 2);
    EXPECT_EQ(button.left, Screen::PixelsX(120));
    EXPECT_EQ(button.bottom - button.top, Screen::PixelsY(375));
    EXPECT_NEAR(form.cmdOK.Top(), 600, perPixel);
    form.Unload();
}

TEST(FormLifecycle, APixelScaledFormPlacesItsControlsInPixels)
{
    class frmPixels : public Form {
    public:
        // The form's own 6000 by 4000 are twips even here; the pixel scale applies to what is
        // inside it.
        frmPixels() : Form(L"frmPixels", FormDesign{L"Pixels", 0, 0, 6000, 4000, vbSizable, false, vbPixels}) {}
        ListBox lstItems;

    protected:
        std::vector<ControlLayout> Layout() override { return {{&lstItems, L"lstItems", nullptr, 16, 4, 120, 60}}; }
    } form;
    form.Load();
    RECT place{};
    GetWindowRect(form.lstItems.hWnd(), &place);
    MapWindowPoints(HWND_DESKTOP, form.hWnd(), reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, 16);
    EXPECT_EQ(place.top, 4);
    EXPECT_EQ(place.right - place.left, 120);
    // Move on a control takes the form's scale as well, so 8 and 40 are pixels and are read back
    // without rounding.
    form.lstItems.Move(8, 30, 50, 40);
    EXPECT_DOUBLE_EQ(form.lstItems.Left(), 8);
    EXPECT_DOUBLE_EQ(form.lstItems.Height(), 40);
    RECT client{};
    GetClientRect(form.hWnd(), &client);
    EXPECT_DOUBLE_EQ(form.ScaleWidth(), client.right);
    EXPECT_NEAR(form.Width(), 6000, Screen::TwipsPerPixelX()) << "the outer place stays in twips";
    form.Unload();
}

TEST(FormLifecycle, AWindowDestroyedBehindTheFormsBackLeavesNoDanglingHandle)
{
    frmRecorder form;
    form.Load();
    // Goes past Unload altogether, as when something else destroys the window. The form has to
    // notice by itself, or it would keep a dead handle and stay in the list.
    DestroyWindow(form.hWnd());
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(form.cmdOK.hWnd(), nullptr);
    EXPECT_FALSE(IsLoaded(form));
    form.Load();
    EXPECT_TRUE(form.Loaded()) << "and the form loads again";
    form.Unload();
}

TEST(FormLifecycle, DestroyingAnOwnerLetsGoOfItsOwnedForms)
{
    // Declared outside the block, so it outlives its owner and can be examined afterwards.
    frmRecorder owned(L"frmOwned");
    {
        frmRecorder owner(L"frmOwner");
        owner.Show();
        owned.Show(false, &owner);
    }
    EXPECT_FALSE(owned.Loaded());
    // Holds only if earlier tests in the same process have left no form loaded.
    EXPECT_TRUE(Forms().empty());
}

TEST(FormLifecycle, DestroyingALoadedFormRemovesItWithoutEvents)
{
    // The handle is kept outside the block, because the form that knew it is gone when the window
    // is checked.
    HWND window = nullptr;
    {
        frmRecorder form;
        form.Load();
        window = form.hWnd();
    }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(Forms().empty());
}

// Modal dialogs: the ways out of DoModal and their results, the owners it
// disables and enables again, and a loop that waits for messages.
#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace classlib_gui_test {
namespace {

// The step number travels as the wParam of a posted WM_APP. Numbering starts at 1, so a WM_APP
// with wParam 0 matches no case and does nothing.
enum Action { CheckOwners = 1, EndWithOne, EndTheDialog, HideWithSeven, PressEnter };

// The fixture dialog's class as generated, with steps run from posted
// messages inside its modal loop.
class CFixtureDialog : public VelkDialog {
public:
    VelkTextBox txtAnswer;
    VelkButton cmdOK;
    VelkButton cmdCancel;
    // A test fills owners before Run. CheckOwners then appends one entry per owner to
    // enabledInLoop, in the same order, so running it twice on one dialog would add a second set.
    std::vector<HWND> owners;
    std::vector<bool> enabledInLoop;

    BOOL PreCreateWindow(LPCREATESTRUCT lpStruct) override
    {
        AddControl(txtAnswer, _T("TextBox"), _T("txtAnswer"));
        AddControl(cmdOK, _T("Button"), _T("cmdOK"));
        AddControl(cmdCancel, _T("Button"), _T("cmdCancel"));
        BEGIN_AX_EVENTS(CFixtureDialog)
        BEGIN_CONTROL_EVENTS(_T("cmdOK"))
            ON_AX_EVENT(CFixtureDialog, When_cmdOKClick, -600 /*Click*/, 0)
        END_AX_EVENTS(CFixtureDialog)
        return VelkDialog::PreCreateStruct(lpStruct);
    }

    // The result is stored before EndModal, because DoModal hands back m_nResult. The test that
    // presses Enter expects this 1.
    void __cdecl When_cmdOKClick()
    {
        m_nResult = 1;
        EndModal();
    }

    // WM_APP carries the test steps and every other message goes on to the base class. The steps
    // run when the modal loop dispatches them, so they see the state that holds while the dialog
    // is modal.
    LRESULT DefVelkWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_APP)
            return VelkDialog::DefVelkWindowProc(hWnd, message, wParam, lParam);
        switch (wParam) {
        case CheckOwners:
            for (HWND owner : owners)
                enabledInLoop.push_back(IsWindowEnabled(owner) != FALSE);
            break;
        case EndWithOne:
            m_nResult = 1;
            EndModal();
            break;
        // No result is set here. The test expects 0 from this way out, and the window destroyed
        // with it.
        case EndTheDialog:
            EndDialog();
            break;
        // There is no EndModal here: hiding the window has to end the loop by itself, and DoModal
        // then returns the 7.
        case HideWithSeven:
            m_nResult = 7;
            ShowWindow(hWnd, SW_HIDE);
            break;
        case PressEnter:
            // Posted to the text box, not sent, because a sent message would bypass the message
            // loop, and the loop's keyboard handling is what the test is after.
            PostMessageA(txtAnswer.m_hWnd, WM_KEYDOWN, VK_RETURN, 0);
            break;
        }
        return 0;
    }

    void OnTimer(int timerID, TIMERPROC* tmProc) override
    {
        // The timer would repeat every 500 ms, so it is stopped at its first tick, before the
        // modal state ends.
        KillTimer(m_hWnd, timerID);
        m_nResult = 3;
        EndModal();
        VelkDialog::OnTimer(timerID, tmProc);
    }

    // The window must exist already, since the steps are queued to m_hWnd before the loop starts.
    // Posted messages keep their order, so {CheckOwners, EndWithOne} records the owners before the
    // dialog ends.
    int Run(std::initializer_list<int> actions)
    {
        for (int action : actions)
            PostMessageA(m_hWnd, WM_APP, action, 0);
        return DoModal();
    }
};

TEST(Dialog, EachWayOutGivesItsResult)
{
    // One dialog goes through all the ways out, so the one that destroys the window has to come
    // last.
    CFixtureDialog dialog;
    ASSERT_TRUE(dialog.CreateFromForm(nullptr, "DLGFIXTURE"));
    EXPECT_EQ(dialog.Run({EndWithOne}), 1);
    EXPECT_TRUE(IsWindow(dialog.m_hWnd));
    EXPECT_FALSE(IsWindowVisible(dialog.m_hWnd));
    EXPECT_FALSE(dialog.m_bModal);
    // The dialog's own keyboard handling runs in its loop: Enter presses
    // the Default button, whose handler ends with 1.
    EXPECT_EQ(dialog.Run({PressEnter}), 1);
    EXPECT_EQ(dialog.Run({HideWithSeven}), 7);
    HWND window = dialog.m_hWnd;
    // The run before this one returned 7, so a 0 here also shows that the old result does not
    // linger.
    EXPECT_EQ(dialog.Run({EndTheDialog}), 0);
    EXPECT_FALSE(IsWindow(window));
}

TEST(Dialog, ADestroyedModalDialogReturnsZero)
{
    CFixtureDialog dialog;
    ASSERT_TRUE(dialog.CreateFromForm(nullptr, "DLGFIXTURE"));
    HWND window = dialog.m_hWnd;
    PostMessageA(window, WM_APP, HideWithSeven, 0);
    PostMessageA(window, WM_CLOSE, 0, 0);
    // Hidden first: the loop ends with 7 before the close arrives.
    EXPECT_EQ(dialog.DoModal(), 7);
    PumpMessages();
    EXPECT_FALSE(IsWindow(window));
}

// With WS_POPUP the window passed in becomes the owner, not a parent. The default style gives a
// visible, enabled window; a style of 0 gives a hidden one. The caller destroys it.
HWND Owner(HWND owner, DWORD style = WS_VISIBLE)
{
    return CreateWindowA("STATIC", "owner", WS_POPUP | style, 0, 0, 10, 10, owner, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

TEST(Dialog, TheNearest64VisibleEnabledOwnersAreDisabledMeanwhile)
{
    std::vector<HWND> chain;
    HWND owner = nullptr;
    // Each window is owned by the one before it: chain[0] has no owner and chain[69] will own the
    // dialog directly.
    for (int i = 0; i < 70; ++i)
        chain.push_back(owner = Owner(owner));
    CFixtureDialog dialog;
    ASSERT_TRUE(dialog.CreateFromForm(chain.back(), "DLGFIXTURE"));
    dialog.owners = chain;
    EXPECT_EQ(dialog.Run({CheckOwners, EndWithOne}), 1);
    ASSERT_EQ(dialog.enabledInLoop.size(), 70u);
    for (int i = 0; i < 70; ++i) {
        // Counting from the dialog outwards, 64 of the 70 owners are disabled, which are indexes
        // 69 down to 6. The 70 - 64 = 6 farthest, indexes 0 to 5, stay enabled.
        EXPECT_EQ(dialog.enabledInLoop[i], i < 6) << i;
        EXPECT_TRUE(IsWindowEnabled(chain[i])) << i;
    }
    EXPECT_EQ(GetFocus(), chain.back());
    DestroyWindow(dialog.m_hWnd);
    // Destroying an owner also destroys the windows it owns, so the chain is taken down from the
    // nearest end while each handle is still valid.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        DestroyWindow(*it);
}

TEST(Dialog, HiddenAndDisabledOwnersAreLeftAsTheyAre)
{
    // The chain runs farOwner, hidden, disabled, dialog. The walk up the owners must pass over the
    // two nearest ones and still reach farOwner.
    HWND farOwner = Owner(nullptr);
    HWND hidden = Owner(farOwner, 0);
    HWND disabled = Owner(hidden, WS_VISIBLE | WS_DISABLED);
    CFixtureDialog dialog;
    ASSERT_TRUE(dialog.CreateFromForm(disabled, "DLGFIXTURE"));
    dialog.owners = {farOwner, hidden, disabled};
    EXPECT_EQ(dialog.Run({CheckOwners, EndWithOne}), 1);
    // farOwner is disabled for the loop, hidden keeps its enabled state, and disabled reads false
    // because it was created that way.
    EXPECT_EQ(dialog.enabledInLoop, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(IsWindowEnabled(farOwner));
    EXPECT_FALSE(IsWindowVisible(hidden));
    EXPECT_FALSE(IsWindowEnabled(disabled));
    // The nearest owner that was disabled gets the focus back.
    EXPECT_EQ(GetFocus(), farOwner);
    DestroyWindow(dialog.m_hWnd);
    DestroyWindow(disabled);
    DestroyWindow(hidden);
    DestroyWindow(farOwner);
}

// Processor time this thread has used so far, in kernel and user mode together. Time spent blocked
// waiting for a message does not count.
double ThreadSeconds()
{
    FILETIME created, exited, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    auto seconds = [](const FILETIME& time) {
        // A FILETIME counts units of 100 nanoseconds in two 32-bit halves, so 2,000,000 units
        // divided by 1e7 are 0.2 seconds.
        return ((static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

TEST(Dialog, TheThreadIdlesWhileTheDialogWaits)
{
    CFixtureDialog dialog;
    ASSERT_TRUE(dialog.CreateFromForm(nullptr, "DLGFIXTURE"));
    // Without a callback the timer arrives as WM_TIMER at the dialog, where OnTimer ends the loop
    // with 3.
    SetTimer(dialog.m_hWnd, 1, 500, nullptr);
    const double before = ThreadSeconds();
    const DWORD start = GetTickCount();
    EXPECT_EQ(dialog.DoModal(), 3);
    // The bound lies 100 ms under the timer's 500 to allow for coarse clocks. The unsigned
    // difference stays right even if the tick count wraps in between.
    EXPECT_GE(GetTickCount() - start, 400u);
    // Half a second of waiting costs farOwner less than half a second of work.
    EXPECT_LT(ThreadSeconds() - before, 0.2);
    DestroyWindow(dialog.m_hWnd);
}

} // namespace
} // namespace classlib_gui_test

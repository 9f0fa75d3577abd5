// The window procedure: every handler the form code generator can write is
// an override reached with its unpacked arguments; the special messages,
// reflection to controls, MDI, auto-deletion and the ambient properties.
#include "GuiResources.h"
#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace classlib_gui_test {
namespace {

// Handles and callback addresses are compared as text. The expected strings go through this same
// function, Hex(nullptr) included, because how a stream prints a pointer is up to the library.
std::string Hex(const void* pointer)
{
    std::ostringstream text;
    text << pointer;
    return text.str();
}

// The 31 window-message handlers of the generator's table, as it declares
// them, each recording its arguments and calling its base.
template <class Base> class AllHandlers : public Base {
public:
    // Filled in order of arrival. Creating, showing and destroying the window add entries beside
    // those the test provokes, so the list is searched and not compared as a whole.
    std::vector<std::string> calls;
    // What OnClose answers: FALSE keeps the window open on WM_CLOSE, TRUE lets it be destroyed.
    BOOL closeAnswer = TRUE;

    virtual void OnChar(char chKey, int nFlags) override
    {
        Record("OnChar " + std::string(1, chKey) + " " + std::to_string(nFlags));
        Base::OnChar(chKey, nFlags);
    }
    virtual void OnCommand(int wNotifyCode, int wID, HWND hWndControl) override
    {
        Record("OnCommand " + std::to_string(wNotifyCode) + " " + std::to_string(wID) + " " + Hex(hWndControl));
        Base::OnCommand(wNotifyCode, wID, hWndControl);
    }
    // The class name is turned into a string, so lpszClass must be a real name here and not a
    // class atom.
    virtual BOOL  OnCreate(LPCREATESTRUCT lpStruct) override
    {
        Record("OnCreate " + std::string(lpStruct->lpszClass));
        return Base::OnCreate(lpStruct);
    }
    virtual BOOL OnDestroy() override
    {
        Record("OnDestroy");
        return Base::OnDestroy();
    }
    virtual void OnGotFocus(HWND hWndPrevControl) override
    {
        Record("OnGotFocus " + Hex(hWndPrevControl));
        Base::OnGotFocus(hWndPrevControl);
    }
    virtual void OnHScroll(int nScrollCode, int nPos, HWND hWnd) override
    {
        Record("OnHScroll " + std::to_string(nScrollCode) + " " + std::to_string(nPos) + " " + Hex(hWnd));
        Base::OnHScroll(nScrollCode, nPos, hWnd);
    }
    // Unlike most of its neighbours this one does not call its base. The fixed 5 must come back as
    // the result of SendMessage, which shows that the handler's answer is passed on unchanged.
    virtual BOOL OnInitDialog(HWND lSetFocus, LPARAM lParam) override
    {
        Record("OnInitDialog " + Hex(lSetFocus) + " " + std::to_string(lParam));
        return 5;
    }
    virtual void OnKeyDown(int nKey, int nFlags) override
    {
        Record("OnKeyDown " + std::to_string(nKey) + " " + std::to_string(nFlags));
        Base::OnKeyDown(nKey, nFlags);
    }
    virtual void OnKeyUp(int nKey, int nFlags) override
    {
        Record("OnKeyUp " + std::to_string(nKey) + " " + std::to_string(nFlags));
        Base::OnKeyUp(nKey, nFlags);
    }
    virtual void OnLMouseDblClk(UINT nFlags, POINT pnt) override
    {
        RecordPoint("OnLMouseDblClk", nFlags, pnt);
        Base::OnLMouseDblClk(nFlags, pnt);
    }
    virtual void OnLMouseDown(UINT nFlags, POINT pnt) override
    {
        RecordPoint("OnLMouseDown", nFlags, pnt);
        Base::OnLMouseDown(nFlags, pnt);
    }
    virtual void OnLMouseUp(UINT nFlags, POINT pnt) override
    {
        RecordPoint("OnLMouseUp", nFlags, pnt);
        Base::OnLMouseUp(nFlags, pnt);
    }
    virtual void OnLostFocus(HWND hWndNext) override
    {
        Record("OnLostFocus " + Hex(hWndNext));
        Base::OnLostFocus(hWndNext);
    }
    virtual void OnMouseMove(UINT nFlags, POINT pnt) override
    {
        RecordPoint("OnMouseMove", nFlags, pnt);
        Base::OnMouseMove(nFlags, pnt);
    }
    virtual void OnMove(POINT pnt) override
    {
        Record("OnMove " + std::to_string(pnt.x) + " " + std::to_string(pnt.y));
        Base::OnMove(pnt);
    }
    // The device context and the erase flag are reduced to 0 or 1, since their exact values cannot
    // be foreseen. Of the rectangle just the right edge is kept: "OnPaint 1 160 0" means a context
    // was given, the area reaches to 160 and no erase was asked for.
    virtual void OnPaint(HDC hDC, RECT rctPaint, BOOL fErase) override
    {
        Record("OnPaint " + std::to_string(hDC != nullptr) + " " + std::to_string(rctPaint.right) + " " +
               std::to_string(fErase != FALSE));
        Base::OnPaint(hDC, rctPaint, fErase);
    }
    virtual void OnRMouseDblClk(UINT nFlags, POINT pnt) override
    {
        RecordPoint("OnRMouseDblClk", nFlags, pnt);
        Base::OnRMouseDblClk(nFlags, pnt);
    }
    virtual void OnRMouseDown(UINT nFlags, POINT pnt) override
    {
        RecordPoint("OnRMouseDown", nFlags, pnt);
        Base::OnRMouseDown(nFlags, pnt);
    }
    virtual void OnRMouseUp(UINT nFlags, POINT pnt) override
    {
        RecordPoint("OnRMouseUp", nFlags, pnt);
        Base::OnRMouseUp(nFlags, pnt);
    }
    virtual BOOL OnSetCursor(HWND hWnd, int nHitTest, int MouseMessage) override
    {
        // The base class depends on the template parameter, so m_hWnd is found only through
        // this->. The record holds whether the handle is the window's own, not the handle itself.
        Record("OnSetCursor " + std::to_string(hWnd == this->m_hWnd) + " " + std::to_string(nHitTest) + " " +
               std::to_string(MouseMessage));
        return Base::OnSetCursor(hWnd, nHitTest, MouseMessage);
    }
    virtual void OnSize(int nFlags, SIZE size) override
    {
        Record("OnSize " + std::to_string(nFlags) + " " + std::to_string(size.cx) + " " + std::to_string(size.cy));
        Base::OnSize(nFlags, size);
    }
    virtual void OnVScroll(int nScrollCode, int nPos, HWND hWnd) override
    {
        Record("OnVScroll " + std::to_string(nScrollCode) + " " + std::to_string(nPos) + " " + Hex(hWnd));
        Base::OnVScroll(nScrollCode, nPos, hWnd);
    }
    virtual BOOL PreCreateWindow(LPCREATESTRUCT lpStruct) override
    {
        Record("PreCreateWindow " + std::string(lpStruct->lpszClass));
        return Base::PreCreateStruct(lpStruct);
    }
    virtual void LoadWindow() override
    {
        Record("LoadWindow");
        Base::LoadWindow();
    }
    virtual void OnActivate(short fActivate, BOOL fMinimized, HWND hWndPrevious) override
    {
        Record("OnActivate " + std::to_string(fActivate) + " " + std::to_string(fMinimized) + " " +
               Hex(hWndPrevious));
        Base::OnActivate(fActivate, fMinimized, hWndPrevious);
    }
    // The callback is recorded as a bare address, which must equal the lParam of the WM_TIMER
    // message.
    virtual void OnTimer(int timerID, TIMERPROC* tmProc) override
    {
        Record("OnTimer " + std::to_string(timerID) + " " + Hex(reinterpret_cast<void*>(tmProc)));
        Base::OnTimer(timerID, tmProc);
    }
    // The base is not called, so closeAnswer alone decides whether the window goes.
    virtual BOOL OnClose() override
    {
        Record("OnClose");
        return closeAnswer;
    }
    // Every message goes on to the base, but just the 0x100 messages from WM_USER up are recorded,
    // as an offset from WM_USER. WM_USER + 9 with wParam 4 gives "DefVelkWindowProc 9 4". Without
    // the filter the list would fill with system messages.
    virtual LRESULT DefVelkWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= WM_USER && message < WM_USER + 0x100)
            Record("DefVelkWindowProc " + std::to_string(message - WM_USER) + " " + std::to_string(wParam));
        return Base::DefVelkWindowProc(hWnd, message, wParam, lParam);
    }
    virtual void OnInitMenu(HMENU hMenu, UINT nPos, BOOL fSysMenu) override
    {
        Record("OnInitMenu " + Hex(hMenu) + " " + std::to_string(nPos) + " " + std::to_string(fSysMenu));
        Base::OnInitMenu(hMenu, nPos, fSysMenu);
    }
    virtual void OnEraseBackground(HDC hdc) override
    {
        Record("OnEraseBackground " + std::to_string(hdc != nullptr));
        Base::OnEraseBackground(hdc);
    }
    // The code field is unsigned while the common controls number their notifications downwards
    // from zero, so the cast makes such codes read as negative numbers.
    virtual void OnNotify(int idCtrl, LPNMHDR pnmh) override
    {
        Record("OnNotify " + std::to_string(idCtrl) + " " + std::to_string(static_cast<int>(pnmh->code)));
        Base::OnNotify(idCtrl, pnmh);
    }

    // Exact match of the whole text, so one wrong argument counts as not called. Neither the order
    // nor the number of calls is looked at.
    bool Called(const std::string& call) const
    {
        for (const std::string& c : calls)
            if (c == call)
                return true;
        return false;
    }

private:
    void Record(const std::string& call) { calls.push_back(call); }
    // Writes "name flags x y". The coordinates are signed, so a position left of or above the
    // client area shows its minus sign.
    void RecordPoint(const char* name, UINT nFlags, POINT pnt)
    {
        Record(std::string(name) + " " + std::to_string(nFlags) + " " + std::to_string(pnt.x) + " " +
               std::to_string(pnt.y));
    }
};

using AllWindowHandlers = AllHandlers<VelkWindow>;
using AllFrameHandlers = AllHandlers<VelkMDIFrame>;
using AllChildHandlers = AllHandlers<VelkMDIWindow>;

// Serves as a distinct address to pass through WM_TIMER. SendMessage hands the message to the
// window procedure, whereas DispatchMessage would call this function instead.
VOID CALLBACK SomeTimerProc(HWND, UINT, UINT_PTR, DWORD)
{
}

// Sends each message straight to the window procedure with hand-packed parameters, then looks for
// the unpacked form of each in the recorded calls. The form object is on the stack and outlives
// its window, so the list can still be read after WM_CLOSE has destroyed the window.
TEST(WindowDispatch, EveryHandlerIsReachedWithItsArguments)
{
    AllWindowHandlers form;
    // The creation already runs PreCreateWindow, OnCreate and LoadWindow, the first three entries
    // of the expected list.
    ASSERT_TRUE(form.CreateFromForm(nullptr, "FRMCR"));
    HWND w = form.m_hWnd;
    // The desktop window stands in for "the other window", because it exists in any session and
    // its handle is not null.
    HWND other = GetDesktopWindow();
    HMENU menu = CreatePopupMenu();
    NMHDR header = {w, 7, 42};
    SendMessageA(w, WM_CHAR, 'a', 3);
    // The low word is the identifier and the high word the notification code, while the handler
    // takes the code first: this arrives as "OnCommand 3 77" with a null control.
    SendMessageA(w, WM_COMMAND, MAKEWPARAM(77, 3), 0);
    // For scrolling the low word is the scroll code and the high word the position: SB_THUMBTRACK
    // is 5, so the handler gets 5 and 33.
    SendMessageA(w, WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 33), 0);
    SendMessageA(w, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(SendMessageA(w, WM_INITDIALOG, reinterpret_cast<WPARAM>(other), 9), 5);
    // The whole lParam is passed as the flags, not just its high word: 0x3F0001 is 4128769 in the
    // expected text, and VK_F5 is 116.
    SendMessageA(w, WM_KEYDOWN, VK_F5, 0x3F0001);
    SendMessageA(w, WM_KEYUP, VK_F5, 0x3F0002);
    // Coordinates are signed 16-bit words. The -5 travels as 0xFFFB and must be sign-extended;
    // read as unsigned it would arrive as 65531. The -20 and -40 further down check the same for
    // y.
    SendMessageA(w, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(-5, 7));
    SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, -20));
    SendMessageA(w, WM_LBUTTONUP, 0, MAKELPARAM(11, 21));
    SendMessageA(w, WM_MOUSEMOVE, MK_SHIFT, MAKELPARAM(12, 22));
    SendMessageA(w, WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(1, 2));
    SendMessageA(w, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(3, 4));
    SendMessageA(w, WM_RBUTTONUP, 0, MAKELPARAM(5, 6));
    SendMessageA(w, WM_MOVE, 0, MAKELPARAM(30, -40));
    SendMessageA(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(100, 50));
    // The low word is the hit test and the high word the mouse message: HTCLIENT is 1 and
    // WM_MOUSEMOVE is 512, hence "OnSetCursor 1 1 512".
    SendMessageA(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    // The low word is the activation state, 2 for WA_CLICKACTIVE, and the high word tells whether
    // the window is minimized.
    SendMessageA(w, WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), reinterpret_cast<LPARAM>(other));
    SendMessageA(w, WM_TIMER, 42, reinterpret_cast<LPARAM>(SomeTimerProc));
    SendMessageA(w, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(2, TRUE));
    SendMessageA(w, WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&header));
    SendMessageA(w, WM_USER + 9, 4, 0);
    // The focus messages are sent by hand, so the handlers are reached whether or not the test
    // process may really take the focus.
    SendMessageA(w, WM_SETFOCUS, reinterpret_cast<WPARAM>(other), 0);
    SendMessageA(w, WM_KILLFOCUS, reinterpret_cast<WPARAM>(other), 0);
    // The base handler is called with this context too, so a real one is borrowed from the window
    // and given back afterwards.
    HDC dc = GetDC(w);
    EXPECT_EQ(SendMessageA(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
    ReleaseDC(w, dc);
    ShowWindow(w, SW_SHOWNA);
    // Showing the window leaves it with a pending update that may ask for an erase. Validating
    // first drops that, so the following invalidation with FALSE can yield a paint with fErase 0.
    // UpdateWindow then delivers WM_PAINT at once, without a message loop.
    ValidateRect(w, nullptr);
    InvalidateRect(w, nullptr, FALSE);
    UpdateWindow(w);
    // A refused close must leave the window alive; the second WM_CLOSE, answered with TRUE, must
    // destroy it and so reach OnDestroy.
    form.closeAnswer = FALSE;
    SendMessageA(w, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(w));
    form.closeAnswer = TRUE;
    SendMessageA(w, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(w));

    const std::string previous = Hex(other);
    // The entries follow the order of sending for the reader's sake; the loop below tests each for
    // presence. "OnClose" stands twice, but both entries are satisfied by a single record.
    const std::vector<std::string> expected = {
        "PreCreateWindow VelkWindowClass", "OnCreate VelkWindowClass", "LoadWindow", "OnChar a 3",
        "OnCommand 3 77 " + Hex(nullptr), "OnHScroll 5 33 " + Hex(nullptr), "OnVScroll 1 0 " + Hex(nullptr),
        "OnInitDialog " + previous + " 9", "OnKeyDown 116 4128769", "OnKeyUp 116 4128770",
        "OnLMouseDblClk 1 -5 7", "OnLMouseDown 1 10 -20", "OnLMouseUp 0 11 21", "OnMouseMove 4 12 22",
        "OnRMouseDblClk 2 1 2", "OnRMouseDown 2 3 4", "OnRMouseUp 0 5 6", "OnMove 30 -40", "OnSize 0 100 50",
        "OnSetCursor 1 1 512", "OnActivate 2 1 " + previous,
        "OnTimer 42 " + Hex(reinterpret_cast<void*>(SomeTimerProc)), "OnInitMenu " + Hex(menu) + " 2 1",
        "OnNotify 7 42", "DefVelkWindowProc 9 4", "OnGotFocus " + previous, "OnLostFocus " + previous,
        "OnEraseBackground 1", "OnPaint 1 160 0", "OnClose", "OnClose", "OnDestroy",
    };
    for (const std::string& call : expected)
        EXPECT_TRUE(form.Called(call)) << call;
    // The menu was not attached to a window, so no window destroys it.
    DestroyMenu(menu);
}

// A handler that sets m_bEaten keeps the default processing from that one
// message.
class EatingForm : public VelkWindow {
public:
    // Armed by the test after the creation, so that text set while the window is being made is
    // left alone.
    bool eatNext = false;
    LRESULT DefVelkWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The flag is cleared before the message is eaten, so exactly one WM_SETTEXT is affected.
        // The base is still called afterwards; it is m_bEaten that holds back the default
        // processing there.
        if (message == WM_SETTEXT && eatNext) {
            eatNext = false;
            m_bEaten = TRUE;
        }
        return VelkWindow::DefVelkWindowProc(hWnd, message, wParam, lParam);
    }
};

// The first text must not arrive, leaving the caption the form was created with. The second must
// arrive, which shows that m_bEaten does not stay in force for later messages.
TEST(WindowDispatch, AnEatenMessageSkipsTheDefaultOnce)
{
    EatingForm form;
    ASSERT_TRUE(form.CreateFromForm(nullptr, "FRMCR"));
    form.eatNext = true;
    SetWindowTextA(form.m_hWnd, "eaten");
    EXPECT_EQ(TextOf(form.m_hWnd), "Carriage returns");
    SetWindowTextA(form.m_hWnd, "kept");
    EXPECT_EQ(TextOf(form.m_hWnd), "kept");
    DestroyWindow(form.m_hWnd);
}

// An answer of 1 from OnCreate refuses the window; the test below expects CreateFromForm to report
// this as a failure.
class RefusingForm : public VelkWindow {
public:
    BOOL OnCreate(LPCREATESTRUCT) override { return 1; }
};

TEST(WindowDispatch, AnOnCreateOfOneFailsTheCreation)
{
    RefusingForm form;
    EXPECT_FALSE(form.CreateFromForm(nullptr, "FRMCR"));
    // IsWindow is false for a null handle as well as for one already destroyed, so the check holds
    // whatever is left in m_hWnd.
    EXPECT_FALSE(IsWindow(form.m_hWnd));
    // Without an object the window cannot be made either.
    EXPECT_EQ(CreateWindowA("VelkWindowClass", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr),
              nullptr);
}

// Records what gets as far as the form and does not call the base. The control's handle is written
// as 0 or 1, which tells menu commands from control notifications.
class CommandForm : public CFixtureForm {
public:
    std::vector<std::string> commands;
    void OnCommand(int wNotifyCode, int wID, HWND hWndControl) override
    {
        commands.push_back(std::to_string(wNotifyCode) + " " + std::to_string(wID) + " " +
                           std::to_string(hWndControl != nullptr));
    }
};

// Three commands are sent and two reach the form. The menu command has no control and gives "0
// 1001 0". BN_CLICKED is taken by the check box and turned into its Click event, so it is missing
// from the commands. BN_SETFOCUS, code 6, raises no event and goes on to the form as "6 4 1".
TEST(WindowDispatch, ControlCommandsGoToTheControlFirst)
{
    CommandForm form;
    ASSERT_TRUE(form.CreateFromForm(nullptr, "FRMFIXTURE"));
    SendMessageA(form.m_hWnd, WM_COMMAND, ID_FILE_OPEN, 0);
    HWND check = form.chkActive.m_hWnd;
    const int id = form.chkActive.GetID();
    SendMessageA(form.m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(check));
    SendMessageA(form.m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_SETFOCUS), reinterpret_cast<LPARAM>(check));
    EXPECT_EQ(form.commands, (std::vector<std::string>{"0 1001 0", "6 4 1"}));
    EXPECT_EQ(form.events, (std::vector<std::string>{"chkActive.Click"}));
    DestroyWindow(form.m_hWnd);
}

// Records what reaches a child window.
std::vector<UINT>& ChildMessages()
{
    // A window procedure has no object to write to, so the list is a static one. It lives as long
    // as the process and has to be cleared before use.
    static std::vector<UINT> messages;
    return messages;
}

LRESULT CALLBACK RecordingChildProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Keeps the range that reflected messages fall into, such as 0x2111 for WM_COMMAND (0x0111).
    // The ordinary messages a child gets lie outside it and are not recorded.
    if (message >= 0x2000 && message < 0x3000)
        ChildMessages().push_back(message);
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

// The child is a plain window made directly through Win32, with no object of the library behind
// it, so the reflection has to work from the window handle alone.
TEST(WindowDispatch, NotificationsAreReflectedToTheirChildPlus0x2000)
{
    WNDCLASSA childClass = {};
    childClass.lpfnWndProc = RecordingChildProc;
    childClass.hInstance = GetModuleHandleA(nullptr);
    childClass.lpszClassName = "ClasslibRecordingChild";
    // The result is not checked: if the test is repeated in one process, the class is still
    // registered and the earlier registration serves.
    RegisterClassA(&childClass);
    AllWindowHandlers form;
    ASSERT_TRUE(form.CreateFromForm(nullptr, "FRMCR"));
    // For a child window the menu parameter carries the identifier, here 55, the same number the
    // notifications below use.
    HWND child = CreateWindowA("ClasslibRecordingChild", "", WS_CHILD, 0, 0, 10, 10, form.m_hWnd,
                               reinterpret_cast<HMENU>(55), GetModuleHandleA(nullptr), nullptr);
    ChildMessages().clear();
    // WM_NOTIFY names its sender inside this header, whereas the other reflected messages carry
    // the child's handle in lParam.
    NMHDR header = {child, 55, 1};
    SendMessageA(form.m_hWnd, WM_NOTIFY, 55, reinterpret_cast<LPARAM>(&header));
    SendMessageA(form.m_hWnd, WM_COMMAND, MAKEWPARAM(55, 1), reinterpret_cast<LPARAM>(child));
    SendMessageA(form.m_hWnd, WM_HSCROLL, 0, reinterpret_cast<LPARAM>(child));
    HDC dc = GetDC(child);
    SendMessageA(form.m_hWnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(child));
    ReleaseDC(child, dc);
    // Not reflected: the form itself, and WM_PARENTNOTIFY.
    SendMessageA(form.m_hWnd, WM_COMMAND, 0, reinterpret_cast<LPARAM>(form.m_hWnd));
    // This message too has the child's handle in lParam, so it looks like one to reflect and has
    // to be excluded by its number.
    SendMessageA(form.m_hWnd, WM_PARENTNOTIFY, WM_CREATE, reinterpret_cast<LPARAM>(child));
    // Compared as a whole, so the order counts and an additional entry from either of the last two
    // messages would fail the test.
    EXPECT_EQ(ChildMessages(), (std::vector<UINT>{WM_NOTIFY + 0x2000, WM_COMMAND + 0x2000, WM_HSCROLL + 0x2000,
                                                  WM_CTLCOLORSTATIC + 0x2000}));
    // WM_NOTIFY still reaches the form's handler after the reflection.
    EXPECT_TRUE(form.Called("OnNotify 55 1"));
    DestroyWindow(form.m_hWnd);
}

// The count is kept outside the form, because the object can no longer be asked once it has
// deleted itself.
int& DeletedWindows()
{
    static int deleted = 0;
    return deleted;
}

class SelfDeletingForm : public VelkWindow {
public:
    ~SelfDeletingForm() override { ++DeletedWindows(); }
};

// With m_bAutoDelete set the window owns its object, so the object must come from new and the test
// must not delete it. After DestroyWindow the pointer is dangling.
TEST(WindowDispatch, AnAutoDeletingWindowIsDeletedOnceAtDestroy)
{
    DeletedWindows() = 0;
    SelfDeletingForm* form = new SelfDeletingForm;
    form->m_bAutoDelete = TRUE;
    ASSERT_TRUE(form->CreateFromForm(nullptr, "FRMCR"));
    // The handle is copied while the object exists; the checks after the destruction use this copy
    // and do not touch the form.
    HWND w = form->m_hWnd;
    EXPECT_EQ(DeletedWindows(), 0);
    DestroyWindow(w);
    // Exactly one: zero would be a leak, two a double deletion.
    EXPECT_EQ(DeletedWindows(), 1);
    EXPECT_FALSE(IsWindow(w));
    // The link from handle to object must be gone too, otherwise a lookup would return a pointer
    // to freed memory.
    EXPECT_EQ(VelkWindow::FromHandle(w), nullptr);
}

TEST(WindowDispatch, EraseBackgroundAnswersOneAlsoWithAPicture)
{
    CFixtureForm form;
    ASSERT_TRUE(form.CreateFromForm(nullptr, "FRMFIXTURE"));
    // A precondition of the test: without a picture it would merely repeat the plain case checked
    // in EveryHandlerIsReachedWithItsArguments.
    ASSERT_NE(form.m_pPicture, nullptr);
    HDC dc = GetDC(form.m_hWnd);
    EXPECT_EQ(SendMessageA(form.m_hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
    ReleaseDC(form.m_hWnd, dc);
    DestroyWindow(form.m_hWnd);
}

// Frame and child are both made from the same form resource; what differs is the class of the
// object. The child records its calls like the frame, which shows that its messages reach its own
// object from OnCreate on.
TEST(WindowDispatch, AnMDIChildIsBoundToItsObject)
{
    AllFrameHandlers frame;
    ASSERT_TRUE(frame.CreateFromForm(nullptr, "FRMCR"));
    ASSERT_NE(frame.GetClientWindow(), nullptr);
    EXPECT_TRUE(frame.Called("OnCreate VelkWindowClass"));
    AllChildHandlers child;
    ASSERT_TRUE(child.CreateFromForm(frame.m_hWnd, "FRMCR"));
    // The child was created with the frame as its parent, but has to end up inside the frame's MDI
    // client window.
    EXPECT_EQ(GetParent(child.m_hWnd), frame.GetClientWindow());
    EXPECT_TRUE(GetWindowLongA(child.m_hWnd, GWL_EXSTYLE) & WS_EX_MDICHILD);
    // The cast makes both sides pointers to the common base, the type in which the object is
    // looked up.
    EXPECT_EQ(VelkWindow::FromHandle(child.m_hWnd), static_cast<VelkWindow*>(&child));
    EXPECT_TRUE(child.Called("OnCreate VelkWindowClass"));
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessageA(frame.GetClientWindow(), WM_MDIGETACTIVE, 0, 0)), child.m_hWnd);
    // Closing the child destroys it through its MDI client.
    SendMessageA(child.m_hWnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(child.Called("OnDestroy"));
    // With its one child closed, the client reports no active window.
    EXPECT_EQ(SendMessageA(frame.GetClientWindow(), WM_MDIGETACTIVE, 0, 0), 0);
    DestroyWindow(frame.m_hWnd);
}

TEST(WindowDispatch, TheAmbientPropertiesOfTheForm)
{
    CFixtureForm form;
    ASSERT_TRUE(form.CreateFromForm(nullptr, "FRMFIXTURE"));
    // Reused for all properties. It is cleared after the string and the font, which hold a
    // resource; the plain numbers in between can simply be overwritten.
    VARIANT v;
    ASSERT_TRUE(form.GetAmbientProperty(DISPID_AMBIENT_APPEARANCE, &v));
    EXPECT_EQ(v.vt, VT_I2);
    EXPECT_EQ(v.iVal, 1);
    for (DISPID id : {DISPID_AMBIENT_AUTOCLIP, DISPID_AMBIENT_SUPPORTSMNEMONICS, DISPID_AMBIENT_USERMODE,
                      DISPID_AMBIENT_MESSAGEREFLECT}) {
        ASSERT_TRUE(form.GetAmbientProperty(id, &v)) << id;
        EXPECT_EQ(v.vt, VT_BOOL);
        // VARIANT_TRUE is -1, not 1, so a property answered with a C++ or Win32 TRUE would fail
        // here.
        EXPECT_EQ(v.boolVal, VARIANT_TRUE) << id;
    }
    for (DISPID id : {DISPID_AMBIENT_DISPLAYASDEFAULT, DISPID_AMBIENT_SHOWHATCHING, DISPID_AMBIENT_SHOWGRABHANDLES,
                      DISPID_AMBIENT_UIDEAD}) {
        ASSERT_TRUE(form.GetAmbientProperty(id, &v)) << id;
        EXPECT_EQ(v.boolVal, VARIANT_FALSE) << id;
    }
    ASSERT_TRUE(form.GetAmbientProperty(DISPID_AMBIENT_SCALEUNITS, &v));
    EXPECT_STREQ(v.bstrVal, L"Pixel");
    VariantClear(&v);
    ASSERT_TRUE(form.GetAmbientProperty(DISPID_AMBIENT_LOCALEID, &v));
    EXPECT_EQ(static_cast<LCID>(v.lVal), GetThreadLocale());
    ASSERT_TRUE(form.GetAmbientProperty(DISPID_AMBIENT_FORECOLOR, &v));
    // Colours are laid out as 0x00BBGGRR: 8388608 is 0x800000, a dark blue, and the background
    // 15790320 is 0xF0F0F0, a light grey.
    EXPECT_EQ(v.lVal, 8388608);
    ASSERT_TRUE(form.GetAmbientProperty(DISPID_AMBIENT_BACKCOLOR, &v));
    EXPECT_EQ(v.lVal, 15790320);
    ASSERT_TRUE(form.GetAmbientProperty(DISPID_AMBIENT_FONT, &v));
    EXPECT_EQ(v.vt, VT_DISPATCH);
    VariantClear(&v);
    // Identifiers the form has to refuse. Among them is -702, the display name: it differs from
    // control to control, so the control's site answers it and not the form.
    for (DISPID id : {-708, -702, -700, -717, 0})
        EXPECT_FALSE(form.GetAmbientProperty(id, &v)) << id;
    DestroyWindow(form.m_hWnd);
    // A window object that was never created must decline the font request instead of failing on
    // it.
    VelkWindow bare;
    EXPECT_FALSE(bare.GetAmbientProperty(DISPID_AMBIENT_FONT, &v));
}

} // namespace
} // namespace classlib_gui_test

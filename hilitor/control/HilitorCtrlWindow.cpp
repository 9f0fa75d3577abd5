// CHilitorCtrl: its window in run mode: painting, scroll bars, the caret,
// focus, mouse capture with the drag timer, keys and characters, and the
// engine's reports turned into repaints and events.
#include "HilitorCtrl.h"

#include "DesignModePicture.h"
#include "EditorPainter.h"
#include "EditorKeys.h"
#include "HilitorPropPage.h"
#include "RunningEditor.h"

#include <windowsx.h>

namespace velkast::hilitor {

namespace {

// Runs the editor's window: messages go from HandleMessage to HandleEditorMessage, which feeds
// size, scrolling, keys and mouse to the engine. The engine answers through the observer methods,
// which repaint, move the caret and fire events. Painting asked for by the engine goes through
// PaintNow, which hides the caret first and has PlaceCaret restore it afterwards. Scroll bars are
// brought up to date after sizing, scrolling, mouse input and before a full repaint. The handlers
// share editor_ and rely on HandleMessage having checked it.
enum HilitorEvent : DISPID { UpdateCursorPosEvent = 1, DirtyEvent = 4 };

// The same id must be given to SetTimer and KillTimer, or the timer goes on running after the
// button is released.
constexpr UINT_PTR dragTimer = 1;
constexpr UINT dragTimerPeriod = 50; // milliseconds

// The high bit is set while the key is down. GetKeyState gives the state that belongs to the
// message being handled, so a quick release of Shift does not alter a key press still in the
// queue.
bool KeyHeld(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

// Keys the editor keeps even inside hosts that use them to move the focus.
bool IsEditorNavigationKey(WPARAM key)
{
    switch (key) {
    case kKeyTab:
    case kKeyLeft:
    case kKeyRight:
    case kKeyUp:
    case kKeyDown:
        return true;
    default:
        return false;
    }
}

// Windows limits the position to maximum - page + 1. With a range of 0 to 99 and a page of 20, the
// last position is 80.
void SetScrollBar(HWND window, int bar, const ScrollBarState& state)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    // Both bars stay, disabled while everything fits.
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = state.minimum;
    info.nMax = state.maximum;
    info.nPage = static_cast<UINT>(state.page);
    info.nPos = state.position;
    SetScrollInfo(window, bar, &info, TRUE);
}

}  // namespace

DWORD CHilitorCtrl::WindowStyle() const
{
    return Control::WindowStyle() | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP;
}

void CHilitorCtrl::DrawContent(HDC dc, const RECT& bounds)
{
    EditorEngine* engine = Engine();
    if (!engine) {
        PaintDesignModePicture(dc, bounds, FontHandle(), Translated(ForeColor()), Translated(BackColor()));
        return;
    }
    EditorPainter(*engine, dc, FontHandle(), bounds).PaintAll();
}

LRESULT CHilitorCtrl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // HandleEditorMessage and the handlers below it use editor_ without testing it; this check is
    // what permits that. Messages they do not handle go to the base class.
    if (editor_ && HandleEditorMessage(message, wParam, lParam, result))
        return result;
    return Control::HandleMessage(message, wParam, lParam);
}

bool CHilitorCtrl::HandleEditorMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    EditorEngine& engine = editor_->engine;
    switch (message) {
    case WM_GETDLGCODE:
        // Makes dialogs deliver arrows, Tab and characters to the editor instead of using them to
        // move between controls.
        result = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS;
        return true;
    case WM_SIZE:
        // The engine must know the new size before its scroll bar states are read.
        engine.SetClientSize(LOWORD(lParam), HIWORD(lParam));
        UpdateScrollBars();
        return true;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        HandleFocus(message == WM_SETFOCUS);
        return true;
    case WM_SETCURSOR:
        // Over the scroll bars and borders this answers false, which leaves the cursor to default
        // processing.
        return LOWORD(lParam) == HTCLIENT && SetEditorCursor();
    case WM_VSCROLL:
        engine.VerticalScroll(LOWORD(wParam), HIWORD(wParam));
        UpdateScrollBars();
        return true;
    case WM_HSCROLL:
        engine.HorizontalScroll(LOWORD(wParam), HIWORD(wParam));
        UpdateScrollBars();
        return true;
    case WM_KEYDOWN:
        engine.KeyDown(static_cast<int>(wParam), KeyHeld(VK_SHIFT), KeyHeld(VK_CONTROL));
        return true;
    case WM_CHAR:
        engine.Character(static_cast<unsigned char>(wParam));
        return true;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_TIMER:
        HandleMouse(message, wParam, lParam);
        return true;
    default:
        return false;
    }
}

void CHilitorCtrl::HandleMouse(UINT message, WPARAM wParam, LPARAM lParam)
{
    EditorEngine& engine = editor_->engine;
    HWND window = ControlWindow();
    // The macros keep the sign. While the mouse is captured, a point 5 pixels left of the window
    // arrives as -5; LOWORD would turn it into 65531.
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    switch (message) {
    case WM_LBUTTONDOWN:
        // SetFocus delivers WM_SETFOCUS before it returns, so the caret already exists when the
        // engine handles the click.
        if (GetFocus() != window)
            SetFocus(window);
        // With capture, moves and the release still arrive when the mouse has left the window
        // during a drag.
        SetCapture(window);
        editor_->dragTimerRunning = SetTimer(window, dragTimer, dragTimerPeriod, nullptr) != 0;
        engine.LeftButtonDown(x, y);
        break;
    case WM_MOUSEMOVE:
        // The button alone is not enough: a drag that began in another window also arrives with
        // the button held, but without the capture.
        if ((wParam & MK_LBUTTON) && GetCapture() == window)
            engine.MouseMoveWithButton(x, y);
        break;
    case WM_LBUTTONUP:
        // Clears the flag and tells whether it was set, so a release without a running timer does
        // not try to stop one.
        if (std::exchange(editor_->dragTimerRunning, false))
            KillTimer(window, dragTimer);
        if (GetCapture() == window)
            ReleaseCapture();
        engine.LeftButtonUp();
        break;
    case WM_LBUTTONDBLCLK:
        engine.DoubleClick(x, y);
        break;
    case WM_TIMER: {
        // A timer message carries no mouse position, so it is asked for here. The ticks arrive
        // even when the mouse rests outside the window and sends no moves.
        POINT mouse;
        GetCursorPos(&mouse);
        ScreenToClient(window, &mouse);
        engine.DragTimerTick(mouse.y);
        break;
    }
    default:
        break;
    }
    UpdateScrollBars();
}

void CHilitorCtrl::HandleFocus(bool gained)
{
    CaretKeeper& caret = editor_->caret;
    if (!gained) {
        // A message queue has only one caret, so it must be given up when the focus goes.
        caret.Destroy();
        return;
    }
    // Created before the engine hears of the focus, because PlaceCaret does nothing while there is
    // no caret.
    caret.Create(editor_->engine.LineHeight());
    editor_->engine.FocusGained();
}

bool CHilitorCtrl::SetEditorCursor()
{
    POINT mouse;
    GetCursorPos(&mouse);
    ScreenToClient(ControlWindow(), &mouse);
    const bool inMargin = mouse.x < editor_->engine.View().leftMargin;
    SetCursor(LoadCursorW(nullptr, inMargin ? IDC_ARROW : IDC_IBEAM));
    return true;
}

bool CHilitorCtrl::PreTranslateKey(MSG& message)
{
    // Combinations with Ctrl stay with the host, as do all keys when there is no running editor.
    if (!editor_ || message.message != WM_KEYDOWN || !IsEditorNavigationKey(message.wParam) ||
        KeyHeld(VK_CONTROL))
        return false;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

void CHilitorCtrl::ShowAboutBox()
{
    MessageBoxW(ControlWindow(), L"Hilitor ActiveX Control, version 1.0", L"About Hilitor",
                MB_OK | MB_ICONINFORMATION);
}

std::vector<CLSID> CHilitorCtrl::PropertyPages() const
{
    return {CHilitorPropPage::classId};
}

void CHilitorCtrl::UpdateScrollBars()
{
    if (!editor_)
        return;
    SetScrollBar(ControlWindow(), SB_VERT, editor_->engine.VerticalScrollBar());
    SetScrollBar(ControlWindow(), SB_HORZ, editor_->engine.HorizontalScrollBar());
}

void CHilitorCtrl::PlaceCaret()
{
    CaretKeeper& caret = editor_->caret;
    if (!caret.Exists())
        return;
    EditorEngine& engine = editor_->engine;
    // The caret stays in existence while hidden, so a later call can show it again at the engine's
    // current position.
    if (engine.CaretSuppressed() || engine.Frozen())
        caret.Hide();
    else
        caret.ShowAt(engine.CaretX(), engine.CaretY());
}

void CHilitorCtrl::PaintNow(int firstLine, int lastLine)
{
    HWND window = ControlWindow();
    HDC dc = GetDC(window);
    if (!dc)
        return;
    RECT client;
    GetClientRect(window, &client);
    // The caret is drawn by inverting pixels on the screen; painting beneath a visible one would
    // leave traces of it.
    editor_->caret.Hide();
    {
        // The inner block ends the painter's life before its DC is released.
        EditorPainter painter(editor_->engine, dc, FontHandle(), client);
        if (firstLine > lastLine)
            painter.PaintAll();
        else
            painter.PaintLines(firstLine, lastLine);
    }
    ReleaseDC(window, dc);
    PlaceCaret();
}

void CHilitorCtrl::CaretMoved(int column, int line)
{
    // Only the caret needs the running editor; the event is fired in either case.
    if (editor_)
        PlaceCaret();
    FireEvent(UpdateCursorPosEvent, {static_cast<long>(column), static_cast<long>(line)});
}

void CHilitorCtrl::ModifiedReported(bool modified)
{
    if (modified == modifiedCache_)
        return;
    // Stored before the event, so a handler that reads Dirty gets the new value. Starting from
    // false, the reports true, true, false fire two events.
    modifiedCache_ = modified;
    FireEvent(DirtyEvent);
}

void CHilitorCtrl::RepaintAll()
{
    if (!editor_)
        return;
    // SendMessageW waits, so the other window has dealt with the message before this one repaints.
    if (updatingWindow_)
        SendMessageW(updatingWindow_, WM_PAINT, 0, 0);
    UpdateScrollBars();
    PaintNow(1, 0);
}

void CHilitorCtrl::RepaintLines(int firstLine, int lastLine)
{
    if (editor_)
        PaintNow(firstLine, lastLine);
}

void CHilitorCtrl::Beep()
{
    MessageBeep(MB_OK);
}

}  // namespace velkast::hilitor

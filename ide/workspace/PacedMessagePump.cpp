// Message-loop turns on a time budget, with a list's drawing held between them.
#include "PacedMessagePump.h"

#include "Application.h"

#include <commctrl.h>

namespace velkast::workspace {

namespace {

constexpr std::chrono::milliseconds kTurnInterval{50};

}

PacedMessagePump::PacedMessagePump(HWND list)
    : list_(list), rowsShown_(list ? SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) : 0),
      lastTurn_(std::chrono::steady_clock::now())
{
    HoldDrawing(true);
    HoldWindow(true);
}

PacedMessagePump::~PacedMessagePump()
{
    HoldWindow(false);
    HoldDrawing(false);
}

void PacedMessagePump::Turn()
{
    const auto now = std::chrono::steady_clock::now();
    if (now - lastTurn_ < kTurnInterval)
        return;
    // The list draws only when rows went in since the last turn: drawing
    // it costs far more than the turn itself.
    const LRESULT rows = list_ ? SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0) : 0;
    const bool grown = rows != rowsShown_;
    HoldWindow(false);
    if (grown)
        HoldDrawing(false);
    forms::DoEvents();
    if (grown)
        HoldDrawing(true);
    HoldWindow(true);
    rowsShown_ = rows;
    lastTurn_ = std::chrono::steady_clock::now();
}

void PacedMessagePump::HoldDrawing(bool hold)
{
    if (!list_)
        return;
    SendMessageW(list_, WM_SETREDRAW, hold ? FALSE : TRUE, 0);
    if (hold)
        return;
    // Rows that went in while the drawing was held were scrolled into view
    // before the list laid out its scroll bars: a horizontal bar that came
    // with them would cover the last one.
    const LRESULT rows = SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0);
    if (rows > 0)
        SendMessageW(list_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(rows - 1), FALSE);
    InvalidateRect(list_, nullptr, TRUE);
}

// Wine's list view takes WM_SETREDRAW as a flag of its own and leaves the
// window drawable, so its scroll bars still draw each time it tries to bring
// a new row into view beyond the range it last laid out: twice a row, which
// cost more than the rest of the search. The message's default handling
// marks the window as not drawn, so nothing of it draws until it is lifted.
// It is lifted for each turn, so that the messages find the window as the
// user sees it, and a hidden list is left alone.
void PacedMessagePump::HoldWindow(bool hold)
{
    if (hold) {
        windowHeld_ = list_ && (GetWindowLongW(list_, GWL_STYLE) & WS_VISIBLE);
        if (windowHeld_)
            DefWindowProcW(list_, WM_SETREDRAW, FALSE, 0);
    } else if (windowHeld_) {
        DefWindowProcW(list_, WM_SETREDRAW, TRUE, 0);
        windowHeld_ = false;
    }
}

}

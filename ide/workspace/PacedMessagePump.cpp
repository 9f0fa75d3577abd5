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
}

PacedMessagePump::~PacedMessagePump()
{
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
    if (grown)
        HoldDrawing(false);
    forms::DoEvents();
    if (grown)
        HoldDrawing(true);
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

}

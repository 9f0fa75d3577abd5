// Message-loop turns on a time budget, with a list's drawing held between them.
#include "PacedMessagePump.h"

#include "Application.h"

namespace velkast::workspace {

namespace {

constexpr std::chrono::milliseconds kTurnInterval{50};

}

PacedMessagePump::PacedMessagePump(HWND list) : list_(list), lastTurn_(std::chrono::steady_clock::now())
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
    HoldDrawing(false);
    forms::DoEvents();
    HoldDrawing(true);
    lastTurn_ = std::chrono::steady_clock::now();
}

void PacedMessagePump::HoldDrawing(bool hold)
{
    if (!list_)
        return;
    SendMessageW(list_, WM_SETREDRAW, hold ? FALSE : TRUE, 0);
    if (!hold)
        InvalidateRect(list_, nullptr, TRUE);
}

}

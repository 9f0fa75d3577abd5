// Keeps the IDE responsive through a long search without paying for a turn
// of the message loop after every file: pending messages run once every
// 50 ms, and a list view that takes rows meanwhile has its drawing held in
// between, so that the rows that went in show together at a turn. Other
// things that only show at a turn can be brought up to date just before it.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>

namespace velkast::workspace {

class PacedMessagePump {
public:
    // list: the list whose drawing is held between turns, or null;
    // beforeTurn: what is run just before each turn, if anything.
    explicit PacedMessagePump(HWND list, std::function<void()> beforeTurn = {});
    ~PacedMessagePump();
    PacedMessagePump(const PacedMessagePump&) = delete;
    PacedMessagePump& operator=(const PacedMessagePump&) = delete;

    // Lets pending messages run when a turn is due.
    void Turn();

private:
    // rows: whether the list's rows are held (or released and drawn) too,
    // or only its window.
    void Hold(bool rows);
    void Release(bool rows);

    HWND list_;
    std::function<void()> beforeTurn_;
    LRESULT rowsShown_;  // the list's rows when it last drew
    bool windowHeld_ = false;
    std::chrono::steady_clock::time_point lastTurn_;
};

}

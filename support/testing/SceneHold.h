// Holding a test's windows on the screen for a look under a real display.
// Header only, for the programs that link the forms layer.
#pragma once

#include "Application.h"

#include <windows.h>

#include <chrono>
#include <cstdlib>

namespace velkast::testing {

// With VELKAST_SCENE_SECONDS set, keeps the windows as they are on the
// screen for that long, their messages running; without it, returns at once.
inline void HoldSceneOnScreen()
{
    const char* seconds = std::getenv("VELKAST_SCENE_SECONDS");
    if (!seconds)
        return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(seconds));
    while (std::chrono::steady_clock::now() < end) {
        velkast::forms::DoEvents();
        Sleep(20);
    }
}

} // namespace velkast::testing

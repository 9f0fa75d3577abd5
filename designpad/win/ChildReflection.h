// ChildReflection: which child window a notification that the surface
// receives belongs to, so that the surface hands it back to that child in
// its reflected form (message + 0x2000), as hosted controls expect of a
// container. Child windows are remembered from their parent notifications.
#pragma once

#include <windows.h>

#include <map>

namespace designpad::win {

constexpr UINT kReflectedMessageBase = 0x2000;

class ChildReflection {
public:
    // The child a message is for; null when it is none's. A parent
    // notification updates the map of child identifiers and names none.
    HWND Target(UINT message, WPARAM wParam, LPARAM lParam);
    // A child whose identifier was given after it was created.
    void Record(UINT id, HWND child) { children_[id] = child; }

private:
    std::map<UINT, HWND> children_;
};

} // namespace designpad::win

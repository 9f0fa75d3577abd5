/*
 * Keeps one window class registered while a use count is above zero: the first acquire registers
 * it and the last release unregisters it. Each successful acquire needs one matching release.
 */
#include "ControlWindowClass.h"

#include "Module.h"

namespace velkast::activex {

namespace {
constexpr const wchar_t* className = L"VelkastControlWindow";
int windowCount = 0;
} // namespace

const wchar_t* AcquireControlWindowClass(WNDPROC procedure)
{
    if (windowCount == 0) {
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = com::ModuleInstance();
        windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        windowClass.lpszClassName = className;
        // A class that already exists counts as success. Other failures return before the count
        // rises, so a null answer must not be released.
        if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
            return nullptr;
    }
    ++windowCount;
    return className;
}

void ReleaseControlWindowClass()
{
    if (windowCount > 0 && --windowCount == 0)
        UnregisterClassW(className, com::ModuleInstance());
}

} // namespace velkast::activex

/*
 * Waits for a visible CompileResult window of this process, copies its texts when it is first seen
 * and clicks its OK button once the scene's time is over. The constructor hands Answer to the
 * timer act; Answer returns false until it has sent the click.
 */
#include "CompileResultAnswer.h"

#include "CompileResult.h"

#include <cstdlib>

namespace {

HWND FindCompileResult()
{
    // The window class alone does not identify the window. The checks run from left to right, so
    // only a visible window of this process reaches FromHandle and the cast.
    for (HWND window = FindWindowA(VELK_WINDOW_CLASS, 0); window;
         window = FindWindowExA(0, window, VELK_WINDOW_CLASS, 0)) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == GetCurrentProcessId() && IsWindowVisible(window) &&
            dynamic_cast<CompileResult*>(VelkWindow::FromHandle(window)))
            return window;
    }
    return 0;
}

std::string WindowText(HWND window)
{
    // The extra character is room for the terminating null, which the resize then cuts off: "Done"
    // needs 5 and ends as 4.
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(window, &text[0], static_cast<int>(text.size()))));
    return text;
}

std::string FontFace(HWND window)
{
    LOGFONTA font;
    HFONT hFont = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    if (!hFont || !GetObjectA(hFont, sizeof(font), &font))
        return std::string();
    return font.lfFaceName;
}

DWORD SceneMilliseconds()
{
    // "2" gives 2000; without the variable, the window is read and answered in the same call.
    const char* seconds = std::getenv("VELKAST_SCENE_SECONDS");
    return seconds ? static_cast<DWORD>(std::atoi(seconds)) * 1000 : 0;
}

} // namespace

// A shown time of 0 means that the window has not been seen. m_act is declared last, so the fields
// that Answer fills exist before it does.
CompileResultAnswer::CompileResultAnswer() : m_dwShownAt(0), m_act([this] { return Answer(); })
{
}

// Reads the window when it first shows; presses OK once the scene's time
// is over (a user may press it before).
bool CompileResultAnswer::Answer()
{
    HWND window = FindCompileResult();
    if (!window)
        return false;
    CompileResult* pResult = static_cast<CompileResult*>(VelkWindow::FromHandle(window));
    if (!m_dwShownAt) {
        m_dwShownAt = GetTickCount();
        m_caption = WindowText(window);
        m_output = WindowText(pResult->txtOutput.m_hWnd);
        m_message = pResult->Label.GetCaption();
        m_outputFace = FontFace(pResult->txtOutput.m_hWnd);
    }
    // The unsigned difference stays right when the tick count wraps around to 0.
    if (GetTickCount() - m_dwShownAt < SceneMilliseconds())
        return false;
    SendMessageA(pResult->cmdOK.m_hWnd, BM_CLICK, 0, 0);
    return true;
}

/*
 * Answers questions about fonts, window classes, ProgIDs and text encoding by asking Win32 and COM
 * directly. Measurements go through a short-lived desktop device context, and the module handle
 * set by the constructor serves the window class lookup. Lookups that can fail return an empty
 * optional, so callers can tell that from a real value. Nothing is cached between calls.
 */
#include "WindowsDialogPlatform.h"

#include <objbase.h>

namespace {

const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The desktop window's device context, released when done.
class DesktopDC
{
public:
    DesktopDC() : m_hWnd(GetDesktopWindow()), m_hDC(GetDC(m_hWnd)) {}
    ~DesktopDC() { ReleaseDC(m_hWnd, m_hDC); }
    HDC Get() const { return m_hDC; }

private:
    // Copying is blocked because two objects would release the same device context.
    DesktopDC(const DesktopDC&);
    DesktopDC& operator=(const DesktopDC&);
    // Declared before m_hDC because members are initialised in this order and GetDC needs the
    // window.
    HWND m_hWnd;
    HDC m_hDC;
};

} // namespace

using velkast::resimport::DialogBaseUnits;
using velkast::resimport::DialogFont;
using velkast::resimport::FontMeasure;

WindowsDialogPlatform::WindowsDialogPlatform(HINSTANCE hInstance)
    : m_hInstance(hInstance ? hInstance : GetModuleHandleA(0))
{
}

DialogBaseUnits WindowsDialogPlatform::BaseUnits()
{
    // Both units come packed in one value: 0x00100008 means 8 horizontally and 16 vertically.
    const LONG units = GetDialogBaseUnits();
    DialogBaseUnits result;
    result.horizontal = LOWORD(units);
    result.vertical = HIWORD(units);
    return result;
}

int WindowsDialogPlatform::LogPixelsY()
{
    DesktopDC dc;
    return GetDeviceCaps(dc.Get(), LOGPIXELSY);
}

std::optional<FontMeasure> WindowsDialogPlatform::MeasureFont(const DialogFont& font)
{
    LOGFONTA logFont;
    // Zeroed fields leave width, slant and the rest at their defaults.
    ZeroMemory(&logFont, sizeof(logFont));
    logFont.lfHeight = font.height;
    logFont.lfWeight = font.weight;
    // Cuts a longer face name to 31 characters and always ends it with a null.
    lstrcpynA(logFont.lfFaceName, font.faceName.c_str(), LF_FACESIZE);
    const HFONT hFont = CreateFontIndirectA(&logFont);
    if (!hFont)
        return std::nullopt;
    DesktopDC dc;
    const HGDIOBJ hOld = SelectObject(dc.Get(), hFont);
    TEXTMETRICA metrics;
    ZeroMemory(&metrics, sizeof(metrics));
    SIZE extent = {0, 0};
    GetTextMetricsA(dc.Get(), &metrics);
    GetTextExtentPoint32A(dc.Get(), Alphabet, lstrlenA(Alphabet), &extent);
    // A font must not be deleted while it is selected, so the old one goes back first. The device
    // context itself is released later, when dc leaves scope.
    SelectObject(dc.Get(), hOld);
    DeleteObject(hFont);
    FontMeasure measure;
    measure.characterHeight = metrics.tmHeight;
    // This is the total width of all 52 letters, not an average.
    measure.alphabetWidth = extent.cx;
    return measure;
}

int WindowsDialogPlatform::CaptionHeight()
{
    return GetSystemMetrics(SM_CYCAPTION);
}

bool WindowsDialogPlatform::IsRegisteredClass(const std::string& className)
{
    WNDCLASSA windowClass;
    return GetClassInfoA(m_hInstance, className.c_str(), &windowClass) != FALSE;
}

std::optional<std::string> WindowsDialogPlatform::ProgIdOfClassId(const std::string& classIdText)
{
    std::u16string wide = Utf16FromAnsi(classIdText);
    CLSID clsid;
    if (FAILED(CLSIDFromString(reinterpret_cast<LPOLESTR>(&wide[0]), &clsid)))
        return std::nullopt;
    LPOLESTR progId = 0;
    if (FAILED(ProgIDFromCLSID(clsid, &progId)) || !progId)
        return std::nullopt;
    // Copied before the free below, since COM allocated the string and the caller must release it.
    const std::string ansi = AnsiFromUtf16(reinterpret_cast<const char16_t*>(progId));
    CoTaskMemFree(progId);
    return ansi;
}

std::string WindowsDialogPlatform::AnsiFromUtf16(const std::u16string& text)
{
    if (text.empty())
        return std::string();
    const LPCWSTR wide = reinterpret_cast<LPCWSTR>(text.data());
    const int length = static_cast<int>(text.size());
    // The first call only measures and the second fills the buffer. The explicit length means no
    // terminator is counted, and empty text has returned already because the API rejects a length
    // of 0.
    const int size = WideCharToMultiByte(CP_ACP, 0, wide, length, 0, 0, 0, 0);
    std::string ansi(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide, length, &ansi[0], size, 0, 0);
    return ansi;
}

std::u16string WindowsDialogPlatform::Utf16FromAnsi(const std::string& text)
{
    if (text.empty())
        return std::u16string();
    const int length = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(CP_ACP, 0, text.data(), length, 0, 0);
    std::u16string wide(static_cast<size_t>(size), u'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, reinterpret_cast<LPWSTR>(&wide[0]), size);
    return wide;
}

// GetTempFileName with the unique number 0 makes the name unique and
// creates the file, so that two import tools never share one.
std::string WindowsDialogPlatform::CreateTemporaryFile(const std::string& prefix)
{
    char folder[1024];
    const DWORD length = GetTempPathA(1023, folder);
    // A result above 1023 is the size that would be needed, so folder holds no usable path then.
    if (length == 0 || length > 1023)
        return std::string();
    char name[MAX_PATH];
    if (!GetTempFileNameA(folder, prefix.c_str(), 0, name))
        return std::string();
    return name;
}

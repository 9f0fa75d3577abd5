// The common dialogs module: ANSI file dialogs in their early structure size,
// the colour dialog with custom colours kept under "Velkast"/"User Colors".
#include "mdlCommonDialog.h"

#include "DialogText.h"
#include "PathHelpers.h"

#include "Bstr.h"
#include "Settings.h"
#include "SystemFunction.h"

#include <commdlg.h>

#include <array>

namespace velkast::shell {

namespace {

// Runs the Windows dialogs for opening and saving files and for choosing colours and fonts. Each
// call fills a request over local buffers, picks an owner window, shows the dialog through
// ShowCommonDialog and hands the focus back to the caller, whether or not something was chosen.
// File and colour dialogs prefer the tip form as owner and move it first, because the dialog's
// place follows its owner; the font dialog belongs to the caller's window. The tip form, the last
// folder opened from and the multiple selection are shared between calls.
forms::Form* tipForm = nullptr;
// Both open dialogs set this after a choice and offer it to InitialOpenFolder; a cancel leaves it
// alone, and the save dialog does not use it.
std::string rememberedFolder;
SelectedFiles selection;

// Shows the common dialog of that function's name, whose DLL is loaded with
// the first dialog shown; false when the user cancels it.
template <class Request>
bool ShowCommonDialog(const char* function, Request& request)
{
    using Dialog = BOOL WINAPI(Request*);
    // False stands alike for a function not found, a dialog that failed and a cancel, so callers
    // treat all three as nothing chosen.
    Dialog* const show = win32::SystemFunction<Dialog>(L"comdlg32.dll", function);
    return show && show(&request);
}

constexpr DWORD kOpenFlags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
constexpr DWORD kMultipleFlags =
    OFN_EXPLORER | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_NOLONGNAMES;
constexpr DWORD kSaveFlags = OFN_OVERWRITEPROMPT | OFN_CREATEPROMPT | OFN_HIDEREADONLY;
constexpr int kMultipleBufferSize = 2048;

std::string CurrentFolder()
{
    char folder[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, folder);
    return folder;
}

HWND WindowOf(forms::Form* form)
{
    return form && form->Loaded() ? form->hWnd() : nullptr;
}

HWND OwnerWindow(HWND caller)
{
    // The caller's window is only the fallback, for when no tip form is set or it is not loaded.
    if (const HWND owner = WindowOf(tipForm))
        return owner;
    return caller;
}

// Centred across the screen, its top at a third of the free height.
void PlaceTipFormForFileDialog()
{
    if (!tipForm || !tipForm->Loaded())
        return;
    RECT place{};
    GetWindowRect(tipForm->hWnd(), &place);
    const int width = place.right - place.left, height = place.bottom - place.top;
    // On a 1920 x 1080 screen a 420 x 280 window goes to x = 750 and y = 266. Size, stacking order
    // and activation stay as they are.
    SetWindowPos(tipForm->hWnd(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 3, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Moves the owner to the top-left corner of frm's window.
void RePositionTipForm(forms::Form* frm)
{
    if (!tipForm || !tipForm->Loaded() || !frm || !frm->Loaded())
        return;
    RECT place{};
    GetWindowRect(frm->hWnd(), &place);
    SetWindowPos(tipForm->hWnd(), nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void GiveFocusBack(forms::Form* caller)
{
    // The dialog's owner may be the tip form, so closing it need not bring the focus back to the
    // caller. A hidden or disabled caller is passed over.
    if (caller && caller->Loaded() && IsWindowVisible(caller->hWnd()) && IsWindowEnabled(caller->hWnd()))
        SetFocus(caller->hWnd());
}

// The request holds bare pointers into the strings and the buffer and copies none of them.
OPENFILENAMEA FileDialogRequest(forms::Form* caller, const std::string& filter, const std::string& title,
                                const std::string& folder, std::string& buffer)
{
    OPENFILENAMEA request{};
    request.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    request.hwndOwner = FileDialogOwner(WindowOf(caller));
    request.lpstrFilter = filter.c_str();
    request.lpstrFile = buffer.data();
    request.nMaxFile = static_cast<DWORD>(buffer.size() - 1);
    request.lpstrTitle = title.c_str();
    request.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    return request;
}

}

// Only the pointer is kept, and later dialogs look through it, so it must be set to null before
// the form is destroyed.
void SetTipForm(forms::Form* form)
{
    tipForm = form;
}

forms::Form* TipForm()
{
    return tipForm;
}

HWND FileDialogOwner(HWND caller)
{
    PlaceTipFormForFileDialog();
    return OwnerWindow(caller);
}

std::wstring OpenDialog(forms::Form* Form1, std::wstring& Filter, const std::wstring& Title,
                        const std::wstring& InitDir, const std::wstring& szInitFile, bool NoChangeDir)
{
    const std::string filter = ConvertFilter(com::AnsiFromWide(Filter));
    // The converted filter is written back to the caller's variable, so reusing that variable
    // passes converted text in again.
    Filter = com::WideFromAnsi(filter);
    const std::string initFile = com::AnsiFromWide(szInitFile);
    std::string buffer = initFile.empty() ? std::string(255, ' ') : initFile;
    // Makes at least 256 bytes ending in a NUL: without an initial file 255 blanks and one NUL,
    // with "a.txt" the name and 251 NULs.
    buffer.resize(std::max<size_t>(buffer.size(), 255) + 1, '\0');
    const std::string title = com::AnsiFromWide(Title);
    const std::string folder = InitialOpenFolder(rememberedFolder, com::AnsiFromWide(InitDir), CurrentFolder());
    OPENFILENAMEA request = FileDialogRequest(Form1, filter, title, folder, buffer);
    // Without NoChangeDir the dialog may change the process's current folder, which CurrentFolder
    // reports at the next open.
    request.Flags = kOpenFlags | (NoChangeDir ? OFN_NOCHANGEDIR : 0);
    std::string chosen;
    if (ShowCommonDialog("GetOpenFileNameA", request)) {
        chosen = TextBeforeNul(buffer);
        rememberedFolder = ExtractPath(chosen);
    }
    GiveFocusBack(Form1);
    return com::WideFromAnsi(chosen);
}

std::wstring OpenDialog_Multiple(forms::Form* Form1, std::wstring& Filter, const std::wstring& Title,
                                 const std::wstring& InitDir)
{
    const std::string filter = ConvertFilter(com::AnsiFromWide(Filter));
    Filter = com::WideFromAnsi(filter);
    std::string buffer(kMultipleBufferSize - 1, ' ');
    buffer.push_back('\0');
    std::string fileTitle = buffer;
    const std::string title = com::AnsiFromWide(Title);
    const std::string folder = InitialOpenFolder(rememberedFolder, com::AnsiFromWide(InitDir), CurrentFolder());
    OPENFILENAMEA request = FileDialogRequest(Form1, filter, title, folder, buffer);
    // Replaces the 2047 set by FileDialogRequest with the full buffer size. A selection too long
    // for it fails the dialog and gives an empty result.
    request.nMaxFile = kMultipleBufferSize;
    request.lpstrFileTitle = fileTitle.data();
    request.nMaxFileTitle = kMultipleBufferSize;
    request.Flags = kMultipleFlags;
    std::string chosen;
    if (ShowCommonDialog("GetOpenFileNameA", request)) {
        // NULs separate the folder and the names here, so the text is not cut at the first one;
        // only the closing NUL and the blank filling go.
        chosen = TrimBlanks(buffer.substr(0, buffer.size() - 1));
        // This uses the same object as GetNextSelectedFile, so finish walking an earlier selection
        // before opening another dialog.
        if (const std::string first = selection.GetFirstSelectedFile(chosen); !first.empty())
            rememberedFolder = ExtractPath(first);
    }
    GiveFocusBack(Form1);
    return com::WideFromAnsi(chosen);
}

std::wstring GetFirstSelectedFile(const std::wstring& sz)
{
    return com::WideFromAnsi(selection.GetFirstSelectedFile(com::AnsiFromWide(sz)));
}

std::wstring GetNextSelectedFile()
{
    return com::WideFromAnsi(selection.GetNextSelectedFile());
}

std::wstring SaveDialog(forms::Form* Form1, const std::wstring& Filter, const std::wstring& Title,
                        const std::wstring& InitDir, const std::wstring& sDefault)
{
    std::string buffer = com::AnsiFromWide(sDefault).substr(0, 255);
    // This NUL ends the proposed name; the blanks after it are only filling. "a.txt" takes 6 bytes
    // with its NUL, is filled up to 256 and gets a last NUL as byte 257.
    buffer.push_back('\0');
    buffer.resize(256, ' ');
    buffer.push_back('\0');
    const std::string filter = ConvertFilter(com::AnsiFromWide(Filter));
    const std::string title = com::AnsiFromWide(Title);
    OPENFILENAMEA request = FileDialogRequest(Form1, filter, title, com::AnsiFromWide(InitDir), buffer);
    request.nMaxFile = 255;
    request.Flags = kSaveFlags;
    std::string chosen;
    if (ShowCommonDialog("GetSaveFileNameA", request))
        chosen = TextBeforeNul(buffer);
    GiveFocusBack(Form1);
    return com::WideFromAnsi(chosen);
}

bool ColorDialog(forms::Form* frm, long uInitColor, long& uResult)
{
    std::array<COLORREF, 16> custom{};
    for (size_t index = 0; index < custom.size(); ++index) {
        const std::wstring text = forms::GetSetting(L"Velkast", L"User Colors", std::to_wstring(index + 1), L"-1");
        long value = -1;
        try {
            value = std::stol(text);
        } catch (...) {
            value = -1;  // a colour stored as other text reads as white
        }
        // The mask clears the top byte, which is no part of an RGB colour. The default -1 thus
        // becomes 0xFFFFFF, white.
        custom[index] = static_cast<COLORREF>(value) & 0xFFFFFF;
    }
    RePositionTipForm(frm);
    CHOOSECOLORA request{};
    request.lStructSize = sizeof(request);
    // OwnerWindow is called directly because FileDialogOwner would move the tip form away from
    // frm's corner again.
    request.hwndOwner = OwnerWindow(WindowOf(frm));
    request.rgbResult = static_cast<COLORREF>(uInitColor);
    request.lpCustColors = custom.data();
    request.Flags = CC_RGBINIT;
    const bool chosen = ShowCommonDialog("ChooseColorA", request);
    if (chosen) {
        uResult = static_cast<long>(request.rgbResult);
        // The dialog changes the custom colours in place; they are saved only after OK, so a
        // cancel drops the edits.
        for (size_t index = 0; index < custom.size(); ++index)
            forms::SaveSetting(L"Velkast", L"User Colors", std::to_wstring(index + 1), std::to_wstring(custom[index]));
    } else {
        // After a cancel the result is the initial colour, so it is set either way.
        uResult = uInitColor;
    }
    GiveFocusBack(frm);
    return chosen;
}

namespace {

constexpr DWORD kFontFlags = CF_SCREENFONTS | CF_PRINTERFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS |
                             CF_FORCEFONTEXIST | CF_NOSCRIPTSEL;

LOGFONTA LogicalFontOf(IFont* font, HDC dc)
{
    LOGFONTA logical{};
    com::Bstr name;
    CY size{};
    BOOL italic = FALSE, underline = FALSE, strikethrough = FALSE;
    SHORT weight = FW_NORMAL;
    font->get_Name(name.Receive());
    font->get_Size(&size);
    font->get_Italic(&italic);
    font->get_Underline(&underline);
    font->get_Strikethrough(&strikethrough);
    font->get_Weight(&weight);
    // At most 31 bytes are copied, which leaves the last byte of the zeroed lfFaceName as the
    // closing NUL.
    const std::string face = com::AnsiFromBstr(name.Get()).substr(0, LF_FACESIZE - 1);
    std::copy(face.begin(), face.end(), logical.lfFaceName);
    // The size is a CY in ten-thousandths of a point: 82500 is 8.25 points.
    logical.lfHeight = FontDialogHeight(static_cast<double>(size.int64) / 10000.0, GetDeviceCaps(dc, LOGPIXELSY));
    logical.lfWeight = weight;
    logical.lfItalic = italic ? 1 : 0;
    logical.lfUnderline = underline ? 1 : 0;
    logical.lfStrikeOut = strikethrough ? 1 : 0;
    return logical;
}

}

com::ComPtr<IFont> FontDialog(forms::Form* frmOwner, IFont* uFont)
{
    if (!uFont)
        return {};
    const HWND owner = WindowOf(frmOwner);
    // The device context is also in the request, so it is released only after the dialog closes,
    // and with the same window.
    HDC dc = GetDC(owner);
    LOGFONTA logical = LogicalFontOf(uFont, dc);
    CHOOSEFONTA request{};
    request.lStructSize = sizeof(request);
    request.hwndOwner = owner;
    request.hDC = dc;
    request.lpLogFont = &logical;
    request.Flags = kFontFlags;
    request.rgbColors = RGB(0, 0, 0);
    const bool chosen = ShowCommonDialog("ChooseFontA", request);
    ReleaseDC(owner, dc);
    com::ComPtr<IFont> font;
    if (chosen) {
        const std::string face(logical.lfFaceName, strnlen(logical.lfFaceName, LF_FACESIZE));
        std::wstring name = com::WideFromAnsi(face);
        FONTDESC description{sizeof(FONTDESC), name.data(), {}, static_cast<SHORT>(logical.lfWeight),
                             DEFAULT_CHARSET, logical.lfItalic != 0, logical.lfUnderline != 0, logical.lfStrikeOut != 0};
        // The dialog gives tenths of a point and CY needs ten-thousandths: 12 points come as 120
        // and become 120000.
        description.cySize.int64 = static_cast<LONGLONG>(request.iPointSize) * 1000;
        OleCreateFontIndirect(&description, IID_IFont, font.ReceiveVoid());
    }
    GiveFocusBack(frmOwner);
    return font;
}

}

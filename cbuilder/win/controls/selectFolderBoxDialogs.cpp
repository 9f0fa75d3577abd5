// The path box's file dialogs: the system's open-file and save-file dialogs
// through their ANSI entry points, as paths travel in the system code page.
#include "selectFolderBox.h"

#include <commdlg.h>

#include <algorithm>
#include <string>

namespace cbuilder::controls {

namespace {

// The file name the dialog may write: 254 characters and the NUL.
constexpr DWORD kFileBufferSize = 255;

std::string Ansi(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string ansi(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), ansi.data(), size, nullptr, nullptr);
    return ansi;
}

std::wstring Wide(const std::string& text)
{
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

// The pairs form ("Text files|*.txt|All files|*.*") as the dialog's list of
// NUL-terminated strings, with or without a closing "|".
std::string DialogFilterList(const std::wstring& filter)
{
    std::string list = Ansi(filter);
    if (list.empty() || list.back() != '|')
        list += '|';
    std::replace(list.begin(), list.end(), '|', '\0');
    // The list ends with an empty string.
    list += '\0';
    return list;
}

HINSTANCE ThisModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ThisModule), &module);
    return module;
}

std::wstring TrimmedBlanks(const std::wstring& text)
{
    const size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos)
        return {};
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

// Runs the open-file or save-file dialog; "" when it failed or the user
// cancelled. The dialog gets no default extension: a name typed without
// one is taken as typed.
std::wstring RunFileDialog(bool save, HWND owner, const std::wstring& filter, const std::wstring& title,
                           const std::wstring& initDir)
{
    const std::string filterList = DialogFilterList(filter);
    const std::string titleText = Ansi(title);
    const std::string initialFolder = Ansi(initDir);
    char file[kFileBufferSize] = {};
    char fileTitle[kFileBufferSize] = {};
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.hInstance = ThisModule();
    dialog.lpstrFilter = filterList.c_str();
    dialog.lpstrFile = file;
    dialog.nMaxFile = kFileBufferSize;
    dialog.lpstrFileTitle = fileTitle;
    dialog.nMaxFileTitle = kFileBufferSize;
    dialog.lpstrInitialDir = initialFolder.empty() ? nullptr : initialFolder.c_str();
    dialog.lpstrTitle = titleText.c_str();
    dialog.Flags = save ? OFN_CREATEPROMPT | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY
                        : OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    const BOOL chosen = save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
    if (!chosen)
        return {};
    return TrimmedBlanks(Wide(file));
}

}

std::wstring selectFolderBox::OpenDialog__(HWND Form1, const std::wstring& Filter, const std::wstring& Title,
                                           const std::wstring& InitDir)
{
    return RunFileDialog(false, Form1, Filter, Title, InitDir);
}

std::wstring selectFolderBox::SaveDialog__(HWND Form1, const std::wstring& Filter, const std::wstring& Title,
                                           const std::wstring& InitDir)
{
    return RunFileDialog(true, Form1, Filter, Title, InitDir);
}

}

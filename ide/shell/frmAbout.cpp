// The about box and the start of System Info.
#include "frmAbout.h"

#include "Application.h"
#include "ProgramVersion.h"
#include "Screen.h"
#include <cstring>
#include <memory>

namespace velkast::shell {

namespace {

// Shown both when no program is found and when the program found does not start.
const wchar_t kUnavailable[] = L"System Information Is Unavailable At This Time";

// Lets a unique_ptr hold the registry key, so that GetKeyValue closes it on each way out.
struct KeyClose {
    void operator()(HKEY key) const { RegCloseKey(key); }
};

bool FileExists(const std::wstring& name)
{
    // A missing name and a folder of that name both count as no file.
    const DWORD attributes = GetFileAttributesW(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The system-information program the registry names; empty when none.
std::wstring SysInfoProgram()
{
    std::wstring path;
    // This value is taken as the whole path of the program and is returned without looking for the
    // file; a wrong path shows up only when StartSysInfo tries to start it.
    if (GetKeyValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", L"PATH", path))
        return path;
    std::wstring folder;
    // The second place names only a folder, so the program's file name is added and the file must
    // exist. "C:\Info" gives "C:\Info\MSINFO32.EXE".
    if (GetKeyValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Shared Tools Location", L"MSINFO", folder) &&
        FileExists(folder + L"\\MSINFO32.EXE"))
        return folder + L"\\MSINFO32.EXE";
    return {};
}

}

bool GetKeyValue(HKEY KeyRoot, const std::wstring& KeyName, const std::wstring& SubKeyRef, std::wstring& KeyVal)
{
    // Reading is all this needs; asking for more rights on the machine's keys
    // fails for a user who is not an administrator.
    HKEY opened = nullptr;
    if (RegOpenKeyExW(KeyRoot, KeyName.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) {
        KeyVal.clear();
        return false;
    }
    // Ownership begins only after a successful open; the failure above has no key to close.
    const std::unique_ptr<std::remove_pointer_t<HKEY>, KeyClose> key(opened);
    // The buffer is one character longer than the size given to the query and starts as zeros, so
    // a zero still follows a value that fills all 1024 bytes.
    BYTE buffer[1024 + sizeof(wchar_t)] = {};
    DWORD type = 0, size = 1024;
    // A value longer than 1024 bytes fails here as well, with ERROR_MORE_DATA, and counts as
    // unreadable.
    if (RegQueryValueExW(key.get(), SubKeyRef.c_str(), nullptr, &type, buffer, &size) != ERROR_SUCCESS) {
        KeyVal.clear();
        return false;
    }
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
        // The size is in bytes and includes the closing zero if one was stored. "abc" with its
        // zero is 8 bytes, read as 4 characters and cut to 3; stored without it, the 3 characters
        // stay whole.
        std::wstring text(reinterpret_cast<const wchar_t*>(buffer), size / sizeof(wchar_t));
        if (!text.empty() && text.back() == L'\0')
            text.pop_back();
        KeyVal = text;
    } else if (type == REG_DWORD && size == sizeof(DWORD)) {
        DWORD number = 0;
        // Copying the bytes avoids reading a DWORD through a pointer into a byte buffer, which
        // need not be aligned for it.
        std::memcpy(&number, buffer, sizeof number);
        KeyVal = std::to_wstring(number);
    }
    return true;
}

frmAbout::frmAbout() : Form(L"frmAbout", forms::FormDesign{L"About Velkast", 0, 0, 6000, 4200, forms::vbFixedDialog})
{
    cmdOK.Default = true;
    cmdOK.Cancel = true;
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdSysInfo.Click = [this] { cmdSysInfo_Click(); };
}

std::vector<forms::ControlLayout> frmAbout::Layout()
{
    // The title and the version have no text here because Form_Load fills them from the program's
    // version.
    return {
        {&lblTitle, L"lblTitle", L"", 240, 180, 5400, 480},
        {&lblVersion, L"lblVersion", L"", 240, 700, 5400, 260},
        {&lblDescription, L"lblDescription", L"Velkast GUI Development system for Microsoft Windows (tm)", 240, 1020,
         5400, 260},
        {&lblNotice, L"lblNotice", L"This product is licensed to the user named at installation.", 240, 1400, 5400, 260},
        {&lblWarning, L"lblWarning",
         L"Warning: this computer program is protected by copyright law and international treaties. Unauthorized "
         L"reproduction or distribution of this program, or any portion of it, may result in severe civil and "
         L"criminal penalties.",
         240, 1900, 4000, 1500},
        {&cmdOK, L"cmdOK", L"OK", 4500, 2500, 1260, 375},
        {&cmdSysInfo, L"cmdSysInfo", L"&System Info...", 4500, 3000, 1260, 375},
    };
}

void frmAbout::Form_Load()
{
    lblVersion.SetCaption(AboutVersionText());
    lblTitle.SetCaption(AboutTitleText());
    // A negative height asks for characters 20 pixels high; a positive one would include the space
    // above them.
    HFONT title = CreateFontW(-20, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
    SendMessageW(lblTitle.hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(title), TRUE);
}

void frmAbout::StartSysInfo()
{
    const std::wstring program = SysInfoProgram();
    if (program.empty()) {
        forms::MsgBox(kUnavailable, forms::vbOKOnly);
        return;
    }
    // The program is named both as the application and, quoted, as the
    // command line, so a path with blanks starts that program and no other.
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Windows reads wShowWindow only when this flag is set.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, so it gets the string's own modifiable
    // buffer and not a constant.
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        forms::MsgBox(kUnavailable, forms::vbOKOnly);
        return;
    }
    // Closing the two handles only gives up this program's hold on them; the started program runs
    // on.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

}

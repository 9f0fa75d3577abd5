#include "clsOptions.h"

#include "DebugeeDialog.h"
#include "LogFile.h"
#include "OutputLines.h"
#include "SettingValues.h"
#include "frmOptions.h"

#include "Application.h"
#include "Bstr.h"
#include "Procedure.h"
#include "Settings.h"

#include <windows.h>

#include <utility>

namespace tracewin {

namespace forms = velkast::forms;
using velkast::errors::OnError;
using velkast::errors::Procedure;

namespace {

constexpr wchar_t kModule[] = L"clsOptions.cls";

std::wstring SwitchText(bool value)
{
    return value ? L"1" : L"0";
}

std::tm LocalTimeNow()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    std::tm time{};
    time.tm_mday = now.wDay;
    time.tm_mon = now.wMonth - 1;
    time.tm_year = now.wYear - 1900;
    time.tm_hour = now.wHour;
    time.tm_min = now.wMinute;
    time.tm_sec = now.wSecond;
    return time;
}

} // namespace

void clsOptions::LoadConfig(const std::wstring& cfgName)
{
    Procedure proc(kModule, L"LoadConfig", cfgName);
    proc.Step(1, [&] { ConfigName = cfgName.empty() ? L"default" : cfgName; });
    auto read = [this](const wchar_t* key, const std::wstring& missing) {
        return forms::GetSetting(kSettingsApplication, ConfigName, key, missing);
    };
    proc.Step(2, [&] { StartupDir = read(L"StartupDir", forms::App().Path); });
    proc.Step(3, [&] { CommandLine = read(L"cmdLine", L""); });
    proc.Step(4, [&] { LOGFile = read(L"LOGFile", L""); });
    proc.Step(5, [&] { AlwaysOnTop = NumericSwitch(read(L"AlwaysOnTop", L"0")); });
    proc.Step(6, [&] { DebugChildren = NumericSwitch(read(L"DebugChildren", L"0")); });
    proc.Step(7, [&] { AppendCRLF = BooleanSwitch(read(L"AppendCRLF", L"1")); });
}

void clsOptions::SaveConfig()
{
    Procedure proc(kModule, L"SaveConfig");
    proc.Step(1, [&] {
        if (ConfigName.empty())
            ConfigName = L"default";
    });
    auto write = [this](const wchar_t* key, const std::wstring& value) {
        forms::SaveSetting(kSettingsApplication, ConfigName, key, value);
    };
    proc.Step(2, [&] { write(L"StartupDir", StartupDir); });
    proc.Step(3, [&] { write(L"cmdLine", CommandLine); });
    proc.Step(4, [&] { write(L"LOGFile", LOGFile); });
    proc.Step(5, [&] { write(L"AlwaysOnTop", SwitchText(AlwaysOnTop)); });
    proc.Step(6, [&] { write(L"DebugChildren", SwitchText(DebugChildren)); });
    proc.Step(7, [&] { write(L"AppendCRLF", SwitchText(AppendCRLF)); });
}

std::wstring clsOptions::GetLastDebugee()
{
    Procedure proc(kModule, L"GetLastDebugee");
    std::wstring last;
    proc.Step(1, [&] { last = forms::GetSetting(kSettingsApplication, ConfigName, L"LastDebugee", L""); });
    return last;
}

void clsOptions::SetLastDebugee(const std::wstring& prgName)
{
    Procedure proc(kModule, L"SetLastDebugee", prgName);
    proc.Step(1, [&] { forms::SaveSetting(kSettingsApplication, ConfigName, L"LastDebugee", prgName); });
    proc.Step(2, [&] { DebugeeDialog().SetLastFile(prgName); });
}

void clsOptions::OpenConfigWindow()
{
    Procedure proc(kModule, L"OpenConfigWindow");
    frmOptions dialog;
    proc.Step(1, [&] { dialog.InitDialog(*this); });
    proc.Step(2, [&] { dialog.Show(true); });
}

void clsOptions::ResetLOG()
{
    Procedure(kModule, L"ResetLOG", {}, OnError::Skip).Step(1, [&] { DeleteLog(LOGFile); });
}

void clsOptions::ClearOutputView()
{
    Procedure proc(kModule, L"ClearOutputView", {}, OnError::Skip);
    proc.Step(1, [&] {
        if (outputObject)
            outputObject->Clear();
    });
    proc.Step(2, [&] {
        if (!LOGFile.empty())
            StartLog(LOGFile, LogFirstLine(LocalTimeNow()));
    });
}

void clsOptions::OutputDebugString(const std::wstring& text, long code)
{
    Procedure proc(kModule, L"OutputDebugString", text, OnError::Skip);
    proc.Step(1, [&] {
        if (outputObject)
            outputObject->Output(ShownText(text, code, AppendCRLF), code);
    });
    proc.Step(2, [&] {
        if (LOGFile.empty())
            return;
        pendingLines_.push_back(velkast::com::AnsiFromWide(text));
        if (!updating_)
            EndUpdate();
    });
}

void clsOptions::BeginUpdate()
{
    updating_ = true;
}

void clsOptions::EndUpdate()
{
    updating_ = false;
    Procedure(kModule, L"EndUpdate", {}, OnError::Skip).Step(1, [&] {
        AppendLogLines(LOGFile, std::exchange(pendingLines_, {}));
    });
}

} // namespace tracewin

// clsOptions: the configuration of a run, loaded and saved as a named
// configuration under the settings of "Tracewin" (the configuration's name
// is its section), the last program started with it, and the run's log.
#pragma once

#include "OutputWindow.h"

#include <windows.h>

#include <string>
#include <vector>

// The system's header names its own OutputDebugString routine by a macro,
// which would rename the member below in every file that sees it.
#undef OutputDebugString

namespace tracewin {

class clsOptions {
public:
    std::wstring ConfigName;
    // "" runs the program in its own folder.
    std::wstring StartupDir;
    std::wstring CommandLine;
    // "" writes no log.
    std::wstring LOGFile;
    bool AlwaysOnTop = false;
    bool DebugChildren = false;
    bool AppendCRLF = true;
    // Receives Output and Clear; not stored.
    OutputWindow* outputObject = nullptr;

    // Reads the configuration cfgName ("default" when empty).
    void LoadConfig(const std::wstring& cfgName);
    void SaveConfig();
    // The configuration's last program; "" when none.
    std::wstring GetLastDebugee();
    // Records the program as the configuration's last one and at the top of
    // the recent programs.
    void SetLastDebugee(const std::wstring& prgName);
    // Edits this object in the Options dialog, shown modally.
    void OpenConfigWindow();

    // The log of a run: deleted, started afresh with both panes emptied, and
    // an event shown and logged. None of them reports a failure.
    void ResetLOG();
    void ClearOutputView();
    void OutputDebugString(const std::wstring& text, long code);
    // Between the two, the lines OutputDebugString logs are written at the
    // end, the log opened once for them: a run hands its events over in
    // batches, and each opening of a file costs a round trip to the system.
    void BeginUpdate();
    void EndUpdate();

private:
    bool updating_ = false;
    std::vector<std::string> pendingLines_;
};

// The application name the console's settings are kept under.
inline constexpr const wchar_t* kSettingsApplication = L"Tracewin";

} // namespace tracewin

// ScriptRunner: carries out axhost's script against the hosted control:
// calls by name (get, put, call), input sent as window messages (chars,
// key, click), activation and mode changes, and state reloads.
#pragma once

#include "HostLog.h"
#include "LoggingSite.h"
#include "ScriptLine.h"

#include <string>

namespace velkast::activex::axhost {

class ScriptRunner {
public:
    ScriptRunner(HostLog& log, HWND host, const RECT& rect, std::wstring progId);

    // Creates and activates the control; false when it cannot be created.
    bool Start(bool userMode);
    // Runs one line; answers false when the command failed.
    bool Run(const std::wstring& line);
    void Stop();

    LoggingSite& Site() { return *site_.Get(); }

private:
    HRESULT RunCommand(const ScriptLine& line);
    HRESULT Invoke(const ScriptLine& line, WORD flags);
    HRESULT SendCharacters(const ScriptLine& line);
    HRESULT SendKey(const ScriptLine& line);
    HRESULT Click(const ScriptLine& line);
    HRESULT Reload(const ScriptLine& line);
    void Pump(DWORD milliseconds);
    HRESULT Report(const std::wstring& what, HRESULT hr, const std::wstring& description = {});

    HostLog& log_;
    HWND host_;
    RECT rect_;
    std::wstring progId_;
    com::ComPtr<LoggingSite> site_;
};

} // namespace velkast::activex::axhost

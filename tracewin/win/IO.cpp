#include "IO.h"

#include "mdlDebug.h"
#include "mdlMain.h"

#include "Bstr.h"
#include "Procedure.h"

namespace tracewin {

using velkast::com::WideFromBstr;
using velkast::errors::Procedure;

namespace {

constexpr wchar_t kModule[] = L"IO.cls";

// The steps both members take; configure fills the fresh options (step 3).
void StartThroughWindow(Procedure& proc, const std::wstring& program, const std::function<void(clsOptions&)>& configure)
{
    fMainForm& window = MainForm();
    proc.Step(1, [&] { window.Options = std::make_shared<clsOptions>(); });
    proc.Step(2, [&] { window.Options->outputObject = &window; });
    proc.Step(3, [&] { configure(*window.Options); });
    proc.Step(4, [&] { SetAttention(true); });
    proc.Step(5, [&] { window.Show(); });
    proc.Step(6, [&] { StartTracking(program, window.Options); });
}

} // namespace

STDMETHODIMP IO::StartDebugee(BSTR programName, BSTR optionName)
{
    const std::wstring program = WideFromBstr(programName);
    const std::wstring option = WideFromBstr(optionName);
    Procedure proc(kModule, L"StartDebugee", program + L", " + option);
    StartThroughWindow(proc, program, [&](clsOptions& options) { options.LoadConfig(option); });
    return S_OK;
}

STDMETHODIMP IO::StartDebugee_AllArgs(BSTR programName, BSTR StartupDir, BSTR cmdLine)
{
    const std::wstring program = WideFromBstr(programName);
    const std::wstring startupDir = WideFromBstr(StartupDir);
    const std::wstring commandLine = WideFromBstr(cmdLine);
    Procedure proc(kModule, L"StartDebugee_AllArgs", program + L", " + startupDir + L", " + commandLine);
    StartThroughWindow(proc, program, [&](clsOptions& options) {
        options.LoadConfig(L"");
        options.StartupDir = startupDir;
        options.CommandLine = commandLine;
    });
    return S_OK;
}

} // namespace tracewin

// IO: the console's COM class ("Tracewin.IO"). Every call drives the one
// console window of the process: it gives the window a fresh options
// object, shows it and starts a run. IO holds no data of its own.
#pragma once

#include "Tracewin.h"

#include "DualObject.h"

namespace tracewin {

class IO final : public velkast::com::DualObject<_IO> {
public:
    // The run's configuration is the named one ("default" when empty).
    STDMETHODIMP StartDebugee(BSTR programName, BSTR optionName) override;
    // The run's configuration is "default", with the start folder ("" for
    // the program's own folder) and the parameters given, kept in memory.
    STDMETHODIMP StartDebugee_AllArgs(BSTR programName, BSTR StartupDir, BSTR cmdLine) override;

protected:
    const wchar_t* SourceName() const override { return L"Tracewin.IO"; }
};

} // namespace tracewin

// Error information for automation clients: a failing member describes its
// failure through IErrorInfo, which late-bound callers receive in EXCEPINFO.
#pragma once

#include <windows.h>
#include <ole2.h>

namespace velkast::com {

// Sets the thread's error information and answers `result`, so that a member
// can write `return ReportError(...)`.
HRESULT ReportError(REFIID interfaceId, const wchar_t* source, const wchar_t* description,
                    HRESULT result = E_FAIL);

} // namespace velkast::com

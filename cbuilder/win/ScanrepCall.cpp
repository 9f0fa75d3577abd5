// Calls of the Scanrep server's dual interfaces.
#include "ScanrepCall.h"

#include "Bstr.h"
#include "ComPtr.h"

#include "RuntimeError.h"

#include <oleauto.h>

namespace cbuilder::win {

// Turns failed COM results into run-time errors, with the thread's error object as the source of
// the text; clearing that object before a call keeps old texts out.
void ForgetErrorInfo()
{
    SetErrorInfo(0, nullptr);
}

void CheckScanrepResult(HRESULT result, const std::string& what)
{
    if (SUCCEEDED(result))
        return;
    std::string description = what;
    velkast::com::ComPtr<IErrorInfo> error;
    BSTR text = nullptr;
    // S_OK is compared exactly because GetErrorInfo answers S_FALSE, also a success code, when no
    // error object is there.
    if (GetErrorInfo(0, error.Receive()) == S_OK && SUCCEEDED(error->GetDescription(&text))) {
        const std::string given = velkast::com::AnsiFromBstr(text);
        SysFreeString(text);
        if (!given.empty())
            description = given;
    }
    throw velkast::errors::RuntimeError(static_cast<long>(result), description);
}

} // namespace cbuilder::win

/*
 * Builds an error object from the caller's texts, makes it the calling thread's current one and
 * passes the caller's HRESULT through.
 */
#include "ErrorInfo.h"

#include "ComPtr.h"

namespace velkast::com {

HRESULT ReportError(REFIID interfaceId, const wchar_t* source, const wchar_t* description,
                    HRESULT result)
{
    ComPtr<ICreateErrorInfo> create;
    if (SUCCEEDED(CreateErrorInfo(create.Receive()))) {
        create->SetGUID(interfaceId);
        create->SetSource(const_cast<LPOLESTR>(source));
        create->SetDescription(const_cast<LPOLESTR>(description));
        ComPtr<IErrorInfo> info;
        if (SUCCEEDED(create.As(info)))
            SetErrorInfo(0, info.Get());
    }
    // Failures above are dropped, so the caller's code comes back unchanged.
    return result;
}

} // namespace velkast::com

// The automation errors of CodeScan's COM members.
#include "AutomationErrors.h"

#include "Bstr.h"
#include "ErrorInfo.h"
#include "ModelError.h"

#include <new>

namespace codescan::win {

using velkast::com::ReportError;
using velkast::com::WideFromAnsi;

// Rethrows the exception in flight to learn its type and maps that to an HRESULT, with the
// exception's text as error information where a description is reported.
HRESULT ReportCurrentException(REFIID interfaceId, const wchar_t* source)
{
    try {
        throw;
    } catch (const AutomationError& error) {
        // This handler must stay ahead of the one for std::exception, its base, or the callee's
        // own result would be replaced by E_FAIL.
        return ReportError(interfaceId, source, error.description().c_str(), error.result());
    } catch (const ModelError& error) {
        const HRESULT result =
            error.kind() == ModelError::Kind::InvalidArgument ? E_INVALIDARG : DISP_E_BADINDEX;
        return ReportError(interfaceId, source, WideFromAnsi(error.what()).c_str(), result);
    } catch (const std::bad_alloc&) {
        // Building a description here would ask for more memory.
        return E_OUTOFMEMORY;
    } catch (const std::exception& error) {
        return ReportError(interfaceId, source, WideFromAnsi(error.what()).c_str(), E_FAIL);
    } catch (...) {
        return E_UNEXPECTED;
    }
}

} // namespace codescan::win

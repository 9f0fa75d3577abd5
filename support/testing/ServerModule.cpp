#include "ServerModule.h"

namespace velkast::testing {

HRESULT LoadedServerCanUnloadNow(const wchar_t* moduleName)
{
    HMODULE server = GetModuleHandleW(moduleName);
    if (!server)
        return S_OK;
    using CanUnloadNow = HRESULT(STDAPICALLTYPE*)();
    const FARPROC address = GetProcAddress(server, "DllCanUnloadNow");
    if (!address)
        return E_FAIL;
    // Through void* on the way, as a FARPROC is no pointer to this signature.
    return reinterpret_cast<CanUnloadNow>(reinterpret_cast<void*>(address))();
}

} // namespace velkast::testing

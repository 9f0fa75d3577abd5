// TracewinStandIn.dll: "Tracewin.IO" as the build console's tests register it
// in place of the debug console program. StartDebugee_AllArgs starts
// nothing: it writes the program, the start folder and the arguments it was
// given, one per line, into a file named after the program with
// ".tracewin.txt" appended.
#include "TestServerEntryPoints.h"

#include "Bstr.h"
#include "ComPtr.h"
#include "LateBoundObject.h"
#include "Module.h"
#include "TracewinStandIn.h"

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr DISPID kStartDebugee = 1;

class IO final : public velkast::com::LateBoundObject {
public:
    IO() { velkast::com::LockModule(); }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        const bool known = count == 1 && _wcsicmp(names[0], L"StartDebugee_AllArgs") == 0;
        ids[0] = known ? kStartDebugee : DISPID_UNKNOWN;
        return known ? S_OK : DISP_E_UNKNOWNNAME;
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*, UINT*) override
    {
        if (id != kStartDebugee)
            return DISP_E_MEMBERNOTFOUND;
        if (parameters->cArgs != 3)
            return DISP_E_BADPARAMCOUNT;
        // Arguments arrive last first.
        std::wstring texts[3];
        for (UINT index = 0; index < 3; ++index) {
            const VARIANT& argument = parameters->rgvarg[2 - index];
            if (V_VT(&argument) != VT_BSTR)
                return DISP_E_TYPEMISMATCH;
            texts[index] = V_BSTR(&argument) ? V_BSTR(&argument) : L"";
        }
        std::ofstream record(std::filesystem::path(texts[0] + L".tracewin.txt"), std::ios::binary);
        for (const std::wstring& text : texts)
            record << velkast::com::AnsiFromWide(text) << "\r\n";
        return S_OK;
    }

private:
    ~IO() override { velkast::com::UnlockModule(); }
};

HRESULT Create(REFIID riid, void** object)
{
    velkast::com::ComPtr<IO> made(new IO());
    return made->QueryInterface(riid, object);
}

} // namespace

std::span<const velkast::com::ServerClass> TestServerClasses()
{
    static const velkast::com::ServerClass classes[] = {
        {Create,
         {.clsid = &CLSID_IO,
          .progIdStem = L"Tracewin.IO",
          .description = L"Tracewin.IO",
          .clsidUnderVersionIndependentProgId = true,
          .typeLib = &LIBID_TracewinStandIn}}};
    return classes;
}

// The stand-in converter: it answers by the class name it is given, so that
// each test chooses what Formport hears back.
//   "Warn"    converts, with two lines of warnings;
//   "Refuse"  answers an error text;
//   "Raise"   fails with E_FAIL;
//   any other converts without warnings.
// Converting writes the class name, a line end and the intermediate XML into
// the form file, so that the test sees what Formport handed over.
#include "Bstr.h"
#include "DualObject.h"
#include "InprocServer.h"
#include "StandInConverter.h"

#include <fstream>
#include <iterator>
#include <string>

namespace {

using velkast::com::AnsiFromBstr;
using velkast::com::Bstr;

class StandInConverter final : public velkast::com::DualObject<IStandInConverter> {
public:
    STDMETHODIMP get_Warnings(BSTR* warnings) override
    {
        *warnings = Bstr::FromAnsi(warnings_).Detach();
        return S_OK;
    }

    STDMETHODIMP Convert(BSTR xmlFile, BSTR className, BSTR formFile, BSTR* error) override
    {
        const std::string name = AnsiFromBstr(className);
        warnings_ = name == "Warn" ? "first warning\nsecond warning" : "";
        if (name == "Raise")
            return Fail(L"the stand-in raises", E_FAIL);
        if (name == "Refuse") {
            *error = Bstr::FromAnsi("the stand-in refuses the form").Detach();
            return S_OK;
        }
        std::ifstream xml(AnsiFromBstr(xmlFile), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(xml)), std::istreambuf_iterator<char>());
        std::ofstream(AnsiFromBstr(formFile), std::ios::binary) << name << "\n" << AnsiFromBstr(xmlFile) << "\n"
                                                                << text;
        *error = Bstr::FromAnsi("").Detach();
        return S_OK;
    }

private:
    const wchar_t* SourceName() const override { return L"XML2VELK.VBImport"; }

    std::string warnings_;
};

const velkast::com::ServerClass standInClasses[] = {
    {velkast::com::CreateObject<StandInConverter>,
     {.clsid = &CLSID_StandInConverter,
      .progIdStem = L"XML2VELK.VBImport",
      .description = L"Formport's stand-in converter",
      .clsidUnderVersionIndependentProgId = true,
      .typeLib = &LIBID_StandInConverterLib}},
};

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    return velkast::com::ServerDllMain(instance, reason);
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, void** object)
{
    return velkast::com::ServerGetClassObject(standInClasses, clsid, riid, object);
}

STDAPI DllCanUnloadNow()
{
    return velkast::com::ServerCanUnloadNow();
}

STDAPI DllRegisterServer()
{
    return velkast::com::ServerRegister(standInClasses);
}

STDAPI DllUnregisterServer()
{
    velkast::com::ServerUnregister(standInClasses);
    return S_OK;
}

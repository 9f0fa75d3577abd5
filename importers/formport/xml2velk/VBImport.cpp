/*
 * Offers the conversion as a COM method: Convert reads the intermediate file, runs ConvertVbForm
 * and keeps the warnings, which get_Warnings then returns. A form that can't be read or converted
 * still gives S_OK, with the reason in error; an empty error text means success.
 */
#include "VBImport.h"

#include "IntermediateXmlFile.h"
#include "VbFormConverter.h"
#include "WindowsConversionHost.h"

#include "Bstr.h"

#include <new>

namespace xml2velk {

using velkast::com::AnsiFromBstr;
using velkast::com::Bstr;

STDMETHODIMP VBImport::get_Warnings(BSTR* warnings)
{
    if (!warnings)
        return E_POINTER;
    *warnings = Bstr::FromAnsi(warnings_).Detach();
    return S_OK;
}

STDMETHODIMP VBImport::Convert(BSTR xmlFile, BSTR className, BSTR formFile, BSTR* error)
{
    if (!error)
        return E_POINTER;
    *error = nullptr;
    // Cleared first, so a failed conversion does not show the warnings of the one before.
    warnings_.clear();
    try {
        std::string message;
        std::variant<XmlElement, std::string> read = ReadIntermediateXml(AnsiFromBstr(xmlFile));
        if (const std::string* failure = std::get_if<std::string>(&read)) {
            message = *failure;
        } else {
            WindowsConversionHost host;
            const ConversionResult result =
                ConvertVbForm(std::get<XmlElement>(read), AnsiFromBstr(className), AnsiFromBstr(formFile), host);
            message = result.error;
            // Line feeds go between warnings, not after the last: "a" and "b" give "a\nb".
            for (const std::string& warning : result.warnings)
                warnings_ += (warnings_.empty() ? "" : "\n") + warning;
        }
        *error = Bstr::FromAnsi(message).Detach();
        return S_OK;
    } catch (const std::bad_alloc&) {
        // An exception must not cross the COM boundary, so running out of memory becomes a result
        // code.
        return Fail(L"Out of memory while converting the form", E_OUTOFMEMORY);
    }
}

} // namespace xml2velk

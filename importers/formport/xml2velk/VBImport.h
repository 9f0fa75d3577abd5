// VBImport: the form converter XML2VELK.VBImport. It reads the intermediate
// XML of a Visual Basic form and writes the designer's form file and side
// file, keeping the warnings of what it left out for its caller.
#pragma once

#include "DualObject.h"
#include "xml2velk.h"

#include <string>

namespace xml2velk {

class VBImport final : public velkast::com::DualObject<IVBImport> {
public:
    STDMETHODIMP get_Warnings(BSTR* warnings) override;
    STDMETHODIMP Convert(BSTR xmlFile, BSTR className, BSTR formFile, BSTR* error) override;

private:
    const wchar_t* SourceName() const override { return L"XML2VELK.VBImport"; }

    std::string warnings_;
};

} // namespace xml2velk

/*
 * Creates the converter by its ProgID and calls it through the virtual table. Create must succeed
 * before Convert or Warnings, which both take their interface pointer from m_driver.
 */
#include "FormConverter.h"

#include "VelkConversion.h"

namespace {

const char ConverterProgID[] = "XML2VELK.VBImport";

} // namespace

BOOL FormConverter::Create()
{
    return m_driver.CreateDispatch(ConverterProgID);
}

VelkString FormConverter::Convert(const char* xmlPath, const char* className, const char* formPath)
{
    // The cast asks the component for nothing: it relies on its IDispatch pointer being the dual
    // interface.
    IFormConverter* converter = static_cast<IFormConverter*>(m_driver.GetIDispatch());
    VelkString2OLE xml(xmlPath), name(className), form(formPath);
    BSTR error = 0;
    const HRESULT hr = converter->Convert(xml, name, form, &error);
    if (FAILED(hr)) {
        // Freed before the throw, which would skip it; SysFreeString accepts null.
        SysFreeString(error);
        m_driver.ThrowCOMError(hr);
    }
    return VelkString(error);
}

VelkString FormConverter::Warnings()
{
    IFormConverter* converter = static_cast<IFormConverter*>(m_driver.GetIDispatch());
    BSTR warnings = 0;
    const HRESULT hr = converter->get_Warnings(&warnings);
    if (FAILED(hr)) {
        SysFreeString(warnings);
        m_driver.ThrowCOMError(hr);
    }
    return VelkString(warnings);
}

// What the tests of Libsift do as its clients do: create the importer by
// ProgID and call it by name, hand it arrays of paths, listen to its
// XMLCreated event, and look at the files an import leaves.
#pragma once

#include "ComPtr.h"
#include "DispatchDriver.h"
#include "Variant.h"

#include <windows.h>
#include <ocidl.h>

#include <functional>
#include <string>
#include <vector>

namespace libsift_test {

// A VARIANT array of path texts (VT_ARRAY | VT_VARIANT), as a script's
// array arrives.
velkast::com::Variant PathArray(const std::vector<std::wstring>& paths);

// The importer's text property or result, "" when the call fails.
std::wstring TextOf(const velkast::com::Variant& value);

// A sink of DImporter_events, connected for its lifetime.
class XMLCreatedSink : public IDispatch {
public:
    XMLCreatedSink(IDispatch* importer, std::function<void(const std::wstring& xmlFile)> onCreated);
    ~XMLCreatedSink();

    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                        UINT*) override;

    bool Connected() const { return cookie_ != 0 || point_; }
    int Calls() const { return calls_; }

private:
    std::function<void(const std::wstring&)> onCreated_;
    velkast::com::ComPtr<IConnectionPoint> point_;
    DWORD cookie_ = 0;
    int calls_ = 0;
};

// The names of the files in a folder that match the pattern.
std::vector<std::wstring> FilesIn(const std::wstring& folder, const wchar_t* pattern = L"*");
// The "XML_" files in the temporary folder.
std::vector<std::wstring> TemporaryXMLFiles();

std::string ReadBytes(const std::wstring& path);
void WriteBytes(const std::wstring& path, const std::string& bytes);
bool FileExists(const std::wstring& path);

size_t Occurrences(const std::string& text, const std::string& what);

} // namespace libsift_test

// ImporterEventSink: the object "Insert new class" advises on its type
// library importer's event interface. XMLCreated arrives inside the import
// call, with the path of the XML the importer wrote; the dialog may edit the
// file before the importer runs its style sheets.
#pragma once

#include "ComPtr.h"
#include "RefCounted.h"

#include <oaidl.h>
#include <ocidl.h>

#include <functional>
#include <string>

namespace cbuilder::comexport {

class ImporterEventSink final : public velkast::com::RefCounted<IDispatch> {
public:
    using XMLCreatedHandler = std::function<void(const std::string& xmlFile)>;

    explicit ImporterEventSink(XMLCreatedHandler handler) : handler_(std::move(handler)) {}

    // Advises the sink on the importer's event interface; false when the
    // importer offers none.
    bool Connect(IDispatch* importer);
    void Disconnect();

    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** typeInfo) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                        UINT*) override;

private:
    ~ImporterEventSink() = default;

    XMLCreatedHandler handler_;
    velkast::com::ComPtr<IConnectionPoint> point_;
    DWORD cookie_ = 0;
};

} // namespace cbuilder::comexport

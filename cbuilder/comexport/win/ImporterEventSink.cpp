// The sink of the importer's XMLCreated event.
#include "ImporterEventSink.h"

#include "Bstr.h"
#include "Retval.h"

namespace cbuilder::comexport {

namespace {

// Libsift's event dispinterface, DImporter_events, and its one member.
constexpr IID DIID_DImporter_events = {0x02A97A33, 0x52AB, 0x11D3, {0xAA, 0xA6, 0xE6, 0xFE, 0xD8, 0x00, 0x00, 0x00}};
constexpr DISPID DISPID_XMLCreated = 0x60000000;

} // namespace

// Asks the importer for its connection point container, then for the point of the event interface,
// and advises this object there. The point and the cookie are kept because Disconnect needs both.
// A null importer or a failed step gives false.
bool ImporterEventSink::Connect(IDispatch* importer)
{
    velkast::com::ComPtr<IConnectionPointContainer> container;
    if (!importer || FAILED(importer->QueryInterface(IID_IConnectionPointContainer, container.ReceiveVoid())) ||
        FAILED(container->FindConnectionPoint(DIID_DImporter_events, point_.Receive())))
        return false;
    if (FAILED(point_->Advise(static_cast<IDispatch*>(this), &cookie_))) {
        // Without a valid cookie there is nothing to unadvise, so the point is dropped and
        // Disconnect then skips Unadvise.
        point_.Reset();
        return false;
    }
    return true;
}

void ImporterEventSink::Disconnect()
{
    if (point_)
        point_->Unadvise(cookie_);
    point_.Reset();
}

STDMETHODIMP ImporterEventSink::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    // The event interface is a dispinterface, so its calls arrive through Invoke and the plain
    // IDispatch pointer can answer for it.
    if (riid != IID_IUnknown && riid != IID_IDispatch && riid != DIID_DImporter_events) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP ImporterEventSink::GetTypeInfoCount(UINT* count)
{
    return velkast::com::Retval(count, [&] { return 0; });
}

STDMETHODIMP ImporterEventSink::GetTypeInfo(UINT, LCID, ITypeInfo** typeInfo)
{
    if (typeInfo)
        *typeInfo = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP ImporterEventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result,
                                       EXCEPINFO*, UINT*)
{
    if (result)
        VariantInit(result);
    // Other events are accepted and ignored.
    if (id != DISPID_XMLCreated)
        return S_OK;
    // Exactly one string passed by value is accepted; two arguments, or a string by reference, are
    // refused before bstrVal is read.
    if (!parameters || parameters->cArgs != 1 || parameters->rgvarg[0].vt != VT_BSTR)
        return DISP_E_BADPARAMCOUNT;
    // The handler runs inside the importer's call, so the importer waits until it returns.
    handler_(velkast::com::AnsiFromWide(velkast::com::WideFromBstr(parameters->rgvarg[0].bstrVal)));
    return S_OK;
}

} // namespace cbuilder::comexport

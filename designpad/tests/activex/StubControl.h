// StubControl: a control made for the tests, registered as a class object
// of this process under the fixture library's coclass. It answers just
// enough of a control's interfaces for a site to host it: its type
// information is the fixture library's, its values sit in a table, it
// reports changes through a data-advise connection, and it activates in
// place with a window of its own when its misc status asks for it.
#pragma once

#include "RefCounted.h"
#include "ComPtr.h"

#include <ocidl.h>
#include <olectl.h>

#include <map>
#include <optional>
#include <string>

namespace designpad::test {

class StubControl : public velkast::com::RefCounted<IOleObject, IOleInPlaceObject, IOleInPlaceActiveObject, IViewObject2, IDataObject, IProvideClassInfo, IDispatch> {
public:
    // What every new control of the class is made with.
    struct Settings {
        DWORD miscStatus = 0;
        std::optional<std::wstring> userType; // none: GetUserType fails
    };
    static Settings settings;
    // The control the class object made last.
    static StubControl* last;

    StubControl(velkast::com::ComPtr<ITypeInfo> coclass, velkast::com::ComPtr<ITypeInfo> dispatchInfo);
    virtual ~StubControl();

    // Changes a value as the control itself would, and tells the site.
    void ChangeValue(DISPID id, long value);

    std::map<DISPID, VARIANT> values;
    IAdviseSink* dataSink = nullptr; // held while advised
    bool askedForConnectionPoints = false;
    HWND window = nullptr;
    RECT lastObjectRect = {};

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;

    // IOleObject
    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override;
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Close(DWORD) override { return S_OK; }
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND parent, LPCRECT rect) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetUserType(DWORD form, LPOLESTR* userType) override;
    STDMETHODIMP SetExtent(DWORD, SIZEL* size) override;
    STDMETHODIMP GetExtent(DWORD, SIZEL* size) override;
    STDMETHODIMP Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unadvise(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
    STDMETHODIMP GetMiscStatus(DWORD, DWORD* status) override;
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // IOleWindow, IOleInPlaceObject, IOleInPlaceActiveObject
    STDMETHODIMP GetWindow(HWND* result) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override { return S_OK; }
    STDMETHODIMP SetObjectRects(LPCRECT position, LPCRECT clip) override;
    STDMETHODIMP ReactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(LPMSG) override { return S_FALSE; }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

    // IViewObject, IViewObject2: the picture is a plain fill
    STDMETHODIMP Draw(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds, LPCRECTL,
        BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override;
    STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override { return E_NOTIMPL; }
    STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP SetAdvise(DWORD, DWORD, IAdviseSink*) override { return S_OK; }
    STDMETHODIMP GetAdvise(DWORD*, DWORD*, IAdviseSink**) override { return E_NOTIMPL; }
    STDMETHODIMP GetExtent(DWORD, LONG, DVTARGETDEVICE*, LPSIZEL size) override;

    // IDataObject: only the advise connection
    STDMETHODIMP GetData(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    STDMETHODIMP QueryGetData(FORMATETC*) override { return E_NOTIMPL; }
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink* sink, DWORD* connection) override;
    STDMETHODIMP DUnadvise(DWORD) override;
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

    // IProvideClassInfo
    STDMETHODIMP GetClassInfo(ITypeInfo** info) override;

    // IDispatch: values by DISPID from the table
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
        UINT*) override;

private:
    velkast::com::ComPtr<ITypeInfo> coclass_;
    velkast::com::ComPtr<ITypeInfo> dispatchInfo_;
    velkast::com::ComPtr<IOleClientSite> site_;
    SIZEL extent_ = {2540, 1270};
};

// The class string that creates a StubControl: the fixture's coclass.
inline constexpr const wchar_t* kStubClass = L"{5D0C4A16-2B7E-4C61-9E0A-3F1D2C4B5A60}";

// The fixture type library that this test program carries as a resource.
velkast::com::ComPtr<ITypeLib> FixtureLibrary();

// Registers the class object of StubControl under the fixture's coclass and
// marks the class a control; undone when it goes.
class StubControlClass {
public:
    explicit StubControlClass(ITypeLib& fixture);
    ~StubControlClass();
    StubControlClass(const StubControlClass&) = delete;
    StubControlClass& operator=(const StubControlClass&) = delete;

private:
    DWORD cookie_ = 0;
};

} // namespace designpad::test

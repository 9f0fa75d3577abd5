// VelkCOMServerItem: the base class of every COM object that a program or
// in-process server built on the library exports. It gives the object
// reference counting that also keeps the server locked, IProvideClassInfo2,
// IDispatch and its dual interface (through the VelkDualInterface that the
// derived class embeds), and one connection point for its events, which
// FireEvent calls on every connected sink.
#ifndef VELKCOMSERVERITEM_H
#define VELKCOMSERVERITEM_H

#include <windows.h>
#include <ole2.h>
#include <ocidl.h>

#include "VelkDispatchDriver.h"
#include "VelkDualInterface.h"

// One entry of the optional interface table: the interface pointers belong to
// sub-objects that share the item's reference count. A 0 pointer ends it.
struct VelkInterfaceEntry
{
    const IID* piid;
    IUnknown* pInterface;
};

class VelkCOMServerItem : public IProvideClassInfo2
{
public:
    VelkCOMServerItem();

    virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv);
    virtual ULONG STDMETHODCALLTYPE AddRef();
    virtual ULONG STDMETHODCALLTYPE Release();
    // The coclass's type information.
    virtual HRESULT STDMETHODCALLTYPE GetClassInfo(ITypeInfo** ppTI);
    // GUIDKIND_DEFAULT_SOURCE_DISP_IID gives the event interface.
    virtual HRESULT STDMETHODCALLTYPE GetGUID(DWORD dwGuidKind, GUID* pGUID);

    // The dual interface; IID_IUnknown when there is none.
    virtual const CLSID& GetCLSID();
    virtual VelkDualInterface* GetDualInterface();
    virtual const CLSID& GetCoCLSID();
    // The event interface; IID_IUnknown when the object fires no events.
    virtual const CLSID& GetSinkCLSID();
    virtual ~VelkCOMServerItem();
    // Calls the event on every connected sink. BSTR arguments pass into this
    // call's ownership: every sink gets the same text, freed once at the end.
    // A sink that raises an exception throws a VelkCOMException pointer out
    // of here, and the sinks after it are not called.
    virtual void FireEvent(DISPID dispID, WORD wFlags, VARTYPE vtRet, void* pvRet, const BYTE* pbParamInfo, ...);
    virtual const VelkInterfaceEntry* GetInterfaceTable();

    // The type information of the dual interface, from the module's type
    // library; 0 when the library does not describe it.
    ITypeInfo* GetDualTypeInfo();

    class XConnectionPointContainer : public IConnectionPointContainer
    {
    public:
        explicit XConnectionPointContainer(VelkCOMServerItem* pItem) : m_pItem(pItem) {}
        virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv);
        virtual ULONG STDMETHODCALLTYPE AddRef();
        virtual ULONG STDMETHODCALLTYPE Release();
        virtual HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** ppEnum);
        virtual HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP);

    private:
        VelkCOMServerItem* m_pItem;
    };

    class XConnectionPoint : public IConnectionPoint
    {
    public:
        explicit XConnectionPoint(VelkCOMServerItem* pItem) : m_pItem(pItem) {}
        virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv);
        virtual ULONG STDMETHODCALLTYPE AddRef();
        virtual ULONG STDMETHODCALLTYPE Release();
        virtual HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* pIID);
        virtual HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** ppCPC);
        // The cookie is the sink's slot in the sink table, counted from 0.
        virtual HRESULT STDMETHODCALLTYPE Advise(IUnknown* pUnkSink, DWORD* pdwCookie);
        // S_OK also for a cookie that names no sink.
        virtual HRESULT STDMETHODCALLTYPE Unadvise(DWORD dwCookie);
        virtual HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** ppEnum);

    private:
        VelkCOMServerItem* m_pItem;
    };

    XConnectionPointContainer m_xContainer;
    XConnectionPoint m_xConnectionPoint;
    // The last Release deletes the item.
    BOOL m_bDeleteOnRelease;
    ITypeInfo* m_pTypeInfo;
    LONG m_nRefCount;
    // The sink table: a slot keeps its sink for the connection's lifetime,
    // freed slots are reused lowest first, and the table never shrinks.
    IDispatch** m_ppSinks;
    int m_nSinks;
    int m_nSinkCapacity;
    // Calls the sinks; holds no reference of its own.
    VelkDispatchDriver m_EventDriver;

private:
    VelkCOMServerItem(const VelkCOMServerItem&);
    VelkCOMServerItem& operator=(const VelkCOMServerItem&);

    HRESULT Advise(IUnknown* pUnkSink, DWORD* pdwCookie);
    HRESULT Unadvise(DWORD dwCookie);
    void GrowSinkTable();
    void ReleaseSinks();
};

#endif

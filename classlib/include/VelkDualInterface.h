// VelkDualInterface: the IDispatch half of an exported object. A class nested
// in each exported class derives from it (MAKE_DUAL_INTERFACE in velkast.h)
// and adds the dual interface's methods after the seven of IDispatch; Invoke
// reaches them through the type information of the module's type library.
// No other virtual function may stand in this class or the nested ones, or
// the methods would no longer sit where the type information says.
#ifndef VELKDUALINTERFACE_H
#define VELKDUALINTERFACE_H

#include <windows.h>
#include <oleauto.h>

class VelkCOMServerItem;

class VelkDualInterface : public IDispatch
{
public:
    explicit VelkDualInterface(VelkCOMServerItem* pOwner = 0);

    // IUnknown, forwarded to the owner item.
    virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv);
    virtual ULONG STDMETHODCALLTYPE AddRef();
    virtual ULONG STDMETHODCALLTYPE Release();

    // IDispatch over the owner's type information of the dual interface.
    virtual HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo);
    virtual HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo);
    virtual HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
                                                    DISPID* rgDispId);
    virtual HRESULT STDMETHODCALLTYPE Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                                             DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                                             UINT* puArgErr);

    // Set to 1 and otherwise unused: the owner counts the references.
    LONG m_nRefCount;
    // The item that handed this object out.
    VelkCOMServerItem* m_pOwner;
};

#endif

#include "VelkDualInterface.h"

#include "VelkCOMServerItem.h"

VelkDualInterface::VelkDualInterface(VelkCOMServerItem* pOwner) : m_nRefCount(1), m_pOwner(pOwner)
{
}

HRESULT STDMETHODCALLTYPE VelkDualInterface::QueryInterface(REFIID riid, void** ppv)
{
    if (!m_pOwner) {
        if (ppv)
            *ppv = 0;
        return E_NOINTERFACE;
    }
    return m_pOwner->QueryInterface(riid, ppv);
}

ULONG STDMETHODCALLTYPE VelkDualInterface::AddRef()
{
    return m_pOwner ? m_pOwner->AddRef() : 0;
}

ULONG STDMETHODCALLTYPE VelkDualInterface::Release()
{
    if (!m_pOwner)
        return 0;
    // An owner that deletes itself on its last release takes this object
    // with it: nothing here may be touched after that.
    const BOOL bOwnerDeletes = m_pOwner->m_bDeleteOnRelease;
    const ULONG count = m_pOwner->Release();
    if (count == 0 && !bOwnerDeletes)
        m_pOwner = 0;
    return count;
}

HRESULT STDMETHODCALLTYPE VelkDualInterface::GetTypeInfoCount(UINT* pctinfo)
{
    if (pctinfo)
        *pctinfo = 1;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE VelkDualInterface::GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo)
{
    if (!ppTInfo)
        return E_POINTER;
    *ppTInfo = m_pOwner ? m_pOwner->GetDualTypeInfo() : 0;
    if (*ppTInfo)
        (*ppTInfo)->AddRef();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE VelkDualInterface::GetIDsOfNames(REFIID, LPOLESTR* rgszNames, UINT cNames, LCID,
                                                           DISPID* rgDispId)
{
    return DispGetIDsOfNames(m_pOwner ? m_pOwner->GetDualTypeInfo() : 0, rgszNames, cNames, rgDispId);
}

// The call lands, through the type information, in the methods that the
// derived class declares after the seven of IDispatch.
HRESULT STDMETHODCALLTYPE VelkDualInterface::Invoke(DISPID dispIdMember, REFIID, LCID, WORD wFlags,
                                                    DISPPARAMS* pDispParams, VARIANT* pVarResult,
                                                    EXCEPINFO* pExcepInfo, UINT* puArgErr)
{
    return DispInvoke(this, m_pOwner ? m_pOwner->GetDualTypeInfo() : 0, dispIdMember, wFlags, pDispParams,
                      pVarResult, pExcepInfo, puArgErr);
}

// The primary interface of an exported object: identity, reference counting
// and the server's lock count, class information and type information.
#include "VelkCOMServerItem.h"

#include "VelkApplication.h"
#include "VelkCOMManager.h"

namespace {

// Null when there is no application or it has no manager, so callers must test the result before
// using it.
VelkCOMManager* Manager()
{
    VelkApplication* pApp = VelkApplication::GetApp();
    return pApp ? pApp->m_pCOMManager : 0;
}

// The half of a dual interface whose functions describe the vtable, which
// DispInvoke calls through; any other type information is its own.
ITypeInfo* VtableTypeInfo(ITypeInfo* pTypeInfo)
{
    // The caller's reference is taken over: the result carries one reference, either the one
    // passed in or a new one on the vtable interface.
    TYPEATTR* pAttributes = 0;
    if (FAILED(pTypeInfo->GetTypeAttr(&pAttributes)))
        return pTypeInfo;
    const bool bDualDispatch =
        pAttributes->typekind == TKIND_DISPATCH && (pAttributes->wTypeFlags & TYPEFLAG_FDUAL);
    pTypeInfo->ReleaseTypeAttr(pAttributes);
    HREFTYPE hInterface = 0;
    ITypeInfo* pInterface = 0;
    // Index -1 asks a dual dispinterface for its vtable interface. A failure at either step falls
    // back to the type information passed in.
    if (!bDualDispatch || FAILED(pTypeInfo->GetRefTypeOfImplType(static_cast<UINT>(-1), &hInterface)) ||
        FAILED(pTypeInfo->GetRefTypeInfo(hInterface, &pInterface)) || !pInterface)
        return pTypeInfo;
    // The swap drops the old reference, so the caller still has a single one to release.
    pTypeInfo->Release();
    return pInterface;
}

} // namespace

// The lock count holds one for the item's existence and one for each of its
// references: a server stays locked while any object is referenced, and
// returns to where it was once the object is gone.
VelkCOMServerItem::VelkCOMServerItem()
    : m_xContainer(this), m_xConnectionPoint(this), m_bDeleteOnRelease(TRUE), m_pTypeInfo(0), m_nRefCount(1),
      m_ppSinks(0), m_nSinks(0), m_nSinkCapacity(0), m_EventDriver(0, 0)
{
    if (VelkCOMManager* pManager = Manager()) {
        pManager->ObjectCreated(this, IID_IUnknown);
        // Pairs with the starting m_nRefCount of 1, whose Release unlocks once.
        pManager->Lock(TRUE);
    }
}

VelkCOMServerItem::~VelkCOMServerItem()
{
    if (m_pTypeInfo)
        m_pTypeInfo->Release();
    ReleaseSinks();
    // After an ordinary last Release m_nRefCount is 0 and the loop does nothing; an object deleted
    // with 2 references left unlocks twice.
    if (VelkCOMManager* pManager = Manager()) {
        // References left when program code deletes an object it keeps.
        for (LONG count = m_nRefCount; count > 0; --count)
            pManager->Lock(FALSE);
        pManager->ObjectDestroyed(this, IID_IUnknown);
    }
}

HRESULT STDMETHODCALLTYPE VelkCOMServerItem::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_NOINTERFACE;
    *ppv = 0;
    // COM compares objects by their IUnknown pointer, so this must stay the same pointer for the
    // item's whole life.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IProvideClassInfo) ||
        IsEqualIID(riid, IID_IProvideClassInfo2)) {
        *ppv = static_cast<IProvideClassInfo2*>(this);
        AddRef();
        return S_OK;
    }
    // A class that keeps the default GetCLSID gives IID_IUnknown, which was answered above, so
    // that default never matches here.
    if (IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, GetCLSID())) {
        VelkDualInterface* pDual = GetDualInterface();
        if (!pDual)
            return E_NOINTERFACE;
        // The dual interface learns its owner on each successful query, and the reference is taken
        // through it rather than through the item.
        pDual->m_pOwner = this;
        pDual->AddRef();
        *ppv = pDual;
        return S_OK;
    }
    if (IsEqualIID(riid, IID_IConnectionPointContainer)) {
        // IID_IUnknown as the sink's ID stands for a class without events, which then offers no
        // container.
        if (IsEqualIID(GetSinkCLSID(), IID_IUnknown))
            return E_NOINTERFACE;
        *ppv = static_cast<IConnectionPointContainer*>(&m_xContainer);
        AddRef();
        return S_OK;
    }
    // The table ends at the first entry with a null pInterface, and a null table counts as empty.
    for (const VelkInterfaceEntry* pEntry = GetInterfaceTable(); pEntry && pEntry->pInterface; ++pEntry) {
        if (IsEqualIID(riid, *pEntry->piid)) {
            *ppv = pEntry->pInterface;
            // The reference is counted on the item, so Release on a pointer from the table has to
            // reach the item too.
            AddRef();
            return S_OK;
        }
    }
    // *ppv is still null here; IDs the item does not know are left to the manager.
    VelkCOMManager* pManager = Manager();
    return pManager ? pManager->QueryInterface(riid, ppv) : E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE VelkCOMServerItem::AddRef()
{
    const LONG count = InterlockedIncrement(&m_nRefCount);
    if (VelkCOMManager* pManager = Manager())
        pManager->Lock(TRUE);
    return count;
}

ULONG STDMETHODCALLTYPE VelkCOMServerItem::Release()
{
    // The new count is kept in a local because the member is gone once the item deletes itself.
    const LONG count = InterlockedDecrement(&m_nRefCount);
    if (VelkCOMManager* pManager = Manager())
        pManager->Lock(FALSE);
    // With m_bDeleteOnRelease off, the item outlives a count of 0 and is left for its keeper to
    // delete.
    if (count < 1 && m_bDeleteOnRelease) {
        delete this;
        return 0;
    }
    return count;
}

HRESULT STDMETHODCALLTYPE VelkCOMServerItem::GetClassInfo(ITypeInfo** ppTI)
{
    if (!ppTI)
        return E_POINTER;
    *ppTI = 0;
    VelkCOMManager* pManager = Manager();
    if (!pManager || !pManager->m_pTypeLib)
        return TYPE_E_ELEMENTNOTFOUND;
    return pManager->m_pTypeLib->GetTypeInfoOfGuid(GetCoCLSID(), ppTI);
}

HRESULT STDMETHODCALLTYPE VelkCOMServerItem::GetGUID(DWORD dwGuidKind, GUID* pGUID)
{
    // The ID of the default event interface is the one kind answered; a null pGUID fails in the
    // same way.
    if (dwGuidKind != GUIDKIND_DEFAULT_SOURCE_DISP_IID || !pGUID)
        return E_FAIL;
    *pGUID = GetSinkCLSID();
    return S_OK;
}

const CLSID& VelkCOMServerItem::GetCLSID()
{
    // IID_IUnknown is the placeholder for "none" in these defaults; QueryInterface relies on it.
    return IID_IUnknown;
}

VelkDualInterface* VelkCOMServerItem::GetDualInterface()
{
    return 0;
}

const CLSID& VelkCOMServerItem::GetCoCLSID()
{
    return IID_IUnknown;
}

const CLSID& VelkCOMServerItem::GetSinkCLSID()
{
    return IID_IUnknown;
}

const VelkInterfaceEntry* VelkCOMServerItem::GetInterfaceTable()
{
    return 0;
}

ITypeInfo* VelkCOMServerItem::GetDualTypeInfo()
{
    // Looked up on first use and then kept. The pointer is lent without a new reference, since the
    // destructor releases it; after a failed lookup the result is null and the next call tries
    // again.
    VelkCOMManager* pManager = Manager();
    if (!m_pTypeInfo && pManager && pManager->m_pTypeLib &&
        SUCCEEDED(pManager->m_pTypeLib->GetTypeInfoOfGuid(GetCLSID(), &m_pTypeInfo)) && m_pTypeInfo)
        m_pTypeInfo = VtableTypeInfo(m_pTypeInfo);
    return m_pTypeInfo;
}

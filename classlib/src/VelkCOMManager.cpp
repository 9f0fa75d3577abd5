/*
 * Keeps the class objects of a COM server and the count of what still holds it. The constructor
 * measures the class table, RegisterClassObjects builds a factory for each usable entry, and
 * RevokeClassObjects lets them go, at the latest in the destructor. Out of process the factories
 * are handed to COM; in process they are reached through GetClassObject. ObjectCreated and
 * ObjectDestroyed move the same lock count, so the calls must pair.
 */
#include "VelkCOMManager.h"

#include "VelkClassFactory.h"

namespace {

// The full path of the module, however long.
VelkString ModulePath(HINSTANCE hInstance)
{
    // GetModuleFileNameA answers the full buffer size when it had to cut the path, so only a
    // smaller length means a complete one: 261 bytes are tried, then 522.
    for (DWORD size = MAX_PATH + 1;; size *= 2) {
        VelkString path(0, static_cast<int>(size));
        const DWORD length = GetModuleFileNameA(hInstance, path.GetBuffer(), size);
        if (length == 0)
            return VelkString();
        if (length < size)
            return VelkString(path.GetBuffer(), static_cast<int>(length));
    }
}

// The first entry without pfnCreate ends the table. A CLASS_DISPATCH entry needs one too, although
// its factory is given 0 instead.
int CountClasses(const VelkClassEntry* pClassTable)
{
    int count = 0;
    while (pClassTable && pClassTable[count].pfnCreate)
        ++count;
    return count;
}

} // namespace

VelkCOMManager::VelkCOMManager(HINSTANCE hInstance, const VelkClassEntry* pClassTable, BOOL bInProc)
    : m_pTypeLib(0), m_pClassTable(0), m_nLockCount(0), m_nClasses(0), m_bInProc(bInProc)
{
    m_strModulePath = ModulePath(hInstance);
    if (m_strModulePath.length() == 0)
        return;
    m_pClassTable = pClassTable;
    m_nClasses = CountClasses(pClassTable);
}

VelkCOMManager::~VelkCOMManager()
{
    RevokeClassObjects();
    if (m_pTypeLib)
        m_pTypeLib->Release();
}

HRESULT VelkCOMManager::QueryInterface(REFIID, void**)
{
    return E_NOINTERFACE;
}

void VelkCOMManager::ObjectDestroyed(void*, REFIID)
{
    Lock(FALSE);
}

void VelkCOMManager::ObjectCreated(void*, REFIID)
{
    Lock(TRUE);
}

LONG VelkCOMManager::Lock(BOOL bLock)
{
    return bLock ? InterlockedIncrement(&m_nLockCount) : InterlockedDecrement(&m_nLockCount);
}

BOOL VelkCOMManager::RegisterClassObjects()
{
    if (m_nClasses == 0)
        return TRUE;
    if (!m_pClassTable)
        return FALSE;
    // Slot i belongs to class i. A skipped or failed class leaves pFactory 0, which
    // RevokeClassObjects and GetClassObject pass over.
    FactoryRecord none = {0, 0};
    m_factories.assign(m_nClasses, none);
    for (int i = 0; i < m_nClasses; ++i) {
        const VelkClassEntry& entry = m_pClassTable[i];
        // A single-use class object serves one client, and COM starts another process for the
        // next; CLASS_MULTIPLE lets this process serve many.
        DWORD dwFlags = REGCLS_SINGLEUSE;
        VelkCreatorFunction pfnCreate = entry.pfnCreate;
        switch (entry.nKind) {
        case CLASS_DISPATCH:
            pfnCreate = 0;
            break;
        case CLASS_SINGLE:
            break;
        case CLASS_MULTIPLE:
            dwFlags = REGCLS_MULTIPLEUSE;
            break;
        default:
            continue;
        }
        VelkClassFactory* pFactory = new VelkClassFactory(pfnCreate, entry.pClsid, this);
        if (!m_bInProc && FAILED(CoRegisterClassObject(*entry.pClsid, pFactory, CLSCTX_LOCAL_SERVER, dwFlags,
                                                       &m_factories[i].dwCookie))) {
            pFactory->Release();
            continue;
        }
        m_factories[i].pFactory = pFactory;
    }
    return TRUE;
}

BOOL VelkCOMManager::RevokeClassObjects()
{
    for (size_t i = 0; i < m_factories.size(); ++i) {
        if (!m_factories[i].pFactory)
            continue;
        if (!m_bInProc)
            CoRevokeClassObject(m_factories[i].dwCookie);
        // The manager's reference goes; a client still holding the class
        // object keeps it until its own release.
        m_factories[i].pFactory->Release();
    }
    m_factories.clear();
    return TRUE;
}

HRESULT VelkCOMManager::GetClassObject(REFCLSID rclsid, REFIID riid, void** ppv)
{
    if (ppv)
        *ppv = 0;
    for (size_t i = 0; i < m_factories.size(); ++i)
        if (m_factories[i].pFactory && IsEqualCLSID(m_factories[i].pFactory->GetClassID(), rclsid))
            return m_factories[i].pFactory->QueryInterface(riid, ppv);
    return CLASS_E_CLASSNOTAVAILABLE;
}

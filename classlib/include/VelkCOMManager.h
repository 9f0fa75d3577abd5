// VelkCOMManager: the "COM manager of the app", through which a program or
// in-process server exposes its COM classes. It writes and removes their
// registry entries, loads and registers the type library stored in the
// module, hands out one class factory per public class, and keeps the
// server's lock count.
#ifndef VELKCOMMANAGER_H
#define VELKCOMMANAGER_H

#include <windows.h>
#include <ole2.h>

#include <vector>

#include "VelkString.h"

class VelkClassFactory;

// Instancing of an exported class.
#define CLASS_PRIVATE 0
#define CLASS_DISPATCH 1
#define CLASS_SINGLE 2
#define CLASS_MULTIPLE 3

// Makes a new object of an exported class with new and answers its primary
// interface.
typedef IUnknown* (*VelkCreatorFunction)();

// One entry of the class table. The entry whose creator is 0 ends the table:
// its pClsid points at the type library's identifier (LIBID, or 0) and its
// pszName is the library name, the first part of every ProgID.
struct VelkClassEntry
{
    const CLSID* pClsid;
    VelkCreatorFunction pfnCreate;
    const char* pszName;
    int nKind;
};

// A registry key under HKEY_CLASSES_ROOT and its default value.
struct VelkRegistryEntry
{
    VelkString strKey;
    VelkString strValue;
};

class VelkCOMManager
{
public:
    VelkCOMManager(HINSTANCE hInstance, const VelkClassEntry* pClassTable, BOOL bInProc);
    virtual ~VelkCOMManager();

    // Always E_NOINTERFACE.
    virtual HRESULT QueryInterface(REFIID riid, void** ppv);
    virtual void ObjectDestroyed(void* pObject, REFIID riid);
    virtual void ObjectCreated(void* pObject, REFIID riid);
    // Raises (TRUE) or lowers the lock count; answers the new count.
    virtual LONG Lock(BOOL bLock);
    virtual BOOL RevokeClassObjects();
    virtual BOOL RegisterClassObjects();
    // Six entries per class, in table order; answers their number.
    virtual int BuildRegistryEntries(const char* pszLibName, const GUID* pLibId,
                                     std::vector<VelkRegistryEntry>& entries);

    // Writes the registry entries, then loads the module's own type library
    // and registers it.
    BOOL RegisterServer();
    // Deletes the registry entries, sub-keys first; the type library stays
    // registered.
    BOOL UnregisterServer();
    HRESULT GetClassObject(REFCLSID rclsid, REFIID riid, void** ppv);
    // The braced text of a CLSID; empty when it cannot be converted.
    static VelkString CLSIDToString(REFCLSID clsid);

    // The module's type library, loaded by RegisterServer.
    ITypeLib* m_pTypeLib;
    const VelkClassEntry* m_pClassTable;
    LONG m_nLockCount;
    int m_nClasses;
    VelkString m_strModulePath;
    BOOL m_bInProc;

private:
    VelkCOMManager(const VelkCOMManager&);
    VelkCOMManager& operator=(const VelkCOMManager&);

    struct FactoryRecord
    {
        VelkClassFactory* pFactory;
        DWORD dwCookie;
    };
    const VelkClassEntry& EndEntry() const { return m_pClassTable[m_nClasses]; }
    BOOL WriteRegistryEntries();
    BOOL LoadTypeLibrary();

    // One record per class while class objects exist; empty otherwise.
    std::vector<FactoryRecord> m_factories;
};

#endif

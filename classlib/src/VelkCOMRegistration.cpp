// The registry entries of a server's classes, and its type library.
#include "VelkCOMManager.h"

#include "VelkConversion.h"

namespace {

VelkRegistryEntry Entry(const VelkString& key, const VelkString& value)
{
    VelkRegistryEntry entry;
    entry.strKey = key;
    entry.strValue = value;
    return entry;
}

// A path with a blank is quoted, or COM would start the program that its
// first word names.
VelkString LocalServerCommand(const VelkString& path)
{
    if (path.Find(" ") < 0)
        return path;
    return VelkString("\"", path) + "\"";
}

// Writes the default value of a key below HKEY_CLASSES_ROOT, creating the key if needed. The size
// includes the closing zero, as REG_SZ requires.
BOOL WriteEntry(const VelkRegistryEntry& entry)
{
    HKEY hKey = 0;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, entry.strKey, 0, 0, 0, KEY_SET_VALUE, 0, &hKey, 0) != ERROR_SUCCESS)
        return FALSE;
    const LONG result = RegSetValueExA(hKey, 0, 0, REG_SZ, reinterpret_cast<const BYTE*>(static_cast<const char*>(entry.strValue)),
                                       static_cast<DWORD>(entry.strValue.length() + 1));
    RegCloseKey(hKey);
    return result == ERROR_SUCCESS;
}

} // namespace

VelkString VelkCOMManager::CLSIDToString(REFCLSID clsid)
{
    // StringFromCLSID allocates the text, and the caller must give it back with CoTaskMemFree once
    // it is converted.
    LPOLESTR text = 0;
    if (FAILED(StringFromCLSID(clsid, &text)) || !text)
        return VelkString();
    VelkString result;
    result = static_cast<const wchar_t*>(text);
    CoTaskMemFree(text);
    return result;
}

// Makes six entries per class, so two classes give 12. A library Lib with a class Thing gets the
// ProgID Lib.Thing, and the class key and the ProgID key name each other. Each key comes before
// its subkeys, an order UnregisterServer relies on. With no classes the answer is 0 and the vector
// is left as it was.
int VelkCOMManager::BuildRegistryEntries(const char* pszLibName, const GUID* pLibId,
                                         std::vector<VelkRegistryEntry>& entries)
{
    if (m_nClasses == 0 || !m_pClassTable)
        return 0;
    entries.clear();
    const VelkString libraryId = pLibId ? CLSIDToString(*pLibId) : VelkString();
    for (int i = 0; i < m_nClasses; ++i) {
        const VelkString classId = CLSIDToString(*m_pClassTable[i].pClsid);
        const VelkString classKey = VelkString("CLSID\\", classId);
        const VelkString name = m_pClassTable[i].pszName;
        const VelkString progId = VelkString(pszLibName, ".") + name;
        entries.push_back(Entry(classKey, name));
        if (m_bInProc)
            entries.push_back(Entry(classKey + "\\InprocServer32", m_strModulePath));
        else
            entries.push_back(Entry(classKey + "\\LocalServer32", LocalServerCommand(m_strModulePath)));
        entries.push_back(Entry(classKey + "\\ProgID", progId));
        entries.push_back(Entry(progId, name));
        entries.push_back(Entry(progId + "\\CLSID", classId));
        entries.push_back(Entry(classKey + "\\TypeLib", libraryId));
    }
    return static_cast<int>(entries.size());
}

BOOL VelkCOMManager::WriteRegistryEntries()
{
    // EndEntry supplies the library's name and id through the fields that hold a class's in the
    // other entries. The first failed write ends the work.
    std::vector<VelkRegistryEntry> entries;
    if (BuildRegistryEntries(EndEntry().pszName, EndEntry().pClsid, entries) == 0)
        return FALSE;
    for (size_t i = 0; i < entries.size(); ++i)
        if (!WriteEntry(entries[i]))
            return FALSE;
    return TRUE;
}

// The type library is read from the module file itself. m_pTypeLib keeps it until the next call or
// the destructor, even when only the registration fails and the answer is FALSE.
BOOL VelkCOMManager::LoadTypeLibrary()
{
    if (m_pTypeLib) {
        m_pTypeLib->Release();
        m_pTypeLib = 0;
    }
    BSTR path = m_strModulePath.ToOLE();
    HRESULT hr = LoadTypeLib(path, &m_pTypeLib);
    if (FAILED(hr))
        m_pTypeLib = 0;
    else
        hr = RegisterTypeLib(m_pTypeLib, path, 0);
    SysFreeString(path);
    return SUCCEEDED(hr);
}

BOOL VelkCOMManager::RegisterServer()
{
    // Without a class table there is nothing to register, which counts as success.
    if (!m_pClassTable)
        return TRUE;
    if (m_nClasses == 0 || m_strModulePath.length() == 0)
        return FALSE;
    const BOOL bEntriesWritten = WriteRegistryEntries();
    // The type library is loaded also when the entries could not be written.
    const BOOL bTypeLibRegistered = LoadTypeLibrary();
    return bEntriesWritten && bTypeLibRegistered;
}

BOOL VelkCOMManager::UnregisterServer()
{
    if (!m_pClassTable || m_nClasses == 0 || m_strModulePath.length() == 0)
        return FALSE;
    std::vector<VelkRegistryEntry> entries;
    BuildRegistryEntries(EndEntry().pszName, EndEntry().pClsid, entries);
    // RegDeleteKeyA refuses a key that still has subkeys, so the list is walked from its end: the
    // CLSID subkey of a ProgID goes before the ProgID, and the class key goes last of its six.
    // Results are ignored, so a key that is already gone does not stop the rest.
    for (size_t i = entries.size(); i-- > 0;)
        RegDeleteKeyA(HKEY_CLASSES_ROOT, entries[i].strKey);
    return TRUE;
}

// Reading a server's classes from its type library and probing them.
#include "AddInServerProbe.h"

#include "LateBound.h"

#include "ComPtr.h"
#include "DispatchDriver.h"
#include "Registration.h"

#include <cwctype>

namespace velkast::shell {

namespace {

// Brings two spellings of a path to one comparable form, absolute and in capitals, since Windows
// file names ignore case. GetFullPathNameW returns the size it needs when the buffer is too small,
// hence the upper limit on length; in that case, or on failure, the path is only capitalised.
std::wstring FullPath(const std::wstring& path)
{
    wchar_t full[MAX_PATH] = {};
    const DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
    std::wstring result = length > 0 && length < MAX_PATH ? std::wstring(full) : path;
    for (wchar_t& c : result)
        c = static_cast<wchar_t>(std::towupper(c));
    return result;
}

// The program path of a registered server command: quoted, or up to the
// first blank after which arguments follow.
std::wstring ProgramOfCommand(const std::wstring& command)
{
    if (!command.empty() && command[0] == L'"') {
        // For "C:\A B\s.exe" /x the closing quote is at index 13, so the 12 characters between the
        // quotes are returned. Without a closing quote the rest of the text is taken.
        const size_t close = command.find(L'"', 1);
        return command.substr(1, close == std::wstring::npos ? std::wstring::npos : close - 1);
    }
    // Only a blank followed by a slash ends an unquoted path, so blanks in folder names survive:
    // C:\A B\s.exe /x gives C:\A B\s.exe. Without such a blank, find gives npos and the whole
    // command is kept.
    const size_t arguments = command.find(L" /");
    return command.substr(0, arguments);
}

std::wstring RegisteredServer(const CLSID& clsid, const wchar_t* kind)
{
    const std::wstring key = L"CLSID\\" + com::GuidText(clsid) + L"\\" + kind;
    wchar_t value[1024] = {};
    // RegGetValueW takes the size in bytes, not characters. The null value name below reads the
    // key's default value, and one too long for the buffer reads as "".
    DWORD size = sizeof(value);
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value,
                     &size) != ERROR_SUCCESS)
        return {};
    return ProgramOfCommand(value);
}

// Whether the ProgID names that very class, served by that very file.
bool IsServedBy(const std::wstring& progId, const CLSID& clsid, const std::wstring& serverFile)
{
    // The ProgID has to lead back to this CLSID, because ProbeAddIn later creates the object from
    // the ProgID alone and would otherwise reach another class.
    CLSID named{};
    if (FAILED(com::ClassIdFromProgId(progId.c_str(), named)) || named != clsid)
        return false;
    const std::wstring file = FullPath(serverFile);
    for (const wchar_t* kind : {L"InprocServer32", L"LocalServer32"}) {
        const std::wstring server = RegisteredServer(clsid, kind);
        if (!server.empty() && FullPath(server) == file)
            return true;
    }
    return false;
}

}

// Lists the library's coclasses and keeps those whose registration leads back to this file. A
// class that cannot be read is skipped and the others are still tried.
ServerClasses ReadServerClasses(const std::wstring& serverFile)
{
    ServerClasses found;
    com::ComPtr<ITypeLib> library;
    // REGKIND_NONE loads the library without registering it, so looking into a file leaves the
    // registry as it was.
    if (FAILED(LoadTypeLibEx(serverFile.c_str(), REGKIND_NONE, library.Receive())) || !library)
        return found;
    // Set before any name is read, so a library without a usable class differs from a file without
    // a library.
    found.hasTypeLibrary = true;
    BSTR libraryName = nullptr;
    if (FAILED(library->GetDocumentation(MEMBERID_NIL, &libraryName, nullptr, nullptr, nullptr)))
        return found;
    // A library Tools with a class Main gives the ProgID Tools.Main.
    const std::wstring prefix = std::wstring(libraryName ? libraryName : L"") + L".";
    SysFreeString(libraryName);
    for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
        TYPEKIND kind{};
        if (FAILED(library->GetTypeInfoType(index, &kind)) || kind != TKIND_COCLASS)
            continue;
        com::ComPtr<ITypeInfo> info;
        BSTR className = nullptr;
        TYPEATTR* attributes = nullptr;
        if (FAILED(library->GetTypeInfo(index, info.Receive())) ||
            FAILED(library->GetDocumentation(static_cast<INT>(index), &className, nullptr, nullptr, nullptr)) ||
            FAILED(info->GetTypeAttr(&attributes))) {
            // A later call may have failed after className was filled, so it is freed here;
            // SysFreeString accepts null. The attributes come last in the chain and need no
            // release on this path.
            SysFreeString(className);
            continue;
        }
        // Copied out first, because the attributes are invalid once released.
        const CLSID clsid = attributes->guid;
        info->ReleaseTypeAttr(attributes);
        const std::wstring progId = prefix + (className ? className : L"");
        SysFreeString(className);
        if (IsServedBy(progId, clsid, serverFile))
            found.progIds.push_back(progId);
    }
    return found;
}

// Really creates the object and runs its code. The steps go from creation to OnEvent to
// GetLongName, and the first failure ends the probe with nullopt.
std::optional<std::wstring> ProbeAddIn(const std::wstring& progId)
{
    com::DispatchDriver candidate;
    if (FAILED(com::DispatchDriver::Create(progId.c_str(), candidate)))
        return std::nullopt;
    const com::Variant nothing(static_cast<IDispatch*>(nullptr));
    if (FAILED(candidate.Call(L"OnEvent", {com::Variant(-1L), nothing, nothing, nothing})))
        return std::nullopt;
    com::Variant name;
    if (FAILED(candidate.Call(L"GetLongName", {}, &name)) || TextOf(name).empty())
        return std::nullopt;
    return TextOf(name);
}

}

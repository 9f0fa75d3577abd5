// The two functions of Wine through which a Windows program reaches Linux.
#include "WineUnix.h"

#include <windows.h>

namespace velkast::toolbridge {

namespace {

using UnixFileNameFunction = char*(CDECL*)(const wchar_t*);
using SpawnFunction = LONG(WINAPI*)(char* const*, int);

UnixFileNameFunction UnixFileName()
{
    // Looked up once, on the first call; the result is null where kernel32.dll has no such export,
    // as on Windows itself.
    static const auto function = reinterpret_cast<UnixFileNameFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    return function;
}

SpawnFunction Spawn()
{
    static const auto function = reinterpret_cast<SpawnFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "__wine_unix_spawnvp")));
    return function;
}

} // namespace

bool RunningUnderWine()
{
    return UnixFileName() && Spawn();
}

std::optional<std::string> UnixPath(const std::wstring& windowsPath)
{
    // The pointer is called unchecked, so RunningUnderWine must have answered true before.
    char* name = UnixFileName()(windowsPath.c_str());
    if (!name)
        return std::nullopt;
    std::string path = name;
    // Wine allocates the name on the process heap; it is freed there once copied.
    HeapFree(GetProcessHeap(), 0, name);
    return path;
}

int RunLinuxProgram(const std::vector<std::string>& argv)
{
    // The call takes writable strings, and these copies must outlive it.
    std::vector<std::string> copies = argv;
    std::vector<char*> pointers;
    for (std::string& argument : copies)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    // TRUE makes the call wait, so its result is the exit code.
    return static_cast<int>(Spawn()(pointers.data(), TRUE));
}

} // namespace velkast::toolbridge

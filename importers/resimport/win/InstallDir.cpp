/*
 * Cuts the executable's path at its last backslash: C:\Tools\ResImport.exe gives C:\Tools, without
 * a trailing backslash.
 */
#include "InstallDir.h"

#include <velkast.h>

std::string GetInstallDir()
{
    VelkApplication* pApp = VelkApplication::GetApp();
    char name[1024] = "";
    GetModuleFileNameA(pApp ? pApp->m_hInstance : 0, name, 1023);
    std::string folder(name);
    const size_t last = folder.rfind('\\');
    if (last != std::string::npos)
        folder.resize(last);
    return folder;
}

// SystemFunction: a function of a system DLL found when first called,
// instead of imported. Each imported DLL is mapped and attached before the
// program's entry, so one that serves only what the user does later (the
// common dialogs with the print spooler they bring, the help viewer, the
// picture blending of drawn menus) is left to the first call instead.
#pragma once

#include <windows.h>

namespace velkast::win32 {

// The function of that name in that DLL, loaded for the program's life; null
// when the DLL or the function is missing.
template <class Function>
Function* SystemFunction(const wchar_t* dll, const char* name)
{
    const HMODULE module = LoadLibraryW(dll);
    return module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

}

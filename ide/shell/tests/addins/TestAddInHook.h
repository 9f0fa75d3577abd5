// How a test program drives the in-process test add-ins it has loaded: one
// handler sees every call of every test add-in object (its class, the
// member, the arguments as they came) and answers it; an add-in without a
// handler, or whose handler answers S_FALSE, answers as its class does by
// default.
#pragma once

#include <windows.h>
#include <oaidl.h>

extern "C" {

using TestAddInHandler = HRESULT(__stdcall*)(void* context, const wchar_t* className, const wchar_t* member,
                                             DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception);

// Exported by VelkTestAddIns.dll; a null handler goes back to the defaults.
using SetTestAddInHandlerFunction = void(__stdcall*)(TestAddInHandler handler, void* context);
}

// velkast.h: the master header of the Velkast class library, which generated
// programs include (through their precompiled header) and build on.
//
// The library is ANSI: it and the programs built on it compile without
// UNICODE. It brings what generated text uses: the Windows and automation
// types, _T, LPNMHDR, and the library's classes and macros (form classes,
// controls, shapes, event maps and menu dispatch among them).
//
// Entry points. The application source of a project writes, next to its COM
// export block (or without one), one of
//   IMPLEMENT_WINMAIN(<application class>)   a program: WinMain makes the
//                                            application object with new and
//                                            returns what its Run returns;
//   IMPLEMENT_DLLMAIN(<application class>)   a DLL: DllMain, and the exports
//                                            DllCanUnloadNow, DllGetClassObject,
//                                            DllRegisterServer and
//                                            DllUnregisterServer.
// They stand apart from the COM export block, so that a program or DLL has
// its entry points whether or not it exports classes. A DLL makes its
// application object at the first call of one of its exports, not in DllMain,
// where OLE, the registry and message boxes are unsafe; its own further
// exports call VelkDllApplication() first.
#ifndef VELKAST_H
#define VELKAST_H

#ifdef UNICODE
#error The Velkast class library is ANSI: build without UNICODE (overrides such as PreCreateWindow with LPCREATESTRUCT would no longer match).
#endif

#include <windows.h>
#include <tchar.h>
#include <ole2.h>
#include <oleauto.h>
#include <olectl.h>
#include <ocidl.h>
#include <commctrl.h>

// A member's dispatch id is named DISPID_ and the member's name in the
// generated enumeration; these four of olectl.h would turn the enumerators of
// members named Name, Delete, Object or Parent into numbers.
#undef DISPID_Name
#undef DISPID_Delete
#undef DISPID_Object
#undef DISPID_Parent

#include "VelkString.h"
#include "VelkVariant.h"
#include "VelkConversion.h"
#include "VelkCOMException.h"
#include "VelkDispatchDriver.h"
#include "VelkDualInterface.h"
#include "VelkCOMServerItem.h"
#include "VelkEnumConnectionPoints.h"
#include "VelkEnumConnections.h"
#include "VelkCOMManager.h"
#include "VelkClassFactory.h"
#include "VelkApplication.h"
#include "VelkEntryPoints.h"
#include "VelkCOMExport.h"
#include "VelkShapeList.h"
#include "VelkEventMap.h"
#include "VelkWindow.h"
#include "VelkFormLoader.h"
#include "VelkBaseCtrl.h"
#include "VelkTextBox.h"
#include "VelkNumTextBox.h"
#include "VelkComboBox.h"
#include "VelkListBox.h"
#include "VelkCheckBox.h"
#include "VelkRadioButton.h"
#include "VelkButton.h"
#include "VelkWindowlessCtrl.h"
#include "VelkLabel.h"
#include "VelkImage.h"
#include "VelkPicture.h"
#include "VelkGeneric.h"
#include "VelkFrame.h"
#include "VelkScrollBar.h"
#include "VelkControl.h"
#include "VelkDialog.h"
#include "VelkMDIFrame.h"
#include "VelkMDIWindow.h"
#include "VelkFormMacros.h"

#endif

// Window helpers shared by the IDE's windows: unloading groups of document
// windows, owning tool windows by the main window, keeping windows below its
// toolbar, and handing the focus back to the document.
#pragma once

#include "Control.h"
#include "Form.h"

#include <windows.h>

#include <string>

namespace velkast::shell {

// Unloads every MDI child whose Tag is formTag, letting messages run after
// each; a child that refuses is asked again, so all have gone on return.
bool UnloadFormCollection(const std::wstring& formTag);
// Unloads every hidden MDI child whose Tag is theTag.
void UnloadInvisibleCollection(const std::wstring& theTag);
// Sets the control's visibility only when it differs.
void PutControlVisible(forms::Control& Ctrl, bool bVisible);
// Converts both corners of rct from the screen to hwnd's client area.
void ScreenToClient_Rect(HWND hwnd, RECT& rct);
// Makes the main window the owner of f, then keeps f below the toolbar.
void SetParentWindow(forms::Form& f);
// Moves f so that its top-left corner is not left of or above the main
// window's toolbar; its size and Z order stay.
void CheckFormPosition(forms::Form& f);
// Gives the focus back to the active code window when the main window shows.
void SetFocusOnMainForm();
// Registers a window class of the program with the arrow cursor, unless it
// is registered already.
void RegisterWindowClassOnce(const wchar_t* name, WNDPROC procedure, UINT style = 0);

}

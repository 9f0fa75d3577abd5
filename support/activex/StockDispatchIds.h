// The dispatch ids of the stock properties, methods and events that controls'
// interfaces carry, for their IDL files (which cannot include the platform's C
// headers that define them).
#pragma once

#define DISPID_FONT (-512)
#define DISPID_FORECOLOR (-513)
#define DISPID_BACKCOLOR (-501)
#define DISPID_HWND (-515)
#define DISPID_REFRESH (-550)
#define DISPID_ABOUTBOX (-552)
#define DISPID_CLICK (-600)
#define DISPID_DBLCLICK (-601)
#define DISPID_KEYDOWN (-602)
#define DISPID_KEYPRESS (-603)
#define DISPID_KEYUP (-604)
#define DISPID_MOUSEDOWN (-605)
#define DISPID_MOUSEMOVE (-606)
#define DISPID_MOUSEUP (-607)

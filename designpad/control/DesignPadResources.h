// Numbers of the resources of the DesignPad library that its code loads:
// shared by designpad.rc and the control.
#pragma once

#define IDD_ABOUTBOX 1
#define IDC_NODE_CURSOR 201

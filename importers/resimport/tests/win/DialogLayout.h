// Where the system's dialog manager puts a dialog template's window and
// controls: the dialog made (hidden) from the template, its client size and
// each child window's rectangle in the dialog's client area, in the order
// of the template. The import tool's tests and the program they build from
// imported forms both use it.
#ifndef DIALOGLAYOUT_H
#define DIALOGLAYOUT_H

#include <windows.h>

#include <vector>

struct DialogItemLayout
{
    int id;
    RECT rect;
};

struct DialogLayout
{
    bool created;
    SIZE client;
    std::vector<DialogItemLayout> items;
};

// The layout of a template in memory; the dialog is destroyed again.
DialogLayout LayOutDialog(const void* pTemplate);

// The rectangle of a child window in its parent's client area.
RECT ChildRect(HWND hWnd);

#endif

// The pictures of the wizard's steps, drawn into their picture boxes: a
// class, a form, a data grid, a master and child form, and the two files.
#pragma once

#include <windows.h>

namespace tabulo {

void DrawClassPicture(HDC dc);
void DrawFormPicture(HDC dc);
void DrawGridPicture(HDC dc);
void DrawMasterChildPicture(HDC dc);
void DrawFilesPicture(HDC dc);

} // namespace tabulo

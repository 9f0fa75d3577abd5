// The screen: twips geometry from the real screen metrics, and the mouse
// pointer that long operations set to the hourglass.
#pragma once

#include <windows.h>

namespace velkast::forms {

enum MousePointerConstants { vbDefault = 0, vbArrow = 1, vbSizeWE = 9, vbHourglass = 11 };

namespace Screen {

double TwipsPerPixelX();
double TwipsPerPixelY();
double Width();   // in twips
double Height();  // in twips

int PixelsX(double twips);
int PixelsY(double twips);
double TwipsX(int pixels);
double TwipsY(int pixels);

// The pointer shown over every window of the program.
void SetMousePointer(MousePointerConstants pointer);
MousePointerConstants MousePointer();

// Shows the chosen pointer; true when one other than the default is set
// (windows then answer WM_SETCURSOR with it).
bool ApplyMousePointer();

}

}

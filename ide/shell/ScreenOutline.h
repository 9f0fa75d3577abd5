// Drag feedback drawn straight onto the screen: the dock sites' splitter bar
// and the caption bars' track outlines are rectangles drawn with the
// NOT-XOR raster operation on a device context of the whole display, so that
// drawing one twice leaves the screen as it was. Every such drawing goes
// through DrawScreenOutline, which a test can record.
#pragma once

#include <windows.h>

#include <functional>

namespace velkast::shell {

// The pen a feedback rectangle is drawn with.
enum ScreenOutlinePen : int {
    outlineSplitterBar = 0,  // dotted, the splitter drag's bar
    outlineThin = 1,         // dotted, a floating window's outline
    outlineThick = 5,        // solid 5 pixels, a dock site's outline
};

// Draws the rectangle's outline (its inside unchanged) with the pen.
void DrawScreenOutline(const RECT& rect, HPEN pen, ScreenOutlinePen kind);

// Calls recorder with every rectangle drawn until it is set back to empty.
void SetScreenOutlineRecorder(std::function<void(const RECT& rect, ScreenOutlinePen kind)> recorder);

}

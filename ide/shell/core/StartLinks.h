// The start window's link panel: its three link areas, which one lies under
// the pointer, and where the highlight, the connector line and the
// explanation go for it. Pixels, relative to the panel.
#pragma once

#include <string>

namespace velkast::shell {

struct PixelRect {
    int left, top, right, bottom;
};

constexpr int kLinkPanelWidth = 221;
constexpr int kLinkPanelHeight = 117;
constexpr int kLinkCount = 3;

// Link n (1 to 3) area: left and top inside, right and bottom outside.
PixelRect LinkArea(int link);

// The first link, 1 to 3, whose area holds the point; 0 for none.
int LinkAt(int x, int y);

// The explanation of link n; the third names the latest project after a line break.
std::wstring LinkExplanation(int link, const std::wstring& latestProject);

struct LinkHighlight {
    PixelRect frame;          // the highlight frame: the link's area
    int lineLeft, lineRight;  // the connector line, from the area's right edge to the panel's
    int lineY;                // at the area's vertical middle
    int labelTop;             // the explanation's top, in the window
};

// Where the highlight of link n goes, for an explanation label labelHeight
// high and a panel whose top in the window is panelTop.
LinkHighlight HighlightFor(int link, int labelHeight, int panelTop);

}

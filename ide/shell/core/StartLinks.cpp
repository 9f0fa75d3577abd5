// Link areas of the start window.
#include "StartLinks.h"

namespace velkast::shell {

// Maps link numbers to fixed rectangles of the panel and derives both the hit test and the
// highlight's position from that one table, so a changed area moves them together. A number
// outside 1 to 3 gets an empty rectangle and an empty explanation.
PixelRect LinkArea(int link)
{
    static const PixelRect areas[kLinkCount] = {{0, 0, 117, 29}, {0, 44, 197, 73}, {0, 88, 177, 117}};
    return link >= 1 && link <= kLinkCount ? areas[link - 1] : PixelRect{0, 0, 0, 0};
}

int LinkAt(int x, int y)
{
    for (int link = 1; link <= kLinkCount; ++link) {
        const PixelRect area = LinkArea(link);
        if (x >= area.left && x < area.right && y >= area.top && y < area.bottom)
            return link;
    }
    return 0;
}

std::wstring LinkExplanation(int link, const std::wstring& latestProject)
{
    switch (link) {
    case 1: return L"Creates new Velkast program or component";
    case 2: return L"Opens existing project from hard disk or network";
    case 3: return L"Opens last project in Velkast\r\n" + latestProject;
    default: return {};
    }
}

LinkHighlight HighlightFor(int link, int labelHeight, int panelTop)
{
    const PixelRect area = LinkArea(link);
    const int middle = (area.top + area.bottom) / 2;
    // For link 2 the middle is (44 + 73) / 2 = 58; a label 15 high in a panel at 100 starts at 58
    // - 5 + 100 = 153.
    return {area, area.right, kLinkPanelWidth, middle, middle - labelHeight / 3 + panelTop};
}

}

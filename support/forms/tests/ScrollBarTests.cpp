// The scroll bars: values moved by the bar's own scroll requests, held within
// the range, and read back from the bar windows.
#include "Form.h"
#include "ScrollBar.h"

#include <gtest/gtest.h>

using namespace velkast::forms;

namespace {

// Drives scroll bars both through the requests a bar sends to its parent and through values set in
// code. In each case the value is held within the range, and Change runs only if it really moved.
// The form's handlers log the event with the value at that moment, so the log shows order and
// clamping together. The window's own thumb position is read as a second witness.
class frmScroll : public Form {
public:
    frmScroll() : Form(L"frmScroll", FormDesign{L"Scroll", 0, 0, 400, 300, vbSizable, false, vbPixels})
    {
        hsbMove.Change = [this] { log.push_back(L"Change " + std::to_wstring(hsbMove.Value())); };
        hsbMove.Scroll = [this] { log.push_back(L"Scroll " + std::to_wstring(hsbMove.Value())); };
    }

    HScrollBar hsbMove;
    VScrollBar vsbMove;
    std::vector<std::wstring> log;

protected:
    std::vector<ControlLayout> Layout() override
    {
        return {{&hsbMove, L"hsbMove", nullptr, 0, 200, 300, 17}, {&vsbMove, L"vsbMove", nullptr, 300, 0, 17, 200}};
    }
};

long Position(const ScrollBar& bar)
{
    return GetScrollPos(bar.hWnd(), SB_CTL);
}

}

TEST(ScrollBars, RequestsMoveTheValueWithinTheRange)
{
    frmScroll form;
    form.Show();
    EXPECT_EQ(GetWindowLongW(form.hsbMove.hWnd(), GWL_STYLE) & SBS_VERT, 0);
    EXPECT_NE(GetWindowLongW(form.vsbMove.hWnd(), GWL_STYLE) & SBS_VERT, 0);
    form.hsbMove.SetMax(100);
    form.hsbMove.SmallChange = 8;
    form.hsbMove.LargeChange = 64;
    // A scroll bar control reports to its parent, so the request goes to the form with the bar's
    // handle in lParam, and the form has to pass it on to the right bar.
    const auto request = [&](int code) {
        SendMessageW(form.hWnd(), WM_HSCROLL, code, reinterpret_cast<LPARAM>(form.hsbMove.hWnd()));
    };
    // From 0: 8, 72, then 136 held at 100; a further line down changes nothing. Then 92, 0, a line
    // up that changes nothing, and 100. The end of scrolling moves nothing, and no Scroll entry
    // appears in the log.
    for (int code : {SB_LINEDOWN, SB_PAGEDOWN, SB_PAGEDOWN, SB_LINEDOWN, SB_LINEUP, SB_TOP, SB_LINEUP, SB_BOTTOM,
                     SB_ENDSCROLL})
        request(code);
    EXPECT_EQ(form.log, (std::vector<std::wstring>{L"Change 8", L"Change 72", L"Change 100", L"Change 92",
                                                   L"Change 0", L"Change 100"}))
        << "a request at the end of the range changes nothing";
    EXPECT_EQ(Position(form.hsbMove), 100);
    int low = -1, high = -1;
    GetScrollRange(form.hsbMove.hWnd(), SB_CTL, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);
    form.Unload();
}

TEST(ScrollBars, CodeSettingAValueRunsChangeOnlyForANewOne)
{
    frmScroll form;
    form.Load();
    form.hsbMove.SetMax(50);
    form.hsbMove.SetValue(20);
    form.hsbMove.SetValue(20);
    form.hsbMove.SetValue(80);
    form.hsbMove.SetMax(10);
    form.hsbMove.SetValue(-5);
    // 20 is logged once though set twice, 80 is held at 50, the lower maximum pulls the value to
    // 10, and -5 becomes 0.
    EXPECT_EQ(form.log, (std::vector<std::wstring>{L"Change 20", L"Change 50", L"Change 10", L"Change 0"}));
    EXPECT_EQ(Position(form.hsbMove), 0);
    // A bar made before its form takes what was set first.
    frmScroll later;
    later.vsbMove.SetMax(30);
    later.vsbMove.SetValue(12);
    // Load creates the window, which must start with the range and value the object already holds.
    later.Load();
    EXPECT_EQ(Position(later.vsbMove), 12);
    form.Unload();
    later.Unload();
}

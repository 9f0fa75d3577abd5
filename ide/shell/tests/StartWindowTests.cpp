// The start window lights the link under the mouse and nothing in the gaps;
// the last project's link names the first of the recent projects, of which
// the window reads ten.
#include "frmStart.h"

#include "Application.h"
#include "Settings.h"

#include <gtest/gtest.h>

using namespace velkast::shell;

TEST(StartWindow, TheLinkUnderTheMouseIsLitAndTheGapHidesIt)
{
    using velkast::forms::App;
    velkast::forms::SaveSetting(App().Title, L"MRU List", L"File1", L"C:\\work\\demo.vkp");
    for (int n = 2; n <= 10; ++n)
        velkast::forms::SaveSetting(App().Title, L"MRU List", L"File" + std::to_wstring(n),
                                    L"C:\\work\\older" + std::to_wstring(n) + L".vkp");
    frmStart start;
    start.Init(true);
    start.Show();
    velkast::forms::DeleteSetting(App().Title, L"MRU List");
    EXPECT_EQ(start.m_MRU.FileName(10), L"C:\\work\\older10.vkp");
    EXPECT_EQ(start.Caption(), L"Start Velkast");
    // The window holds its link panel and its button.
    RECT client{}, button{};
    GetClientRect(start.hWnd(), &client);
    GetWindowRect(start.Command1.hWnd(), &button);
    MapWindowPoints(nullptr, start.hWnd(), reinterpret_cast<POINT*>(&button), 2);
    EXPECT_GE(client.right, button.right);
    EXPECT_GE(client.bottom, button.bottom);
    EXPECT_GE(client.right, static_cast<LONG>(start.pctContainer.Left() + start.pctContainer.Width()));
    EXPECT_FALSE(start.lblExpl.Visible());

    start.pctContainer_MouseMove(0, 0, 40, 10);
    EXPECT_TRUE(start.shpRect.visible);
    EXPECT_TRUE(start.pLine.visible);
    EXPECT_TRUE(start.lblExpl.Visible());
    EXPECT_EQ(start.lblExpl.Caption(), L"Creates new Velkast program or component");
    EXPECT_EQ(start.shpRect.place.right, 117);
    EXPECT_EQ(start.pLine.place.left, 117);
    EXPECT_EQ(start.pLine.place.right, 221);
    EXPECT_EQ(start.pLine.place.top, 14);

    // Between links 1 and 2.
    start.pctContainer_MouseMove(0, 0, 40, 36.4);
    EXPECT_FALSE(start.shpRect.visible);
    EXPECT_FALSE(start.pLine.visible);
    EXPECT_FALSE(start.lblExpl.Visible());

    start.pctContainer_MouseMove(0, 0, 150, 100);
    EXPECT_EQ(start.lblExpl.Caption(), L"Opens last project in Velkast\r\nC:\\work\\demo.vkp");
    // Over the window outside the panel the highlight goes.
    start.Form_MouseMove(0, 0, 5, 5);
    EXPECT_FALSE(start.lblExpl.Visible());
    EXPECT_FALSE(start.shpRect.visible);
    start.Unload();
}

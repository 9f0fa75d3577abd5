// The start window lights the link under the mouse and nothing in the gaps.
#include "frmStart.h"

#include <gtest/gtest.h>

using namespace velkast::shell;

TEST(StartWindow, TheLinkUnderTheMouseIsLitAndTheGapHidesIt)
{
    frmStart start;
    start.LatestProject = L"C:\\work\\demo.vkp";
    start.Init(true);
    start.Show();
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

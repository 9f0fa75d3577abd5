// The editor's caret: created once, placed where the engine says, and its
// hiding and showing kept balanced.
#include "CaretKeeper.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

namespace velkast::hilitor::testing {
namespace {

POINT CaretPosition()
{
    POINT position{-1, -1};
    GetCaretPos(&position);
    return position;
}

TEST(CaretKeeper, PlacesTheCaretAndKeepsHidingBalanced)
{
    TestWindow window;
    CaretKeeper caret(window.Get());
    EXPECT_FALSE(caret.Exists());
    caret.ShowAt(5, 5);  // no caret yet: nothing happens
    caret.Create(16);
    caret.Create(16);
    ASSERT_TRUE(caret.Exists());
    caret.ShowAt(24, 32);
    EXPECT_EQ(CaretPosition().x, 24);
    EXPECT_EQ(CaretPosition().y, 32);
    caret.Hide();
    caret.Hide();
    caret.ShowAt(40, 0);
    EXPECT_EQ(CaretPosition().x, 40);
    caret.Destroy();
    EXPECT_FALSE(caret.Exists());
}

}  // namespace
}  // namespace velkast::hilitor::testing

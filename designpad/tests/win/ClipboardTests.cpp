// Copy, Cut, Paste and CanPaste through the real clipboard under the
// private format registered by name.
#include "ComApartment.h"
#include "FormClipboard.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace designpad::test {
namespace {

// ASSERT_TRUE needs a function that returns void, and on failure it leaves just this helper: the
// clipboard is then neither emptied nor closed, because it was not opened here.
void EmptyTheClipboard()
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
}

// The clipboard belongs to the whole desktop session, so it is emptied before and after each test.
// Members are built in order of declaration: apartment_ exists before the forms and outlives them,
// and surface_ must come before the two documents that are constructed with it.
class Clipboard : public ::testing::Test {
protected:
    void SetUp() override { EmptyTheClipboard(); }
    void TearDown() override { EmptyTheClipboard(); }

    velkast::testing::ComApartment apartment_;
    RecordingSurface surface_;
    FormDocument source_ {surface_};
    FormDocument target_ {surface_};
};

TEST_F(Clipboard, EmptyClipboardPastesNothing)
{
    EXPECT_FALSE(win::CanPaste());
    EXPECT_FALSE(win::PasteFromClipboard(target_, nullptr));
    EXPECT_EQ(target_.Sites().Count(), 0);
}

TEST_F(Clipboard, CopyThenPasteIntoAnotherForm)
{
    source_.Sites().CreateControl("Control!Label", "", {30, 40, 70, 60});
    source_.Sites().CreateControl("Shape!Rect", "", {50, 45, 90, 85});
    source_.Sites().SelectAllControls(true);
    EXPECT_NE(win::CopySelection(source_, nullptr), nullptr);
    EXPECT_TRUE(win::CanPaste());

    target_.Sites().CreateControl("Control!Label", "", {0, 0, 10, 10});
    ASSERT_TRUE(win::PasteFromClipboard(target_, nullptr));
    // The count is asserted because the checks below index sites 1 and 2.
    ASSERT_EQ(target_.Sites().Count(), 3);
    // The pasted group's top-left corner goes to (0, 0); the pasted label
    // takes the next free name.
    EXPECT_EQ(target_.Sites().Site(1).NameText(), "Label1");
    // The copied rectangles together start at (30, 40), so both move by (-30, -40): {30, 40, 70,
    // 60} becomes {0, 0, 40, 20} and {50, 45, 90, 85} becomes {20, 5, 60, 45}. Their distance from
    // each other is kept.
    EXPECT_EQ(target_.Sites().Site(1).ObjectRect(), (Rect {0, 0, 40, 20}));
    EXPECT_EQ(target_.Sites().Site(2).ObjectRect(), (Rect {20, 5, 60, 45}));
    EXPECT_TRUE(target_.Sites().Site(2).IsSelected());
    EXPECT_EQ(target_.Sites().CountSelected(), 2);
}

TEST_F(Clipboard, CutRemovesTheCopiedSites)
{
    source_.Sites().CreateControl("Control!Button", "", {10, 10, 50, 30});
    source_.Sites().CreateControl("Control!TextBox", "", {10, 40, 50, 60});
    // Button must end up as the one selected site, since the cut is expected to leave TextBox
    // behind.
    source_.Sites().SelectControl("Button");
    EXPECT_NE(win::CutSelection(source_, nullptr), nullptr);
    ASSERT_EQ(source_.Sites().Count(), 1);
    EXPECT_EQ(source_.Sites().Site(0).NameText(), "TextBox");
    ASSERT_TRUE(win::PasteFromClipboard(source_, nullptr));
    EXPECT_EQ(source_.Sites().Count(), 2);
}

TEST_F(Clipboard, AnotherProgramsDataUnderTheOldFixedNumberIsNotAFormBlock)
{
    // A block that would parse, offered under the number 768 as another
    // program might use it.
    source_.Sites().CreateControl("Control!Label", "", {10, 10, 50, 30});
    source_.Sites().SelectAllControls(true);
    const std::optional<Bytes> block = source_.Copy();
    ASSERT_TRUE(block);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, block->size());
    // SetClipboardData takes movable memory, which has to be locked to get a pointer and unlocked
    // before it is handed over. After success the system owns the block, so it is not freed here.
    std::memcpy(GlobalLock(memory), block->data(), block->size());
    GlobalUnlock(memory);
    ASSERT_NE(SetClipboardData(768, memory), nullptr);
    CloseClipboard();

    EXPECT_NE(win::FormBlockFormat(), 768u);
    EXPECT_FALSE(win::CanPaste());
    EXPECT_FALSE(win::PasteFromClipboard(target_, nullptr));
    EXPECT_EQ(target_.Sites().Count(), 0);
}

// An empty selection still puts a block on the clipboard. CanPaste and the paste then succeed
// although no site is added, unlike the empty clipboard, where both answer false.
TEST_F(Clipboard, CopyWithNothingSelectedPastesNothing)
{
    source_.Sites().CreateControl("Control!Label", "", {10, 10, 50, 30});
    source_.Sites().SelectAllControls(false);
    EXPECT_NE(win::CopySelection(source_, nullptr), nullptr);
    EXPECT_TRUE(win::CanPaste());
    EXPECT_TRUE(win::PasteFromClipboard(target_, nullptr));
    EXPECT_EQ(target_.Sites().Count(), 0);
}

} // namespace
} // namespace designpad::test

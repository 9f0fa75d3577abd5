// The engine's clipboard on the system clipboard in CF_TEXT: what the editor
// copies other programs read, what they place the editor pastes, and a
// clipboard held open elsewhere gives nothing and changes nothing.
#include "EditorEngine.h"
#include "SilentObserver.h"
#include "SystemClipboard.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velkast::hilitor::testing {
namespace {

// Checks the clipboard class against the system clipboard from both sides. One window belongs to
// the class under test, and a second plays another program through the three raw helpers, which
// call the Windows functions directly. The last test puts an engine on top and copies and pastes
// through the same path. Each helper opens and closes the clipboard itself, because an open
// clipboard is refused to other windows.
std::optional<std::string> RawClipboardText(HWND owner)
{
    if (!OpenClipboard(owner))
        return std::nullopt;
    std::optional<std::string> text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        // The block belongs to the clipboard, so its text is copied into the string before the
        // block is unlocked and the clipboard closed.
        text = static_cast<const char*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

void PlaceRawClipboardText(HWND owner, const char* text)
{
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(OpenClipboard(owner));
    // Emptying makes the opening window the owner, which placing data requires.
    EmptyClipboard();
    // The clipboard takes movable memory only, and CF_TEXT ends with a NUL, hence the extra byte.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
    std::memcpy(GlobalLock(block), text, std::strlen(text) + 1);
    GlobalUnlock(block);
    // From here the system owns the block, so it is not freed here.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

void EmptyTheClipboard(HWND owner)
{
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    CloseClipboard();
}

class SystemClipboardTest : public ::testing::Test {
protected:
    TestWindow editorWindow;
    TestWindow otherWindow;
    // Declared after the window whose handle it takes, so it is built later and destroyed earlier.
    SystemClipboard clipboard{editorWindow.Get()};
};

TEST_F(SystemClipboardTest, TextGoesBothWays)
{
    clipboard.SetText("int main()\r\n{");
    EXPECT_EQ(RawClipboardText(otherWindow.Get()), "int main()\r\n{");
    PlaceRawClipboardText(otherWindow.Get(), "from elsewhere");
    EXPECT_EQ(clipboard.GetText(), "from elsewhere");
    clipboard.SetText("");
    // An empty text is still a text, unlike the nullopt of a clipboard without one.
    EXPECT_EQ(clipboard.GetText(), "");
}

TEST_F(SystemClipboardTest, AClipboardWithoutTextGivesNothing)
{
    EmptyTheClipboard(otherWindow.Get());
    EXPECT_EQ(clipboard.GetText(), std::nullopt);
}

TEST_F(SystemClipboardTest, AClipboardOpenElsewhereGivesNothingAndKeepsItsText)
{
    PlaceRawClipboardText(otherWindow.Get(), "kept");
    // Held open by the other window, the clipboard can be neither read nor written by the
    // editor's.
    ASSERT_TRUE(OpenClipboard(otherWindow.Get()));
    EXPECT_EQ(clipboard.GetText(), std::nullopt);
    clipboard.SetText("lost");
    CloseClipboard();
    EXPECT_EQ(RawClipboardText(otherWindow.Get()), "kept");
}

// The engine's copy, cut and paste through the system clipboard.
TEST_F(SystemClipboardTest, TheEngineCopiesAndPastesThroughIt)
{
    FixedWidthMeasurer measurer(8, 16);
    SilentObserver observer;
    EditorEngine engine(measurer, observer, clipboard);
    engine.SetClientSize(400, 160);
    engine.SetSelText("first line\r\nsecond line");
    // Columns count from 1 and the end column is not included: "line" starts at column 7, and
    // "second" ends before column 7.
    engine.SetSelection(1, 7, 2, 7, false);
    engine.Copy();
    EXPECT_EQ(RawClipboardText(otherWindow.Get()), "line\r\nsecond");

    PlaceRawClipboardText(otherWindow.Get(), "A\r\nB");
    engine.SetSelection(1, 1, 1, 1, false);
    engine.Paste();
    EXPECT_EQ(engine.LineText(1), "A");
    EXPECT_EQ(engine.LineText(2), "Bfirst line");
    // One step takes back the whole paste, the added line included.
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(engine.LineText(1), "first line");
}

}  // namespace
}  // namespace velkast::hilitor::testing

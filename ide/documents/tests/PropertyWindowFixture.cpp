// The property window's test fixture.
#include "PropertyWindowFixture.h"

#include "Application.h"
#include "PumpUntil.h"

namespace velkast::documents::testing {

// Drives the shown property window through the message queue and waits for its delayed rebuild, so
// that a test reads a finished grid. The window is shown after the designer fixture is set up and
// hidden before that fixture is torn down. ShowObject selects and then waits. ClickRow waits,
// looks the row up by name, scrolls it into reach if needed and posts the mouse messages.
void PropertyWindowTest::SetUp()
{
    DesignerTest::SetUp();
    properties.Show();
}

void PropertyWindowTest::TearDown()
{
    properties.Hide();
    DesignerTest::TearDown();
}

void PropertyWindowTest::ShowObject(const PropertySet& object, const frmDocForm& form)
{
    properties.SelectControl(object.Object(), form.fc.Dispatch());
    WaitForRebuild();
}

void PropertyWindowTest::WaitForRebuild()
{
    forms::DoEvents();
    // The rebuild counts as pending while cmdUpdateTimer is enabled. A timeout fails the test but
    // leaves only this function, so the caller still runs on.
    ASSERT_TRUE(velkast::testing::PumpUntil([this] { return !properties.cmdUpdateTimer.Enabled(); }));
}

long PropertyWindowTest::RowOf(const std::wstring& name) const
{
    const clsGrid& grid = properties.Grid();
    for (short row = 1; row <= grid.TotalCount(); ++row) {
        if (grid.GetName(row) == name)
            return row;
    }
    return 0;
}

EditorKind PropertyWindowTest::ClickRow(const std::wstring& name, bool nameColumn)
{
    // A value just written comes back from the surface as a change, whose
    // rebuild would otherwise land between the click and the editor.
    WaitForRebuild();
    const clsGrid& grid = properties.Grid();
    const long row = RowOf(name);
    // ASSERT_GT needs a void function, so a missing row is reported here and the editor already
    // shown is answered.
    EXPECT_GT(row, 0) << com::AnsiFromWide(name);
    if (row == 0)
        return properties.ShownEditor();
    // A row below the picture box is scrolled up first.
    if (grid.Row(row).rowY < grid.StartPos() && properties.vScroll.Visible()) {
        properties.vScroll.SetValue(row);
        forms::DoEvents();
    }
    // With a name column 100 wide, the value click lands at x = 120.
    const int x = nameColumn ? 2 : static_cast<int>(grid.NameWidth()) + 20;
    const int y = static_cast<int>(grid.Row(row).rowY) + 5;
    PostMessageW(properties.pct.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(properties.pct.hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    forms::DoEvents();
    return properties.ShownEditor();
}

void PropertyWindowTest::Key(HWND window, int keyCode)
{
    PostMessageW(window, WM_KEYDOWN, static_cast<WPARAM>(keyCode), 1);
    // The top two bits mark a key that was down and is now released; the low 1 is the repeat
    // count.
    PostMessageW(window, WM_KEYUP, static_cast<WPARAM>(keyCode), 0xC0000001);
    forms::DoEvents();
}

void PropertyWindowTest::Char(HWND window, wchar_t character)
{
    PostMessageW(window, WM_CHAR, character, 1);
    forms::DoEvents();
}

}

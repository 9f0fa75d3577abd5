// The editor in a host's design mode: no window and no engine, neutral
// answers, the Col property refused with its own error, and the placeholder
// drawn through the view.
#include "HilitorFixture.h"

using velkast::com::DispatchDriver;
using velkast::com::Variant;

TEST_F(HilitorTest, InDesignModeTheEditorHasNoWindowAndAnswersNeutralValues)
{
    auto site = ActiveEditor(false);
    EXPECT_EQ(site->ControlWindow(), nullptr);
    DispatchDriver editor(site->Dispatch());
    // The cast is needed because the literal has its top bit set and is unsigned, while HRESULT is
    // signed.
    EXPECT_EQ(editor.Put(L"Col", Variant(2)), static_cast<HRESULT>(0x800A0183));
    EXPECT_FALSE(editor.ErrorDescription().empty());
    EXPECT_EQ(GetText(site->Dispatch(), L"LineCount"), L"0");
    EXPECT_EQ(GetText(site->Dispatch(), L"LineNum"), L"0");
    // A running editor counts columns from 1, so -1 cannot be mistaken for a caret position.
    EXPECT_EQ(GetText(site->Dispatch(), L"Col"), L"-1");
    EXPECT_EQ(GetText(site->Dispatch(), L"Cache"), L"0");
    Variant result;
    ASSERT_EQ(editor.Call(L"IsSelectionEmpty", {}, &result), S_OK);
    EXPECT_EQ(TextOf(result), L"True");
    ASSERT_EQ(editor.Call(L"Save", {}, &result), S_OK);
    EXPECT_EQ(TextOf(result), L"False");
    // Neither the refused put nor the unsuccessful Save may raise an event in design mode.
    EXPECT_TRUE(site->events.empty());
    // Properties kept by the control still work.
    ASSERT_EQ(editor.Put(L"LeftMargin", Variant(24)), S_OK);
    EXPECT_EQ(GetText(site->Dispatch(), L"LeftMargin"), L"24");
    site->Close();
}

TEST_F(HilitorTest, InDesignModeTheViewDrawsTheBackColourAndCaption)
{
    auto site = ActiveEditor(false);
    DispatchDriver editor(site->Dispatch());
    ASSERT_EQ(editor.Put(L"BackColor", Variant(0x00FF00)), S_OK);
    // The low byte of an OLE colour is red, so 0x0000FF is the RGB(255, 0, 0) looked for below.
    ASSERT_EQ(editor.Put(L"ForeColor", Variant(0x0000FF)), S_OK);

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // Made from the screen's context, because a new memory context holds a monochrome bitmap and
    // would give one without colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 60);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    const RECT bounds = {0, 0, 200, 60};
    ASSERT_EQ(site->Draw(memory, bounds), S_OK);
    // A pixel near the corner lies clear of the caption, so it shows the background.
    EXPECT_EQ(GetPixel(memory, 1, 1), RGB(0, 255, 0));
    bool captionDrawn = false;
    // One pixel of the exact text colour is proof enough, so both loops stop at the first, and the
    // test does not depend on where the caption is placed.
    for (int x = 0; x < 200 && !captionDrawn; ++x)
        for (int y = 0; y < 60 && !captionDrawn; ++y)
            captionDrawn = GetPixel(memory, x, y) == RGB(255, 0, 0);
    EXPECT_TRUE(captionDrawn);
    // The bitmap has to be out of the context before it is deleted, since GDI does not delete one
    // that is still selected.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    site->Close();
}

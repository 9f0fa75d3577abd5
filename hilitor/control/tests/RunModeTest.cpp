// The editor in a run-mode host: a fresh control's state, loading a file,
// keyboard input as window messages with the events it raises, saving,
// focus and deactivation, and a clean unload.
#include "HilitorFixture.h"

using velkast::com::DispatchDriver;
using velkast::com::Variant;

TEST_F(HilitorTest, AFreshControlHasOneEmptyLineAndIsNotDirty)
{
    auto site = ActiveEditor();
    IDispatch* editor = site->Dispatch();
    EXPECT_EQ(GetText(editor, L"LineCount"), L"1");
    EXPECT_EQ(GetText(editor, L"LineNum"), L"1");
    EXPECT_EQ(GetText(editor, L"Col"), L"1");
    EXPECT_EQ(GetText(editor, L"Dirty"), L"False");
    EXPECT_EQ(GetText(editor, L"Line", {Variant(1)}), L"");
    Variant count;
    ASSERT_EQ(DispatchDriver(editor).Call(L"IsSelectionEmpty", {}, &count), S_OK);
    EXPECT_EQ(TextOf(count), L"True");
    // The method and the property of nearly the same name must agree.
    ASSERT_EQ(DispatchDriver(editor).Call(L"GetLineCount", {}, &count), S_OK);
    EXPECT_EQ(TextOf(count), L"1");
    // The property can be read but not set, and a put gets the standard control error for that.
    EXPECT_EQ(DispatchDriver(editor).Put(L"LineCount", Variant(5)), CTL_E_SETNOTSUPPORTED);
    site->Close();
}

TEST_F(HilitorTest, LoadTypeAndSaveThroughTheHost)
{
    auto site = ActiveEditor();
    DispatchDriver editor(site->Dispatch());
    Variant result;
    ASSERT_EQ(editor.Call(L"Load", {Variant(DataPath("sample.cpp").c_str())}, &result), S_OK);
    EXPECT_EQ(TextOf(result), L"True");
    // The file has four lines of text and an empty fifth.
    EXPECT_EQ(GetText(site->Dispatch(), L"LineCount"), L"5");
    // The file's leading tab reads back as four spaces.
    EXPECT_EQ(GetText(site->Dispatch(), L"Line", {Variant(3)}), L"    return 0; // done");
    // Line numbers run from 1 to 5 here. Numbers just outside that range give empty text with
    // S_OK, not an error.
    EXPECT_EQ(GetText(site->Dispatch(), L"Line", {Variant(0)}), L"");
    EXPECT_EQ(GetText(site->Dispatch(), L"Line", {Variant(6)}), L"");
    EXPECT_EQ(GetText(site->Dispatch(), L"UnixTextFormat"), L"False");
    const auto loaded = site->EventsWithId(FileLoadedId);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].name, L"FileLoaded");
    EXPECT_EQ(loaded[0].arguments, std::vector<std::wstring>{DataPath("sample.cpp")});
    EXPECT_EQ(GetText(site->Dispatch(), L"Dirty"), L"False");

    // Two characters: one Dirty, two caret moves, each after the engine
    // took the key, and the stock KeyPress seeing the typed text.
    site->events.clear();
    Type(site->ControlWindow(), "ab");
    const auto dirty = site->EventsWithId(DirtyId);
    // Dirty reports a change of state, so the first character raises it and the second does not.
    ASSERT_EQ(dirty.size(), 1u);
    EXPECT_EQ(dirty[0].name, L"Dirty");
    EXPECT_TRUE(dirty[0].arguments.empty());
    const auto moves = site->EventsWithId(UpdateCursorPosId);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].name, L"UpdateCursorPos");
    EXPECT_EQ(moves[0].arguments, (std::vector<std::wstring>{L"2", L"1"}));
    EXPECT_EQ(moves[1].arguments, (std::vector<std::wstring>{L"3", L"1"}));
    const auto presses = site->EventsWithId(DISPID_KEYPRESS);
    ASSERT_EQ(presses.size(), 2u);
    // The argument is the character code, 98 for b.
    EXPECT_EQ(presses[1].arguments, std::vector<std::wstring>{L"98"});
    // Loading left the caret at the start of the text, so the typed characters stand before the
    // first line.
    EXPECT_EQ(GetText(site->Dispatch(), L"Line", {Variant(1)}), L"abint main()");
    EXPECT_EQ(GetText(site->Dispatch(), L"Col"), L"3");

    // The host cannot clear the text's modified state.
    EXPECT_EQ(editor.Put(L"Dirty", Variant(false)), S_OK);
    EXPECT_EQ(GetText(site->Dispatch(), L"Dirty"), L"True");

    const std::wstring saved = TemporaryPath(L"saved.cpp");
    site->events.clear();
    ASSERT_EQ(editor.Call(L"SaveAs", {Variant(saved.c_str())}, &result), S_OK);
    EXPECT_EQ(TextOf(result), L"True");
    EXPECT_EQ(ReadBytes(saved), "abint main()\r\n{\r\n\treturn 0; // done\r\n}\r\n\r\n");
    EXPECT_EQ(GetText(site->Dispatch(), L"Dirty"), L"False");
    // The list was cleared before saving, so this event comes from the save: Dirty is also raised
    // when the text goes back to unmodified.
    ASSERT_EQ(site->EventsWithId(DirtyId).size(), 1u);
    const auto savedEvents = site->EventsWithId(FileSavedId);
    ASSERT_EQ(savedEvents.size(), 1u);
    EXPECT_EQ(savedEvents[0].arguments, std::vector<std::wstring>{saved});
    site->Close();
}

TEST_F(HilitorTest, AFileThatCannotBeReadEmptiesTheEditorAndAFailedSaveStillReports)
{
    auto site = ActiveEditor();
    DispatchDriver editor(site->Dispatch());
    // Puts some text in first, so that the emptying can be seen after the failed load.
    Type(site->ControlWindow(), "x");
    Variant result;
    // The call itself succeeds, and the failure is told by the False it returns. A host that
    // checks just the HRESULT would miss it.
    ASSERT_EQ(editor.Call(L"Load", {Variant(DataPath("no-such-file.cpp").c_str())}, &result), S_OK);
    EXPECT_EQ(TextOf(result), L"False");
    EXPECT_TRUE(site->EventsWithId(FileLoadedId).empty());
    EXPECT_EQ(GetText(site->Dispatch(), L"Line", {Variant(1)}), L"");

    // The parent folder does not exist, so the file cannot be created.
    const std::wstring unwritable = TemporaryPath(L"missing-folder\\file.cpp");
    ASSERT_EQ(editor.Call(L"SaveAs", {Variant(unwritable.c_str())}, &result), S_OK);
    EXPECT_EQ(TextOf(result), L"False");
    // FileSaved is raised even though nothing was written, so a host has to look at the returned
    // value to know whether the save worked.
    ASSERT_EQ(site->EventsWithId(FileSavedId).size(), 1u);
    site->Close();
}

TEST_F(HilitorTest, LinesAreSetAndDeletedByNumber)
{
    auto site = ActiveEditor();
    DispatchDriver editor(site->Dispatch());
    // Each carriage return acts as the Enter key, giving three lines with the caret left on the
    // third.
    Type(site->ControlWindow(), "one\rtwo\rthree");
    ASSERT_EQ(GetText(site->Dispatch(), L"LineCount"), L"3");
    // A line cannot hold a line break, so the text is cut at the first one and the rest is
    // dropped.
    ASSERT_EQ(editor.Call(L"SetLine", {Variant(2), Variant(L"kept\r\nlost")}), S_OK);
    EXPECT_EQ(GetText(site->Dispatch(), L"Line", {Variant(2)}), L"kept");
    ASSERT_EQ(editor.Call(L"DeleteLine", {Variant(1)}), S_OK);
    EXPECT_EQ(GetText(site->Dispatch(), L"Line", {Variant(1)}), L"kept");
    EXPECT_EQ(GetText(site->Dispatch(), L"Line", {Variant(2)}), L"three");
    // The caret line stays within the line count and goes to column 1.
    EXPECT_EQ(GetText(site->Dispatch(), L"LineNum"), L"3");
    EXPECT_EQ(GetText(site->Dispatch(), L"Col"), L"1");
    // The line number goes first and the new text last. In text put this way a tab becomes four
    // spaces whatever its column, unlike the Tab key, which fills to the next stop. The text after
    // the carriage return is dropped.
    const Variant lineAndText[] = {Variant(2), Variant(L"put\tin\rdropped")};
    ASSERT_EQ(editor.Invoke(L"Line", DISPATCH_PROPERTYPUT, lineAndText, nullptr), S_OK);
    EXPECT_EQ(GetText(site->Dispatch(), L"Line", {Variant(2)}), L"put    in");
    ASSERT_EQ(editor.Call(L"SetLine", {Variant(1), Variant(L"")}), S_OK);
    EXPECT_EQ(GetText(site->Dispatch(), L"Line", {Variant(1)}), L"put    in");
    site->Close();
}

TEST_F(HilitorTest, SelectionFindAndBookmarksWorkByName)
{
    auto site = ActiveEditor();
    DispatchDriver editor(site->Dispatch());
    // With nothing selected, the put inserts at the caret, and the line break in the text splits
    // it into two lines.
    ASSERT_EQ(editor.Put(L"SelText", Variant(L"alpha beta\r\ngamma")), S_OK);
    EXPECT_EQ(GetText(site->Dispatch(), L"LineCount"), L"2");
    Variant found;
    // Puts the caret on the first line, ahead of the word to be found.
    ASSERT_EQ(editor.Call(L"GotoLine", {Variant(1)}), S_OK);
    ASSERT_EQ(editor.Call(L"Find", {Variant(L"beta")}, &found), S_OK);
    EXPECT_EQ(TextOf(found), L"True");
    // A successful Find leaves its match selected, which is why the selection is no longer empty
    // below.
    EXPECT_EQ(GetText(site->Dispatch(), L"SelText"), L"beta");
    Variant empty;
    ASSERT_EQ(editor.Call(L"IsSelectionEmpty", {}, &empty), S_OK);
    EXPECT_EQ(TextOf(empty), L"False");
    ASSERT_EQ(editor.Call(L"SetBookmark", {Variant(2), Variant(1)}), S_OK);
    Variant count;
    ASSERT_EQ(editor.Call(L"CountBookmarks", {}, &count), S_OK);
    EXPECT_EQ(TextOf(count), L"1");
    site->Close();
}

TEST_F(HilitorTest, AClickMovesTheCaretBeforeTheStockMouseEventsReachTheHost)
{
    auto site = ActiveEditor();
    HWND window = site->ControlWindow();
    Type(window, "abc\rdef");
    site->events.clear();
    // Far right of the first line: the caret goes to that line's end.
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 2));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(300, 2));
    // The button's release must give up the mouse capture, or later mouse messages would still go
    // to the editor.
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetText(site->Dispatch(), L"LineNum"), L"1");
    EXPECT_EQ(GetText(site->Dispatch(), L"Col"), L"4");
    std::vector<DISPID> order;
    for (const RecordedEvent& event : site->events)
        order.push_back(event.id);
    // A caret move, a press, a release and a click make at least four, and others may come between
    // them. This also guards the front() below against an empty list.
    ASSERT_GE(order.size(), 4u);
    // The caret moves first, so a host that reads LineNum or Col in its MouseDown handler gets the
    // clicked position.
    EXPECT_EQ(order.front(), UpdateCursorPosId);
    EXPECT_EQ(site->EventsWithId(DISPID_MOUSEDOWN).size(), 1u);
    EXPECT_EQ(site->EventsWithId(DISPID_MOUSEUP).size(), 1u);
    ASSERT_EQ(site->EventsWithId(DISPID_CLICK).size(), 1u);
    EXPECT_EQ(site->EventsWithId(DISPID_CLICK)[0].name, L"Click");
    site->Close();
}

TEST_F(HilitorTest, MouseHitTestAnswersColumnAsRowAndLineAsColumn)
{
    auto site = ActiveEditor();
    DispatchDriver editor(site->Dispatch());
    Type(site->ControlWindow(), "some text");
    // Filled in reverse, as IDispatch expects: index 3 is X and index 0 is Column. The two results
    // start at 99, a value the call must overwrite.
    VARIANT arguments[4];
    // By-reference out arguments, in declared order X, Y, Row, Column.
    long rowValue = 99, columnValue = 99;
    DISPID id = 0;
    // The test calls Invoke itself because two of the arguments are references that the control
    // writes into.
    ASSERT_EQ(editor.IdOfName(L"MouseHitTest", id), S_OK);
    V_VT(&arguments[3]) = VT_I4;
    V_I4(&arguments[3]) = 2; // in the margin
    V_VT(&arguments[2]) = VT_I4;
    V_I4(&arguments[2]) = 2;
    V_VT(&arguments[1]) = VT_I4 | VT_BYREF;
    V_I4REF(&arguments[1]) = &rowValue;
    V_VT(&arguments[0]) = VT_I4 | VT_BYREF;
    V_I4REF(&arguments[0]) = &columnValue;
    DISPPARAMS parameters = {arguments, nullptr, 4, 0};
    VARIANT result;
    VariantInit(&result);
    ASSERT_EQ(site->Dispatch()->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &parameters, &result, nullptr, nullptr),
              S_OK);
    EXPECT_EQ(V_VT(&result), VT_BOOL);
    // The margin is before the first visible column (1): Row is 0.
    EXPECT_EQ(rowValue, 0);
    EXPECT_EQ(columnValue, 1);
    EXPECT_EQ(V_BOOL(&result), VARIANT_TRUE);

    // Just Y changes, to a point above the text. The call still succeeds, but its returned value
    // says that nothing was hit.
    V_I4(&arguments[2]) = -1;
    ASSERT_EQ(site->Dispatch()->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &parameters, &result, nullptr, nullptr),
              S_OK);
    EXPECT_EQ(V_BOOL(&result), VARIANT_FALSE);
    site->Close();
}

TEST_F(HilitorTest, ActivationFocusAndDeactivationWorkAndTheServerUnloads)
{
    {
        // The block makes the site's reference go before the unload check, since a living editor
        // would keep the server in use.
        auto site = ActiveEditor();
        HWND window = site->ControlWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(GetParent(window), host_);
        const LONG style = GetWindowLongW(window, GWL_STYLE);
        EXPECT_TRUE(style & WS_VSCROLL);
        EXPECT_TRUE(style & WS_HSCROLL);
        // The property gives the window handle as a number, so it is compared as decimal text.
        EXPECT_EQ(GetText(site->Dispatch(), L"hWnd"), std::to_wstring(reinterpret_cast<LONG_PTR>(window)));

        ASSERT_EQ(site->UIActivate(), S_OK);
        EXPECT_EQ(GetFocus(), window);
        ASSERT_FALSE(site->focusChanges.empty());
        EXPECT_TRUE(site->focusChanges.back());
        // Without these two flags a dialog host would use Tab and the arrow keys to move between
        // its controls.
        EXPECT_EQ(SendMessageW(window, WM_GETDLGCODE, 0, 0) & (DLGC_WANTTAB | DLGC_WANTARROWS),
                  DLGC_WANTTAB | DLGC_WANTARROWS);

        // Arrow keys reach the engine through the host's accelerator hook.
        Type(window, "abc");
        MSG left = {window, WM_KEYDOWN, VK_LEFT, 1, 0, {}};
        // A true answer means the control has used the key. The caret was at column 4 after abc,
        // and moves to 3.
        EXPECT_TRUE(site->TranslateControlAccelerator(left));
        EXPECT_EQ(GetText(site->Dispatch(), L"Col"), L"3");
        // Tab as well (to the next tab stop), once: the character that its
        // translation posts is swallowed.
        MSG tab = {window, WM_KEYDOWN, VK_TAB, 1, 0, {}};
        // Tab stops are four columns apart: from column 3 the next one is column 5, so two spaces
        // go in before c.
        EXPECT_TRUE(site->TranslateControlAccelerator(tab));
        MSG pending;
        // Delivers whatever was posted in the meantime. If the tab character were not swallowed,
        // it would arrive here and be inserted a second time.
        while (PeekMessageW(&pending, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&pending);
        EXPECT_EQ(GetText(site->Dispatch(), L"Line", {velkast::com::Variant(1)}), L"ab  c");
        EXPECT_EQ(GetText(site->Dispatch(), L"Col"), L"5");

        ASSERT_EQ(site->Deactivate(), S_OK);
        EXPECT_FALSE(IsWindow(window));
        // Without its window the editor answers neutral values.
        EXPECT_EQ(GetText(site->Dispatch(), L"LineCount"), L"0");
        EXPECT_EQ(GetText(site->Dispatch(), L"Col"), L"-1");
        ASSERT_EQ(site->Activate(host_, editorRect), S_OK);
        // Activating again gives the control a new window and engine, so it answers with a real
        // line count once more.
        EXPECT_EQ(GetText(site->Dispatch(), L"LineCount"), L"1");
        site->Close();
    }
    EXPECT_EQ(ServerCanUnloadNow(), S_OK);
}

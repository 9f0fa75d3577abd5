// CHilitorCtrl: the Hilitor editor as an ActiveX control. It keeps the
// persisted properties, creates the editing engine with its window in run
// mode, feeds the engine the window's input, paints what it reports and
// turns its reports into the control's events.
#pragma once

#include "Control.h"
#include "ControlProperties.h"
#include "EditorEngine.h"
#include "HilitorDual.h"

#include <memory>
#include <string>
#include <vector>

namespace velkast::hilitor {

// Connects a host's automation calls, the window's messages and an editing engine. Calls enter
// through the IHilitorDual overrides and messages through HandleMessage; what the engine has to
// report comes back through the privately inherited EngineObserver and becomes repaints and
// events. The engine lives inside editor_, which exists only while the control has its window in
// run mode, so code that asks Engine() or ShownScheme() has to be ready for null. The persisted
// values in properties_ and the file name, last search and modified flag are members of the
// control itself and do not depend on an engine.
class CHilitorCtrl final : public activex::Control<IHilitorDual>, private EngineObserver {
public:
    // The constructor and destructor are only declared here because editor_ is a unique_ptr to a
    // type that is incomplete in this header. Their definitions must stand where RunningEditor is
    // complete, or the deletion cannot be compiled.
    CHilitorCtrl();
    ~CHilitorCtrl() override;

    static const activex::ControlClassInfo classInfo;

    // IHilitorDual: stock members
    STDMETHODIMP get_Font(IFontDisp** value) override { return GetStockFont(value); }
    // Plain assignment and assignment by reference both end in PutStockFont, so a host gets the
    // same result from either form.
    STDMETHODIMP put_Font(IFontDisp* value) override { return PutStockFont(value); }
    STDMETHODIMP putref_Font(IFontDisp* value) override { return PutStockFont(value); }
    STDMETHODIMP get_ForeColor(OLE_COLOR* value) override { return GetStockForeColor(value); }
    STDMETHODIMP put_ForeColor(OLE_COLOR value) override { return PutStockForeColor(value); }
    STDMETHODIMP get_BackColor(OLE_COLOR* value) override { return GetStockBackColor(value); }
    STDMETHODIMP put_BackColor(OLE_COLOR value) override { return PutStockBackColor(value); }
    STDMETHODIMP get_hWnd(OLE_HANDLE* value) override { return GetStockHwnd(value); }
    // The window handle cannot be set from outside. The interface still declares a put, so it has
    // to be implemented, and it answers with an error instead of ignoring the value.
    STDMETHODIMP put_hWnd(OLE_HANDLE) override { return DISP_E_MEMBERNOTFOUND; }
    STDMETHODIMP Refresh() override { return StockRefresh(); }
    STDMETHODIMP AboutBox() override { return StockAboutBox(); }

    // IHilitorDual: properties kept by the control
    STDMETHODIMP get_SelectionForeColor(OLE_COLOR* value) override;
    STDMETHODIMP put_SelectionForeColor(OLE_COLOR value) override;
    STDMETHODIMP get_SelectionBackColor(OLE_COLOR* value) override;
    STDMETHODIMP put_SelectionBackColor(OLE_COLOR value) override;
    STDMETHODIMP get_ReservedWordColor(OLE_COLOR* value) override;
    STDMETHODIMP put_ReservedWordColor(OLE_COLOR value) override;
    STDMETHODIMP get_CommentColor(OLE_COLOR* value) override;
    STDMETHODIMP put_CommentColor(OLE_COLOR value) override;
    STDMETHODIMP get_SyntaxColoring(VARIANT_BOOL* value) override;
    STDMETHODIMP put_SyntaxColoring(VARIANT_BOOL value) override;
    STDMETHODIMP get_ChangeWords(VARIANT_BOOL* value) override;
    STDMETHODIMP put_ChangeWords(VARIANT_BOOL value) override;
    STDMETHODIMP get_BookmarkColor(OLE_COLOR* value) override;
    STDMETHODIMP put_BookmarkColor(OLE_COLOR value) override;
    STDMETHODIMP get_LeftMargin(long* value) override;
    STDMETHODIMP put_LeftMargin(long value) override;
    STDMETHODIMP get_SingleLineComment(BSTR* value) override;
    STDMETHODIMP put_SingleLineComment(BSTR value) override;
    STDMETHODIMP get_MultiCommentStart(BSTR* value) override;
    STDMETHODIMP put_MultiCommentStart(BSTR value) override;
    STDMETHODIMP get_MultiCommentEnd(BSTR* value) override;
    STDMETHODIMP put_MultiCommentEnd(BSTR value) override;
    STDMETHODIMP get_StringColor(OLE_COLOR* value) override;
    STDMETHODIMP put_StringColor(OLE_COLOR value) override;
    STDMETHODIMP get_CreateBackup(VARIANT_BOOL* value) override;
    STDMETHODIMP put_CreateBackup(VARIANT_BOOL value) override;
    STDMETHODIMP get_FreezeUpdate(VARIANT_BOOL* value) override;
    STDMETHODIMP put_FreezeUpdate(VARIANT_BOOL value) override;
    STDMETHODIMP get_LeftMarginColor(OLE_COLOR* value) override;
    STDMETHODIMP put_LeftMarginColor(OLE_COLOR value) override;

    // IHilitorDual: properties with their own get and set
    STDMETHODIMP get_Cache(long* value) override;
    STDMETHODIMP put_Cache(long value) override;
    STDMETHODIMP get_SelText(BSTR* value) override;
    STDMETHODIMP put_SelText(BSTR value) override;
    STDMETHODIMP get_Dirty(VARIANT_BOOL* value) override;
    STDMETHODIMP put_Dirty(VARIANT_BOOL value) override;
    STDMETHODIMP get_SyntaxMatchCase(VARIANT_BOOL* value) override;
    STDMETHODIMP put_SyntaxMatchCase(VARIANT_BOOL value) override;
    STDMETHODIMP get_LineNum(long* value) override;
    STDMETHODIMP put_LineNum(long value) override;
    STDMETHODIMP get_Col(long* value) override;
    STDMETHODIMP put_Col(long value) override;
    STDMETHODIMP get_UnixTextFormat(VARIANT_BOOL* value) override;
    STDMETHODIMP put_UnixTextFormat(VARIANT_BOOL value) override;
    STDMETHODIMP get_LineCount(long* value) override;
    STDMETHODIMP put_LineCount(long value) override;

    // IHilitorDual: methods
    STDMETHODIMP Cut() override;
    STDMETHODIMP Copy() override;
    STDMETHODIMP Paste() override;
    STDMETHODIMP GotoLine(long line) override;
    STDMETHODIMP Find(BSTR findString, VARIANT_BOOL matchWhole, VARIANT_BOOL matchCase, VARIANT_BOOL goDown,
                      VARIANT_BOOL* found) override;
    STDMETHODIMP FindNext(VARIANT_BOOL* found) override;
    STDMETHODIMP Save(VARIANT_BOOL* saved) override;
    STDMETHODIMP SaveAs(BSTR fileName, VARIANT_BOOL* saved) override;
    STDMETHODIMP UpdatingWindow(long window) override;
    STDMETHODIMP RefreshComplete() override;
    STDMETHODIMP SelectCurrentWord() override;
    STDMETHODIMP Init(short language, VARIANT_BOOL* loaded) override;
    STDMETHODIMP DeleteLine(long line) override;
    STDMETHODIMP IsSelectionEmpty(VARIANT_BOOL* empty) override;
    STDMETHODIMP SetSelection(long startLine, long startChar, long endLine, long endChar,
                              VARIANT_BOOL update) override;
    STDMETHODIMP ReplaceAll(BSTR findString, BSTR replaceString, VARIANT_BOOL matchWhole, VARIANT_BOOL matchCase,
                            VARIANT_BOOL goDown, VARIANT_BOOL selectionOnly) override;
    STDMETHODIMP ReplaceTextArea(BSTR areaStart, BSTR areaEnd, BSTR replace) override;
    STDMETHODIMP SetLine(long line, BSTR newText) override;
    STDMETHODIMP Load(BSTR fileName, VARIANT_BOOL* loaded) override;
    STDMETHODIMP AddKeyword(BSTR keyword, VARIANT_BOOL* added) override;
    STDMETHODIMP LoadKeywords(BSTR fileName) override;
    STDMETHODIMP RemoveKeyword(BSTR keyword, VARIANT_BOOL* removed) override;
    STDMETHODIMP Undo(VARIANT_BOOL* undone) override;
    STDMETHODIMP GetSelectionRange(long* startLine, long* startOffset, long* endLine, long* endOffset) override;
    STDMETHODIMP ClearBookmarks() override;
    STDMETHODIMP SetBookmark(long line, long flags) override;
    STDMETHODIMP GotoBookmark(long flags) override;
    STDMETHODIMP CountBookmarks(long* count) override;
    STDMETHODIMP MouseHitTest(long x, long y, long* row, long* column, VARIANT_BOOL* hit) override;
    // Does the counting for the LineCount property too: get_LineCount only forwards to it, so both
    // answer alike.
    STDMETHODIMP GetLineCount(long* count) override;
    STDMETHODIMP ClearSelection() override;
    STDMETHODIMP get_Line(long line, BSTR* text) override;
    STDMETHODIMP put_Line(long line, BSTR newText) override;

    // IPersistStreamInit and IPersistPropertyBag share these names with the
    // dual's Load and Save; both stay reachable through their interfaces.
    using ControlBase::Load;
    using ControlBase::Save;

private:
    // What exists only while the control has its window in run mode.
    struct RunningEditor;

    // ControlBase
    void ExchangeProperties(activex::PropertyExchange& exchange) override;
    void DrawContent(HDC dc, const RECT& bounds) override;
    // Restricts the window to run mode. In design mode there is therefore no engine either, and
    // DrawContent falls back to a picture.
    bool CanCreateWindow() override { return UserMode(); }
    DWORD WindowStyle() const override;
    void WindowCreated() override;
    void WindowDestroying() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A result of true means that the key has already been dispatched to the window here, so the
    // caller must not dispatch it again.
    bool PreTranslateKey(MSG& message) override;
    void ShowAboutBox() override;
    void StockPropertyChanged(DISPID id) override;
    std::vector<CLSID> PropertyPages() const override;

    // EngineObserver
    void CaretMoved(int column, int line) override;
    // Takes every report of the modified state but fires the event only when the state differs
    // from modifiedCache_.
    void ModifiedReported(bool modified) override;
    void RepaintAll() override;
    // Both line numbers are inclusive and go on to PaintNow, where a first line greater than the
    // last one stands for everything.
    void RepaintLines(int firstLine, int lastLine) override;
    void Beep() override;

    // Window input and output.
    bool HandleEditorMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void HandleMouse(UINT message, WPARAM wParam, LPARAM lParam);
    void HandleFocus(bool gained);
    // Answers true once it has set the cursor, which HandleEditorMessage returns as "handled", so
    // that default processing does not replace it.
    bool SetEditorCursor();
    void UpdateScrollBars();
    // Needs editor_ to exist and does not test for it; callers do that first.
    void PlaceCaret();
    // Paints at once through a window DC instead of waiting for WM_PAINT. An empty range such as 1
    // to 0 asks for the whole client area. Needs editor_ to exist, as PlaceCaret does.
    void PaintNow(int firstLine, int lastLine);

    // Property helpers.
    EditorEngine* Engine() const;
    HFONT FontHandle() const;
    Colour Translated(Colour colour) const;
    // Gives the scheme belonging to the store on display, or null when there is none. With a store
    // taken over through put_Cache, a change made here is a change to that store's scheme.
    SyntaxScheme* ShownScheme() const;
    void PropertyChanged(DISPID id);
    void ColourIntoView(Colour SelectionView::*target, Colour value, DISPID id);
    // Passes one property's value on to the scheme of the shown store and
    // nothing else: what Init set there for the language stays.
    template <typename Value>
    void IntoScheme(Value SyntaxScheme::*target, const Value& value, DISPID id)
    {
        // The scheme is written before the notification, so whatever reacts to PropertyChanged
        // already finds the new value in it.
        if (SyntaxScheme* scheme = ShownScheme())
            scheme->*target = value;
        // Runs even when there was no scheme to write to, so a property put in design mode is
        // reported as well.
        PropertyChanged(id);
    }
    // The two member pointers pair the persisted field with its counterpart in the scheme, so that
    // one routine can serve the text properties. Both fields hold narrow strings, which means the
    // host's UTF-16 text has to be converted on the way in.
    HRESULT PutText(std::string ControlProperties::*field, std::string SyntaxScheme::*target, BSTR value,
                    DISPID id);

    // Init overwrites the language tokens in here without a notification, and Save reads
    // createBackup from here at the moment of saving.
    ControlProperties properties_;
    // Null in design mode and whenever there is no window. HandleMessage and the observer methods
    // that paint test it before they use the engine or the caret.
    std::unique_ptr<RunningEditor> editor_;
    // Set by Load and SaveAs and used by Save. A failed Load leaves it empty.
    std::wstring fileName_;
    // Find fills it and FindNext reads it, so a search can be repeated without passing its text
    // and options again.
    FindRequest lastFind_;
    // The last state the engine reported. It answers Dirty without asking the engine and lets
    // ModifiedReported recognise repeated reports.
    bool modifiedCache_ = false;
    // A window named by the host through UpdatingWindow, which RepaintAll sends a message before
    // each full repaint. Null means there is none to tell.
    HWND updatingWindow_ = nullptr;
};

}  // namespace velkast::hilitor

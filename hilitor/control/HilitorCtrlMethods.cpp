// CHilitorCtrl: the properties with their own get and set, and the methods.
// Without an engine (design mode, or before the window exists) every one of
// them answers its neutral value and changes nothing.
#include "HilitorCtrl.h"

#include "Bstr.h"
#include "KeywordListResources.h"
#include "LanguageSetup.h"
#include "Module.h"
#include "RunningEditor.h"
#include "StoreRegistry.h"
#include "Retval.h"
#include "Variant.h"

#include <filesystem>

using velkast::com::AsVariantBool;

namespace velkast::hilitor {

namespace {

// "Property cannot be set" as an automation error.
constexpr HRESULT propertyCannotBeSet = static_cast<HRESULT>(0x800A0183);

// Gives the caller a BSTR that it must free. The length is passed explicitly, so a zero character
// inside the text does not cut it short, and an empty text becomes an allocated BSTR of length 0,
// not a null pointer.
BSTR AllocatedText(std::string_view text)
{
    const std::wstring wide = com::WideFromAnsi(text);
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

// VARIANT_TRUE is -1, but some hosts pass 1. Comparing with VARIANT_FALSE makes both count as
// true, where a comparison with VARIANT_TRUE would reject the 1.
bool IsTrue(VARIANT_BOOL value)
{
    return value != VARIANT_FALSE;
}

// Answers a neutral boolean result when there is nothing to do.
HRESULT NeutralResult(VARIANT_BOOL* result, bool value = false)
{
    return velkast::com::Retval(result, [&] { return AsVariantBool(value); });
}

}  // namespace

// Puts the control's own store into the process-wide registry and hands its number to the host.
// Assigning that number to the Cache of another control makes that control's engine use the same
// store. It is the own store that is registered, even if this engine is using another one.
STDMETHODIMP CHilitorCtrl::get_Cache(long* value)
{
    if (!value)
        return E_POINTER;
    EditorEngine* engine = Engine();
    *value = engine ? StoreRegistry::Process().Register(engine->SharedOwnStore()) : 0;
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::put_Cache(long value)
{
    // 0 is what get_Cache answers without an engine, so copying it from such a control is accepted
    // and leaves the current store in use.
    if (value == 0)
        return S_OK;
    // The lookup comes before the engine test, so an unknown number is an error in design mode
    // too. The shared pointer keeps the store alive until the engine has taken it over.
    std::shared_ptr<LineStore> store = StoreRegistry::Process().Find(value);
    if (!store)
        return ControlBase::Fail(L"The value is not the Cache of a live Hilitor control", E_INVALIDARG);
    if (EditorEngine* engine = Engine())
        engine->UseStore(std::move(store));
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::get_SelText(BSTR* value)
{
    if (!value)
        return E_POINTER;
    EditorEngine* engine = Engine();
    *value = AllocatedText(engine ? engine->SelectedText() : std::string());
    return S_OK;
}

// The assignment is dropped without an error when there is no engine; nothing keeps the text for
// later.
STDMETHODIMP CHilitorCtrl::put_SelText(BSTR value)
{
    if (EditorEngine* engine = Engine())
        engine->SetSelText(com::AnsiFromBstr(value));
    return S_OK;
}

// Answers from the last report of the engine, not from the engine itself, so it needs no window.
STDMETHODIMP CHilitorCtrl::get_Dirty(VARIANT_BOOL* value)
{
    return NeutralResult(value, modifiedCache_);
}

STDMETHODIMP CHilitorCtrl::put_Dirty(VARIANT_BOOL)
{
    // The text's modified state belongs to the engine; a host can only mark
    // the control's own persisted state as changed.
    SetModified(18);
    return S_OK;
}

// Lines count from 1, so the 0 given without an engine cannot be mistaken for a caret position.
STDMETHODIMP CHilitorCtrl::get_LineNum(long* value)
{
    if (!value)
        return E_POINTER;
    EditorEngine* engine = Engine();
    *value = engine ? engine->CaretLine() : 0;
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::put_LineNum(long value)
{
    return GotoLine(value);
}

// Columns count from 0, so 0 would be a real position; -1 marks the missing engine instead.
STDMETHODIMP CHilitorCtrl::get_Col(long* value)
{
    if (!value)
        return E_POINTER;
    EditorEngine* engine = Engine();
    *value = engine ? engine->CaretColumn() : -1;
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::put_Col(long value)
{
    // Design mode is refused with an automation error here, whereas put_LineNum quietly does
    // nothing. Run mode without an engine still falls through to S_OK.
    if (!UserMode())
        return ControlBase::Fail(L"Property cannot be set in design mode", propertyCannotBeSet);
    if (EditorEngine* engine = Engine())
        engine->SetColumn(value);
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::get_UnixTextFormat(VARIANT_BOOL* value)
{
    EditorEngine* engine = Engine();
    return NeutralResult(value, engine && engine->unixFormat);
}

// The setting is a field of the engine and has no copy in the control, so a value put before the
// engine exists is not applied to it later.
STDMETHODIMP CHilitorCtrl::put_UnixTextFormat(VARIANT_BOOL value)
{
    if (EditorEngine* engine = Engine())
        engine->unixFormat = IsTrue(value);
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::get_LineCount(long* value)
{
    return GetLineCount(value);
}

// The interface declares a put, so a host can compile an assignment; it gets a described error at
// run time.
STDMETHODIMP CHilitorCtrl::put_LineCount(long)
{
    return ControlBase::Fail(L"LineCount is read-only", CTL_E_SETNOTSUPPORTED);
}

// Counts the engine's own store, not the one it may have been given through put_Cache.
STDMETHODIMP CHilitorCtrl::GetLineCount(long* count)
{
    if (!count)
        return E_POINTER;
    EditorEngine* engine = Engine();
    *count = engine ? engine->OwnStore().Count() : 0;
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::Cut()
{
    if (EditorEngine* engine = Engine())
        engine->Cut();
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::Copy()
{
    if (EditorEngine* engine = Engine())
        engine->Copy();
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::Paste()
{
    if (EditorEngine* engine = Engine())
        engine->Paste();
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::GotoLine(long line)
{
    if (EditorEngine* engine = Engine())
        engine->GotoLine(line);
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::Find(BSTR findString, VARIANT_BOOL matchWhole, VARIANT_BOOL matchCase,
                                VARIANT_BOOL goDown, VARIANT_BOOL* found)
{
    // The request is stored before anyone asks for an engine, so FindNext can use it even if the
    // window appears only afterwards.
    lastFind_ = FindRequest{com::AnsiFromBstr(findString), IsTrue(matchWhole), IsTrue(matchCase), IsTrue(goDown)};
    return FindNext(found);
}

// Runs the stored request, for the first search made by Find as well as for each repetition.
// Without an engine the answer is "not found".
STDMETHODIMP CHilitorCtrl::FindNext(VARIANT_BOOL* found)
{
    EditorEngine* engine = Engine();
    return NeutralResult(found, engine && engine->FindNext(lastFind_));
}

STDMETHODIMP CHilitorCtrl::Save(VARIANT_BOOL* saved)
{
    // Tested before anything else, because otherwise the file could be written and the event fired
    // for a call that then has no place for its result.
    if (!saved)
        return E_POINTER;
    EditorEngine* engine = Engine();
    if (!engine)
        return NeutralResult(saved);
    const bool written = engine->Save(std::filesystem::path(fileName_), properties_.createBackup);
    // The handler of this event runs before the host receives the saved result. The event carries
    // the name in fileName_, which after SaveAs is already the new one.
    FireEvent(2, {com::Variant(fileName_.c_str())});
    return NeutralResult(saved, written);
}

STDMETHODIMP CHilitorCtrl::SaveAs(BSTR fileName, VARIANT_BOOL* saved)
{
    if (!saved)
        return E_POINTER;
    // Comes before the assignment of fileName_, so a call without an engine leaves the current
    // name as it was.
    if (!Engine())
        return NeutralResult(saved);
    // Saving under a new name runs the save's own backup of that name; the
    // engine's save backs up the named file, which covers the current one
    // when the name stays the same.
    fileName_ = com::WideFromBstr(fileName);
    return Save(saved);
}

STDMETHODIMP CHilitorCtrl::UpdatingWindow(long window)
{
    // Windows handles carry only 32 significant bits, so a long can hold one even in a 64-bit
    // process; the step through LONG_PTR widens it with its sign. Passing 0 gives a null handle,
    // which makes RepaintAll skip the message.
    updatingWindow_ = reinterpret_cast<HWND>(static_cast<LONG_PTR>(window));
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::RefreshComplete()
{
    if (EditorEngine* engine = Engine())
        engine->RefreshComplete();
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::SelectCurrentWord()
{
    if (EditorEngine* engine = Engine())
        engine->SelectCurrentWord();
    return S_OK;
}

// Prepares a language in two places: the control's persisted tokens, and the scheme with its
// keywords in the store. A language without settings leaves the tokens as they are, and the
// outcome of InitLanguage alone decides the result.
STDMETHODIMP CHilitorCtrl::Init(short language, VARIANT_BOOL* loaded)
{
    EditorEngine* engine = Engine();
    if (!engine)
        return NeutralResult(loaded);
    // The control's own copies follow the language without a change
    // notification, so that a property set later passes on no stale token.
    if (const auto settings = LanguageSettingsFor(language))
        TakeLanguageTokens(*settings, properties_);
    // Store() is the store in use, so after put_Cache the language is set up in the shared store.
    // The keyword lists come from the resources of this module, not from files.
    return NeutralResult(loaded,
                         InitLanguage(engine->Store(), language, ResourceKeywordListSource(com::ModuleInstance())));
}

STDMETHODIMP CHilitorCtrl::DeleteLine(long line)
{
    if (EditorEngine* engine = Engine())
        engine->DeleteLine(line);
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::IsSelectionEmpty(VARIANT_BOOL* empty)
{
    EditorEngine* engine = Engine();
    // Without an engine nothing can be selected, so the neutral answer here is true, unlike the
    // false of the other queries.
    return NeutralResult(empty, !engine || engine->IsSelectionEmpty());
}

STDMETHODIMP CHilitorCtrl::SetSelection(long startLine, long startChar, long endLine, long endChar,
                                        VARIANT_BOOL update)
{
    if (EditorEngine* engine = Engine())
        engine->SetSelection(startLine, startChar, endLine, endChar, IsTrue(update));
    return S_OK;
}

// Takes its own search text and options and leaves lastFind_ alone, so a later FindNext still
// repeats the last Find.
STDMETHODIMP CHilitorCtrl::ReplaceAll(BSTR findString, BSTR replaceString, VARIANT_BOOL matchWhole,
                                      VARIANT_BOOL matchCase, VARIANT_BOOL goDown, VARIANT_BOOL selectionOnly)
{
    if (EditorEngine* engine = Engine())
        engine->ReplaceAll(com::AnsiFromBstr(findString), com::AnsiFromBstr(replaceString), IsTrue(matchWhole),
                           IsTrue(matchCase), IsTrue(goDown), IsTrue(selectionOnly));
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::ReplaceTextArea(BSTR areaStart, BSTR areaEnd, BSTR replace)
{
    if (EditorEngine* engine = Engine())
        engine->ReplaceTextArea(com::AnsiFromBstr(areaStart), com::AnsiFromBstr(areaEnd),
                                com::AnsiFromBstr(replace));
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::SetLine(long line, BSTR newText)
{
    if (EditorEngine* engine = Engine())
        engine->SetLine(line, com::AnsiFromBstr(newText));
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::put_Line(long line, BSTR newText)
{
    return SetLine(line, newText);
}

STDMETHODIMP CHilitorCtrl::get_Line(long line, BSTR* text)
{
    if (!text)
        return E_POINTER;
    EditorEngine* engine = Engine();
    // The engine test has to stand first, since LineCount is asked through that pointer. With 10
    // lines, 1 to 10 give their text, while 0 and 11 give an empty string and still S_OK.
    const bool exists = engine && line >= 1 && line <= engine->LineCount();
    *text = AllocatedText(exists ? engine->LineText(line) : std::string());
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::Load(BSTR fileName, VARIANT_BOOL* loaded)
{
    if (!loaded)
        return E_POINTER;
    EditorEngine* engine = Engine();
    if (!engine)
        return NeutralResult(loaded);
    fileName_ = com::WideFromBstr(fileName);
    // The name is stored before the load so that the same value serves the path and the event. Any
    // result other than Loaded clears it again; the earlier name is not restored.
    if (engine->Load(std::filesystem::path(fileName_)) != LoadResult::Loaded) {
        fileName_.clear();
        return NeutralResult(loaded);
    }
    // Reached only after a successful load, with the name already in place for a handler that
    // calls back into the control.
    FireEvent(3, {com::Variant(fileName_.c_str())});
    return NeutralResult(loaded, true);
}

// Adds to the scheme of the store in use, so controls that share a store through Cache share the
// new word too. Without a scheme the answer is false.
STDMETHODIMP CHilitorCtrl::AddKeyword(BSTR keyword, VARIANT_BOOL* added)
{
    SyntaxScheme* scheme = ShownScheme();
    return NeutralResult(added, scheme && scheme->Add(com::AnsiFromBstr(keyword)));
}

STDMETHODIMP CHilitorCtrl::LoadKeywords(BSTR fileName)
{
    if (SyntaxScheme* scheme = ShownScheme())
        scheme->LoadListFile(std::filesystem::path(com::WideFromBstr(fileName)));
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::RemoveKeyword(BSTR keyword, VARIANT_BOOL* removed)
{
    SyntaxScheme* scheme = ShownScheme();
    return NeutralResult(removed, scheme && scheme->Remove(com::AnsiFromBstr(keyword)));
}

STDMETHODIMP CHilitorCtrl::Undo(VARIANT_BOOL* undone)
{
    EditorEngine* engine = Engine();
    return NeutralResult(undone, engine && engine->Undo());
}

STDMETHODIMP CHilitorCtrl::GetSelectionRange(long* startLine, long* startOffset, long* endLine, long* endOffset)
{
    // All four pointers are needed; if one is null, none of the others is written.
    if (!startLine || !startOffset || !endLine || !endOffset)
        return E_POINTER;
    EditorEngine* engine = Engine();
    if (!engine)
        return S_OK;
    const SelectionRange selection = engine->Selection();
    *startLine = selection.start.line;
    *startOffset = selection.start.column;
    *endLine = selection.end.line;
    *endOffset = selection.end.column;
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::ClearBookmarks()
{
    if (EditorEngine* engine = Engine())
        engine->ClearBookmarks();
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::SetBookmark(long line, long flags)
{
    if (EditorEngine* engine = Engine())
        engine->SetBookmark(line, flags);
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::GotoBookmark(long flags)
{
    if (EditorEngine* engine = Engine())
        engine->GotoBookmark(flags);
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::CountBookmarks(long* count)
{
    if (!count)
        return E_POINTER;
    EditorEngine* engine = Engine();
    *count = engine ? engine->CountBookmarks() : 0;
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::MouseHitTest(long x, long y, long* row, long* column, VARIANT_BOOL* hit)
{
    if (!row || !column || !hit)
        return E_POINTER;
    EditorEngine* engine = Engine();
    // A point above or below the text area is no hit, and row and column are then left unwritten.
    // A y equal to TextAreaHeight() is still passed on to the engine.
    if (!engine || y < 0 || y > engine->TextAreaHeight())
        return NeutralResult(hit);
    // Row takes the 0-based column and Column the line, as hosts read them.
    const HitResult result = engine->HitTest(x, y);
    *row = result.column;
    *column = result.line;
    return NeutralResult(hit, result.column >= 0 && result.line >= 1);
}

STDMETHODIMP CHilitorCtrl::ClearSelection()
{
    if (EditorEngine* engine = Engine())
        engine->ClearSelection();
    return S_OK;
}

}  // namespace velkast::hilitor

// CHilitorCtrl: identity, persisted properties, the engine's life with the
// window, and the properties the control keeps and passes on.
#include "HilitorCtrl.h"

#include "Bstr.h"
#include "RunningEditor.h"
#include "hilitor.h"
#include "Retval.h"
#include "Variant.h"

#include <type_traits>
#include <variant>

using velkast::com::AsVariantBool;

namespace velkast::hilitor {

namespace {

// Gives a new BSTR that the receiver must free. The length is passed along, so the text is not cut
// at a zero character.
BSTR AllocatedText(const std::string& text)
{
    const std::wstring wide = com::WideFromAnsi(text);
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

// Exchanges one persisted property through the exchange's type for it.
struct FieldExchange {
    // The exchange and the values are references: whatever the exchange puts into a value ends up
    // in the control's own table.
    activex::PropertyExchange& exchange;
    ControlProperties& values;
    // A freshly built table, from which each field's default is taken and handed to the exchange.
    const ControlProperties defaults;
    // Not owned; the string behind it must live until the visit is over.
    const wchar_t* name;

    void operator()(Colour ControlProperties::*field)
    {
        // Goes through a local of the type the exchange takes by reference, then back into the
        // field, whether or not the exchange changed it.
        OLE_COLOR value = values.*field;
        exchange.Color(name, value, defaults.*field);
        values.*field = value;
    }
    void operator()(std::int32_t ControlProperties::*field)
    {
        // A long reference cannot bind to a std::int32_t field, hence the local.
        long value = values.*field;
        exchange.Long(name, value, defaults.*field);
        values.*field = value;
    }
    void operator()(bool ControlProperties::*field) { exchange.Bool(name, values.*field, defaults.*field); }
    void operator()(std::string ControlProperties::*field)
    {
        // The table holds ANSI text and the exchange works on wide text, so both the value and its
        // default are converted.
        std::wstring value = com::WideFromAnsi(values.*field);
        exchange.Text(name, value, com::WideFromAnsi(defaults.*field));
        values.*field = com::AnsiFromWide(value);
    }
};

}  // namespace

const activex::ControlClassInfo CHilitorCtrl::classInfo = {
    &CLSID_Hilitor,
    &DIID__DHilitor,
    &DIID__DHilitorEvents,
    &IID_IHilitorDual,
    L"HILITOR.HilitorCtrl.1",
    OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE |
        OLEMISC_SETCLIENTSITEFIRST,
    activex::PropertyVersion(1, 0),
    activex::PersistFont | activex::PersistForeColor | activex::PersistBackColor,
    L"Hilitor ActiveX",
};

// No engine exists yet; until WindowCreated makes one, properties live only in properties_.
CHilitorCtrl::CHilitorCtrl() : Control(classInfo)
{
}

// Defined here, where RunningEditor is a complete type that can be deleted.
CHilitorCtrl::~CHilitorCtrl() = default;

// Runs each persisted property through the exchange by its persisted name. The type of the member
// pointer held in property.field selects the matching overload of FieldExchange, so a field of
// another type needs an overload of its own.
void CHilitorCtrl::ExchangeProperties(activex::PropertyExchange& exchange)
{
    for (const PersistedProperty& property : PersistedProperties()) {
        // Kept in a local because FieldExchange holds only a pointer to its characters.
        const std::wstring name = com::WideFromAnsi(property.persistedName);
        std::visit(FieldExchange{exchange, properties_, ControlProperties{}, name.c_str()}, property.field);
    }
    modifiedCache_ = false;
    // Of the exchanged values only the case switch is passed to a running engine here; without a
    // window there is nothing to update, and WindowCreated copies the table later.
    if (EditorEngine* engine = Engine())
        engine->OwnStore().matchCase = properties_.syntaxMatchCase;
}

// Builds the engine and brings it up to date with everything set before the window existed. The
// editor must come first, since Engine() and all that relies on it answer null until editor_ is
// set.
void CHilitorCtrl::WindowCreated()
{
    EngineObserver& observer = *this;
    editor_ = std::make_unique<RunningEditor>(ControlWindow(), FontHandle(), observer);
    EditorEngine& engine = editor_->engine;
    // The stock colours come from the base control and are not read from properties_, so they are
    // set separately from the copy below.
    engine.View().foreColour = Translated(ForeColor());
    engine.View().backColour = Translated(BackColor());
    CopyIntoEngine(properties_, engine, [this](Colour colour) { return Translated(colour); });
    RECT client;
    GetClientRect(ControlWindow(), &client);
    // The client rectangle starts at (0, 0), so right and bottom are its width and height.
    engine.SetClientSize(client.right, client.bottom);
    UpdateScrollBars();
}

// Stops the drag timer while the window it belongs to still exists, then drops the engine. From
// here on the setters again change only properties_.
void CHilitorCtrl::WindowDestroying()
{
    if (editor_ && editor_->dragTimerRunning)
        KillTimer(ControlWindow(), 1);
    editor_.reset();
}

// Null whenever there is no window, so callers test it on every use. The pointer is good only
// until WindowDestroying and should not be kept.
EditorEngine* CHilitorCtrl::Engine() const
{
    return editor_ ? &editor_->engine : nullptr;
}

// Null when there is no font object or it yields no handle. The handle belongs to the font object,
// so the caller must not delete it.
HFONT CHilitorCtrl::FontHandle() const
{
    HFONT font = nullptr;
    if (FontObject())
        FontObject()->get_hFont(&font);
    return font;
}

Colour CHilitorCtrl::Translated(Colour colour) const
{
    return TranslateColor(colour);
}

// Null without a window, like Engine(); it points into the running editor's store and must not
// outlive it.
SyntaxScheme* CHilitorCtrl::ShownScheme() const
{
    return editor_ ? &editor_->engine.Store().Scheme() : nullptr;
}

void CHilitorCtrl::PropertyChanged(DISPID id)
{
    SetModified(id);
}

// Stores the colour as given, so a caller that needs an OLE colour translated does so first. The
// change is reported even without an engine, since the property itself has changed.
void CHilitorCtrl::ColourIntoView(Colour SelectionView::*target, Colour value, DISPID id)
{
    if (EditorEngine* engine = Engine())
        engine->View().*target = value;
    PropertyChanged(id);
}

HRESULT CHilitorCtrl::PutText(std::string ControlProperties::*field, std::string SyntaxScheme::*target, BSTR value,
                              DISPID id)
{
    // Converted once into the table; the scheme is then given the stored text, so both hold the
    // same characters.
    properties_.*field = com::AnsiFromBstr(value);
    IntoScheme(target, properties_.*field, id);
    return S_OK;
}

// Carries a changed stock colour or font into the running engine; other ids change nothing there.
void CHilitorCtrl::StockPropertyChanged(DISPID id)
{
    if (EditorEngine* engine = Engine()) {
        if (id == DISPID_FORECOLOR)
            engine->View().foreColour = Translated(ForeColor());
        if (id == DISPID_BACKCOLOR)
            engine->View().backColour = Translated(BackColor());
        if (id == DISPID_FONT) {
            // The measurer gets the new font before the repaint, so that the text is not drawn
            // with the old measures.
            editor_->measurer.SetFont(FontHandle());
            engine->FocusGained();
            RepaintAll();
        }
    }
    // At design time the control is invalidated for every stock property, even when no engine is
    // there to show it.
    if (!UserMode())
        InvalidateControl();
}

// Colours, switches, tokens and numbers kept in the property table.

STDMETHODIMP CHilitorCtrl::get_SelectionForeColor(OLE_COLOR* value)
{
    // The getters answer from properties_ and not from the engine, so they work without a window
    // too.
    return velkast::com::Retval(value, [&] { return properties_.selectionForeColor; });
}

STDMETHODIMP CHilitorCtrl::put_SelectionForeColor(OLE_COLOR value)
{
    // The table is written first and without conditions: a value set before the window exists is
    // kept there for WindowCreated to copy. The last argument of the call below is the property's
    // dispatch id, used for the change notice.
    properties_.selectionForeColor = value;
    ColourIntoView(&SelectionView::selectionForeColour, value, 1);
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::get_SelectionBackColor(OLE_COLOR* value)
{
    return velkast::com::Retval(value, [&] { return properties_.selectionBackColor; });
}

STDMETHODIMP CHilitorCtrl::put_SelectionBackColor(OLE_COLOR value)
{
    properties_.selectionBackColor = value;
    ColourIntoView(&SelectionView::selectionBackColour, value, 2);
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::get_BookmarkColor(OLE_COLOR* value)
{
    return velkast::com::Retval(value, [&] { return properties_.bookmarkColor; });
}

STDMETHODIMP CHilitorCtrl::put_BookmarkColor(OLE_COLOR value)
{
    properties_.bookmarkColor = value;
    ColourIntoView(&SelectionView::bookmarkColour, value, 7);
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::get_ReservedWordColor(OLE_COLOR* value)
{
    return velkast::com::Retval(value, [&] { return properties_.reservedWordColor; });
}

STDMETHODIMP CHilitorCtrl::put_ReservedWordColor(OLE_COLOR value)
{
    properties_.reservedWordColor = value;
    // The colours of words, comments and strings belong to the syntax scheme and not to the view,
    // hence the different route from the selection colours.
    IntoScheme(&SyntaxScheme::keywordColour, properties_.reservedWordColor, 3);
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::get_CommentColor(OLE_COLOR* value)
{
    return velkast::com::Retval(value, [&] { return properties_.commentColor; });
}

STDMETHODIMP CHilitorCtrl::put_CommentColor(OLE_COLOR value)
{
    properties_.commentColor = value;
    IntoScheme(&SyntaxScheme::commentColour, properties_.commentColor, 4);
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::get_StringColor(OLE_COLOR* value)
{
    return velkast::com::Retval(value, [&] { return properties_.stringColor; });
}

STDMETHODIMP CHilitorCtrl::put_StringColor(OLE_COLOR value)
{
    properties_.stringColor = value;
    IntoScheme(&SyntaxScheme::stringColour, properties_.stringColor, 12);
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::get_SyntaxColoring(VARIANT_BOOL* value)
{
    return velkast::com::Retval(value, [&] { return AsVariantBool(properties_.syntaxColoring); });
}

STDMETHODIMP CHilitorCtrl::put_SyntaxColoring(VARIANT_BOOL value)
{
    // Any value but VARIANT_FALSE switches it on, so a caller that passes 1 instead of -1 is
    // understood.
    properties_.syntaxColoring = value != VARIANT_FALSE;
    IntoScheme(&SyntaxScheme::colouring, properties_.syntaxColoring, 5);
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::get_ChangeWords(VARIANT_BOOL* value)
{
    return velkast::com::Retval(value, [&] { return AsVariantBool(properties_.changeWords); });
}

STDMETHODIMP CHilitorCtrl::put_ChangeWords(VARIANT_BOOL value)
{
    properties_.changeWords = value != VARIANT_FALSE;
    IntoScheme(&SyntaxScheme::retype, properties_.changeWords, 6);
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::get_SingleLineComment(BSTR* value)
{
    // Each read allocates a new string for the caller, so changing it does not affect the
    // property.
    return velkast::com::Retval(value, [&] { return AllocatedText(properties_.singleLineComment); });
}

STDMETHODIMP CHilitorCtrl::put_SingleLineComment(BSTR value)
{
    return PutText(&ControlProperties::singleLineComment, &SyntaxScheme::lineComment, value, 9);
}

STDMETHODIMP CHilitorCtrl::get_MultiCommentStart(BSTR* value)
{
    return velkast::com::Retval(value, [&] { return AllocatedText(properties_.multiCommentStart); });
}

STDMETHODIMP CHilitorCtrl::put_MultiCommentStart(BSTR value)
{
    return PutText(&ControlProperties::multiCommentStart, &SyntaxScheme::blockStart, value, 10);
}

STDMETHODIMP CHilitorCtrl::get_MultiCommentEnd(BSTR* value)
{
    return velkast::com::Retval(value, [&] { return AllocatedText(properties_.multiCommentEnd); });
}

STDMETHODIMP CHilitorCtrl::put_MultiCommentEnd(BSTR value)
{
    return PutText(&ControlProperties::multiCommentEnd, &SyntaxScheme::blockEnd, value, 11);
}

STDMETHODIMP CHilitorCtrl::get_LeftMargin(long* value)
{
    return velkast::com::Retval(value, [&] { return properties_.leftMargin; });
}

STDMETHODIMP CHilitorCtrl::put_LeftMargin(long value)
{
    properties_.leftMargin = value;
    // The margin is set through the engine's own method and not written into the view as a colour
    // is.
    if (EditorEngine* engine = Engine())
        engine->SetLeftMargin(value);
    PropertyChanged(8);
    InvalidateControl();
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::get_LeftMarginColor(OLE_COLOR* value)
{
    return velkast::com::Retval(value, [&] { return properties_.leftMarginColor; });
}

STDMETHODIMP CHilitorCtrl::put_LeftMarginColor(OLE_COLOR value)
{
    properties_.leftMarginColor = value;
    // The view gets the translated colour while the table keeps the OLE colour, so reading the
    // property returns what was set, even a system colour index.
    ColourIntoView(&SelectionView::leftMarginColour, Translated(value), 15);
    InvalidateControl();
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::get_CreateBackup(VARIANT_BOOL* value)
{
    return velkast::com::Retval(value, [&] { return AsVariantBool(properties_.createBackup); });
}

STDMETHODIMP CHilitorCtrl::put_CreateBackup(VARIANT_BOOL value)
{
    // Kept in the table only; the engine is not told of this switch here.
    properties_.createBackup = value != VARIANT_FALSE;
    PropertyChanged(13);
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::get_FreezeUpdate(VARIANT_BOOL* value)
{
    return velkast::com::Retval(value, [&] { return AsVariantBool(properties_.freezeUpdate); });
}

STDMETHODIMP CHilitorCtrl::put_FreezeUpdate(VARIANT_BOOL value)
{
    properties_.freezeUpdate = value != VARIANT_FALSE;
    // Without an engine there is nothing to freeze yet, and the table alone remembers the wish.
    if (EditorEngine* engine = Engine())
        engine->SetFrozen(properties_.freezeUpdate);
    PropertyChanged(14);
    return S_OK;
}

STDMETHODIMP CHilitorCtrl::get_SyntaxMatchCase(VARIANT_BOOL* value)
{
    return velkast::com::Retval(value, [&] { return AsVariantBool(properties_.syntaxMatchCase); });
}

STDMETHODIMP CHilitorCtrl::put_SyntaxMatchCase(VARIANT_BOOL value)
{
    properties_.syntaxMatchCase = value != VARIANT_FALSE;
    // Goes into the engine's own store, the same place ExchangeProperties writes it after a load.
    if (EditorEngine* engine = Engine())
        engine->OwnStore().matchCase = properties_.syntaxMatchCase;
    PropertyChanged(19);
    return S_OK;
}

}  // namespace velkast::hilitor

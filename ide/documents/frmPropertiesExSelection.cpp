// What the property window shows: the selected object, the rebuild of the
// grid a moment after the selection changed, the refresh of values alone,
// the list of the form's objects, the tabs and the scroll bar.
#include "frmPropertiesEx.h"

#include "DesignSurface.h"
#include "PropertyEnumeration.h"
#include "frmDocForm.h"

#include "BlankTrim.h"
#include "LateBound.h"

namespace velkast::documents {

namespace {

constexpr wchar_t kEntrySeparator[] = L" - ";

// Builds the text of an object in the list, for example "Command1 - CommandButton". The same form
// is used to find the shown object again and, in cmdAllControls_Click, to get back to its name.
std::wstring EntryOf(const std::wstring& name, const std::wstring& className)
{
    return name + kEntrySeparator + className;
}

// One object whichever of its interfaces each pointer is.
bool IsSameObject(IDispatch* one, IDispatch* other)
{
    if (!one || !other)
        return one == other;
    // COM promises one and the same IUnknown pointer per object, while its other interface
    // pointers may differ, so only these two can be compared.
    com::ComPtr<IUnknown> first, second;
    one->QueryInterface(IID_IUnknown, first.ReceiveVoid());
    other->QueryInterface(IID_IUnknown, second.ReceiveVoid());
    return first.Get() == second.Get();
}

}

// Takes over a newly selected object by the cheapest way that will do: the same object on the same
// surface gets only its values refreshed, anything else a rebuild through the timer.
void frmPropertiesEx::SelectControl(IDispatch* props, IDispatch* surface)
{
    if (props && !props_) {
        // Has to be set before FillObjectList, which looks up the shown object's entry through
        // props_.
        props_ = com::ComPtr<IDispatch>(props);
        surface_ = com::ComPtr<IDispatch>(surface);
        FillObjectList(surface);
        RequestRebuild();
        return;
    }
    // UpdateValues reads props_, so it runs last, when both pointers are known to match. If it
    // returns false, as on the events tab or with a different number of rows, the code goes on to
    // a full rebuild.
    if (props && IsSameObject(props, props_.Get()) && surface == surface_.Get() && UpdateValues())
        return;
    props_ = com::ComPtr<IDispatch>(props);
    // The list of objects belongs to the surface, so another control on the same form does not
    // refill it.
    if (surface != surface_.Get()) {
        surface_ = com::ComPtr<IDispatch>(surface);
        if (surface)
            FillObjectList(surface);
    }
    RequestRebuild();
}

void frmPropertiesEx::DontSelectControl()
{
    props_.Reset();
    surface_.Reset();
    RequestRebuild();
}

// Lets go of both objects without asking for a rebuild, whereas DontSelectControl has the timer
// empty the grid.
void frmPropertiesEx::StopAllUpdate()
{
    props_.Reset();
    surface_.Reset();
}

void frmPropertiesEx::ReloadAllControls(IDispatch* surface)
{
    if (surface)
        FillObjectList(surface);
}

// Answers only for the surface now shown and gives null for another one or for none. The pointer
// is the one held in props_, which the next selection may replace.
IDispatch* frmPropertiesEx::GetSelectedProps(IDispatch* surface) const
{
    return surface && surface == surface_.Get() ? props_.Get() : nullptr;
}

// Only switches the timer on, so several requests before it fires end in a single rebuild.
void frmPropertiesEx::RequestRebuild()
{
    cmdUpdateTimer.SetEnabled(true);
}

// Only the values change when the same object shows the same rows. The
// surface's hidden properties have no rows, so they are passed over here as
// the rebuild passes them over, keeping each value beside its own name.
bool frmPropertiesEx::UpdateValues()
{
    if (!props_)
        return false;
    forms::Tab* tab = tTab.SelectedItem();
    if (!tab || tab->Key() != L"props")
        return false;
    // The count is asked first because the collector is created for that many entries before the
    // enumeration fills it.
    const long count = shell::LongOf(shell::CallMember(props_.Get(), L"CountProperties"));
    PropertyEnumeration values(count);
    shell::CallMember(props_.Get(), L"EnumProperties", {com::Variant(values.Callback())});
    // With 30 properties of which two have no row, the grid must hold 28 rows. Any other number
    // means that the rows themselves changed, and the caller has to rebuild.
    if (values.CountWithoutUnderscore() != grid_.TotalCount())
        return false;
    bool changed = false;
    short row = 0;
    for (long i = 1; i <= values.Count(); ++i) {
        if (IsHiddenPropertyName(values.GetName(i)))
            continue;
        // Counts shown rows only. If the second property is hidden, the first goes to row 1 and
        // the third to row 2.
        ++row;
        const std::wstring value = values.GetValue(i);
        // Only differing values are written, and the grid is redrawn once at the end, or not at
        // all when nothing changed.
        if (grid_.GetValue(row) != value) {
            grid_.SetValue(row, value);
            changed = true;
        }
    }
    if (changed)
        grid_.Refresh();
    return true;
}

void frmPropertiesEx::cmdUpdateTimer_Timer()
{
    // Switched off first, so it fires once per request, while a request made during the rebuild
    // can switch it on again.
    cmdUpdateTimer.SetEnabled(false);
    // The editor lies over a row of the old content and has to go before the rows change.
    editorKind_ = kEditorHidden;
    MakePresentation();
    if (!props_) {
        ClearPicture();
        grid_.SetRows(0);
        grid_.Refresh();
        cmdAllControls.Clear();
        return;
    }
    if (!tTab.SelectedItem())
        return;
    FillRows();
    // A value of -1 means that no row was noted. The number is used once, so a later rebuild for
    // another object does not pick it up.
    if (rowToReselect_ >= 0) {
        grid_.SetSelectedCol(L"1");
        grid_.SelectRow(rowToReselect_);
        rowToReselect_ = -1;
    }
    grid_.Refresh();
    ShowSelectedInObjectList();
}

// Reads the selected object's events or properties into the grid. Events get a row without
// exception, properties only when they are not hidden. The tab and props_ must be there, which the
// timer checks before the call.
void frmPropertiesEx::FillRows()
{
    const bool events = tTab.SelectedItem()->Key() == L"events";
    const long count = shell::LongOf(shell::CallMember(props_.Get(), events ? L"CountEvents" : L"CountProperties"));
    PropertyEnumeration items(count);
    shell::CallMember(props_.Get(), events ? L"EnumEvents" : L"EnumProperties", {com::Variant(items.Callback())});
    const long rows = events ? items.Count() : items.CountWithoutUnderscore();
    if (keepPlace_)
        grid_.SetRows_Gently(rows);
    else
        grid_.SetRows(rows);
    long row = 0;
    // The second condition keeps the filling within the number of rows the grid was just given.
    for (long i = 1; i <= items.Count() && row < rows; ++i) {
        const std::wstring name = items.GetName(i);
        if (!events && IsHiddenPropertyName(name))
            continue;
        grid_.SetRow(++row, name, items.GetValue(i));
    }
}

std::wstring frmPropertiesEx::ShownEntry() const
{
    PropertySet shown(props_.Get());
    return EntryOf(shown.GetName(), shown.GetClass());
}

// Sets filling_ so that choosing an entry in code is not taken for a click by the user, and clears
// it on failure too, or the list would stop reacting.
void frmPropertiesEx::FillObjectList(IDispatch* surface)
{
    filling_ = true;
    try {
        DesignSurface designSurface(surface);
        long count = 0;
        com::ComPtr<IDispatch> controls;
        // A surface that cannot hand out its controls is treated as having none, and the form
        // itself is still listed.
        try {
            controls = designSurface.Controls();
            count = designSurface.ControlCount();
        } catch (...) {
            count = 0;
        }
        PropertyEnumeration objects(count);
        if (count > 0)
            shell::CallMember(controls.Get(), L"EnumControls", {com::Variant(objects.Callback())});
        // Emptied only after the enumeration has succeeded, so an error there leaves the old
        // entries in place.
        cmdAllControls.Clear();
        PropertySet form = designSurface.Properties();
        // The form comes first. Its row, number 0, is therefore what gets chosen when no entry
        // matches the selected object.
        cmdAllControls.AddItem(EntryOf(form.GetName(), form.GetClass()));
        for (long i = 1; i <= objects.Count(); ++i)
            cmdAllControls.AddItem(EntryOf(objects.GetName(i), objects.GetValue(i)));
        long choice = 0;
        if (props_) {
            const std::wstring shown = ShownEntry();
            for (long i = 0; i < cmdAllControls.ListCount(); ++i) {
                if (cmdAllControls.List(i) == shown)
                    choice = i;
            }
        }
        cmdAllControls.SetListIndex(choice);
    } catch (...) {
        filling_ = false;
        throw;
    }
    filling_ = false;
}

// Points the list at the selected object after a rebuild, without refilling it. Errors are
// swallowed here, because the grid is already complete by then.
void frmPropertiesEx::ShowSelectedInObjectList()
{
    filling_ = true;
    try {
        long choice = 0;
        if (props_) {
            const std::wstring shown = ShownEntry();
            for (long i = 0; i < cmdAllControls.ListCount(); ++i) {
                if (cmdAllControls.List(i) == shown) {
                    choice = i;
                    break;
                }
            }
        }
        if (cmdAllControls.ListCount() > 0)
            cmdAllControls.SetListIndex(choice);
    } catch (...) {
    }
    filling_ = false;
}

void frmPropertiesEx::cmdAllControls_Click()
{
    if (filling_ || !surface_)
        return;
    const std::wstring entry = cmdAllControls.Text();
    // The last separator counts, so a name that contains one survives: "A - B - Label" gives the
    // name "A - B".
    const size_t separator = entry.rfind(kEntrySeparator);
    if (separator == std::wstring::npos)
        return;
    const std::wstring name = TrimBlanks(entry.substr(0, separator));
    DesignSurface surface(surface_.Get());
    com::ComPtr<IDispatch> controls = surface.Controls();
    com::ComPtr<IDispatch> found;
    // If the lookup fails, found stays empty. The selection is then cleared and the surface
    // redrawn, but this window keeps its object.
    try {
        found = shell::ObjectRef(shell::CallMember(controls.Get(), L"Item", {com::Variant(name)}));
    } catch (...) {
    }
    // Clears the old selection first, since the new control is added to whatever is still
    // selected.
    shell::CallMember(controls.Get(), L"SelectAllControls", {com::Variant(false)});
    if (found) {
        PropertySet(found.Get()).SetSelected(true);
        SelectControl(found.Get(), surface_.Get());
    }
    surface.Call(L"Refresh");
}

void frmPropertiesEx::tTab_Click()
{
    // A row number of one tab means nothing on the other, so the selection goes back to row 0
    // before the rebuild.
    grid_.SelectRow(0);
    ClearPicture();
    RequestRebuild();
}

// Scrolling moves the rows but not the editor lying over one of them, so the editor is closed
// rather than moved along.
void frmPropertiesEx::vScroll_Change()
{
    grid_.When_ScrollChange();
    HideEditors();
}

void frmPropertiesEx::vScroll_Scroll()
{
    HideEditors();
    grid_.When_ScrollChange();
}

void frmPropertiesEx::ClearPicture()
{
    InvalidateRect(pct.hWnd(), nullptr, TRUE);
}

frmDocForm* frmPropertiesEx::DesignerOfShownSurface() const
{
    if (!surface_)
        return nullptr;
    for (forms::Form* form : forms::Forms()) {
        // The form has to be a designer and hold the very same surface pointer; other open windows
        // are passed over.
        if (auto* designer = dynamic_cast<frmDocForm*>(form); designer && designer->fc.Dispatch() == surface_.Get())
            return designer;
    }
    return nullptr;
}

}

// The property window's editors: which one lies over the selected value,
// where, and how its value is written back through the property set.
#include "frmPropertiesEx.h"

#include "DesignSurface.h"
#include "PropertyEnumeration.h"
#include "PropertyValueTexts.h"

#include "AddInEvents.h"
#include "LateBound.h"

#include "Application.h"
#include "RuntimeError.h"

namespace velkast::documents {

namespace {

constexpr long kUserPropertyTypeEvent = 34;
constexpr long kUserPropertyListEvent = 35;

}

// Gives the code from which an editor is chosen. For a user property the stored code says no more
// than that, so the add-in is asked by name and its text is turned into a code.
long frmPropertiesEx::TypeCodeOf(const std::wstring& name)
{
    const long code = PropertySet(props_.Get()).GetPropertyType(name);
    if (!IsUserPropertyType(code))
        return code;
    return UserPropertyTypeCode(shell::TextOf(shell::DispatchAddInEvent(kUserPropertyTypeEvent, com::Variant(name))));
}

// Chooses the editor and loads its content, but neither places nor shows it. ManageGeneralClick
// calls ResizePresentation and MakePresentation afterwards, in that order, and both rely on the
// editorKind_ set here.
void frmPropertiesEx::PickupPresentation(const std::wstring& name, const std::wstring& value)
{
    forms::Tab* tab = tTab.SelectedItem();
    if (!props_ || !tab) {
        editorKind_ = kEditorHidden;
        return;
    }
    // The event editor is the starting choice; only the properties tab replaces it, after looking
    // up the type.
    EditorChoice choice = EventEditor();
    if (tab->Key() == L"props") {
        const bool userProperty = IsUserPropertyType(PropertySet(props_.Get()).GetPropertyType(name));
        choice = ChooseEditor(TypeCodeOf(name), userProperty);
    }
    editorKind_ = choice.kind;
    // Both buttons get the same tag, since their click handlers have no other way to tell which
    // kind of row they serve.
    cmdSelect.Tag = choice.buttonTag;
    cmdDelete.Tag = choice.buttonTag;
    if (editorKind_ == kEditorText)
        lblText.SetText(value);
    if (editorKind_ != kEditorList)
        return;
    // Choosing an entry can raise the list's Click, which would write the value back at once.
    // While the flag is set, lblCombo_Click ignores it.
    filling_ = true;
    lblCombo.Clear();
    switch (choice.list) {
    case EditorListSource::Boolean:
        for (const std::wstring& entry : BooleanListEntries())
            lblCombo.AddItem(entry);
        ChooseEntry(lblCombo, value);
        break;
    case EditorListSource::AddIn:
        FillListFromAddIn(name, value);
        break;
    case EditorListSource::Enumerated:
        FillListFromValues(name, value);
        break;
    case EditorListSource::None:
        break;
    }
    filling_ = false;
}

// The add-in fills the list; the value is chosen, added when it is missing.
void frmPropertiesEx::FillListFromAddIn(const std::wstring& name, const std::wstring& value)
{
    // The add-in receives the list control as an object, along with the property's name and the
    // selected object.
    shell::DispatchAddInEvent(kUserPropertyListEvent, com::Variant(name), com::Variant(listEditor_.Get()),
                              com::Variant(props_.Get()));
    // The add-in may already have chosen the right entry, and then nothing is left to do.
    if (lblCombo.ListIndex() >= 0 && lblCombo.Text() == value)
        return;
    // AddItem returns the row of the new entry, which is chosen straight away, so a value the
    // add-in did not offer still shows.
    if (!ChooseEntry(lblCombo, value))
        lblCombo.SetListIndex(lblCombo.AddItem(value));
}

void frmPropertiesEx::FillListFromValues(const std::wstring& name, const std::wstring& value)
{
    // The limit bounds how many values are collected; the collector itself is handed to the object
    // as a callback.
    PropertyEnumeration values(kMostEnumeratedValues);
    try {
        shell::CallMember(props_.Get(), L"EnumValuesForProperty", {com::Variant(name), com::Variant(values.Callback())});
    } catch (const errors::RuntimeError&) {
        // More values than are taken end the enumeration: the first ones stay.
    }
    for (long i = 1; i <= values.Count(); ++i)
        lblCombo.AddItem(values.GetValue(i));
    // A value that is not among the entries is not added here, unlike in a list filled by the
    // add-in.
    ChooseEntry(lblCombo, value);
}

// Lays the chosen editor over the selected value. Without an object, or when the grid has no
// rectangle for the value, the editor is hidden, so that it does not stay over a place that is no
// longer its own.
void frmPropertiesEx::ResizePresentation()
{
    long left = 0, top = 0, right = 0, bottom = 0;
    if (!props_ || !grid_.SelectedValueRect(left, top, right, bottom)) {
        editorKind_ = kEditorHidden;
        MakePresentation();
        return;
    }
    switch (editorKind_) {
    case kEditorSelect:
    case kEditorSelectAndDelete: {
        const double width = cmdSelect.Width();
        // The buttons sit at the right edge, left of a visible scroll bar. With an inner width of
        // 200, buttons 16 wide and a bar of 17, cmdSelect starts at 200 - 16 - 17 = 167 and
        // cmdDelete at 151.
        double buttonLeft = pct.InnerWidth() - width;
        if (vScroll.Visible())
            buttonLeft -= vScroll.Width();
        cmdSelect.Move(buttonLeft, top, width, bottom - top);
        if (editorKind_ == kEditorSelectAndDelete)
            cmdDelete.Move(buttonLeft - width, top, width, bottom - top);
        break;
    }
    case kEditorText:
        // The box starts three units lower and is three units shorter, so its lower edge stays on
        // that of the cell: top 20 and bottom 36 give a start at 23 and a height of 13.
        lblText.Move(left, top + 3, right - left, bottom - top - 3);
        break;
    case kEditorList:
        // The list overlaps the cell a little on both sides: for left 100 and right 180 it runs
        // from 96 to 181. It keeps its own height, whatever the row's is.
        lblCombo.Move(left - 4, top - 1, right - left + 5, lblCombo.Height());
        break;
    default:
        break;
    }
}

// Brings the four controls in line with editorKind_, so a caller sets the kind first and then
// calls this. For kEditorHidden none of them stays visible.
void frmPropertiesEx::MakePresentation()
{
    const auto show = [](forms::Control& editor, bool visible) {
        // A control already in the wanted state is left alone, which spares it a needless repaint.
        if (editor.Visible() == visible)
            return;
        editor.SetVisible(visible);
        if (visible)
            InvalidateRect(editor.hWnd(), nullptr, TRUE);
    };
    show(cmdSelect, editorKind_ == kEditorSelect || editorKind_ == kEditorSelectAndDelete);
    show(cmdDelete, editorKind_ == kEditorSelectAndDelete);
    show(lblText, editorKind_ == kEditorText);
    show(lblCombo, editorKind_ == kEditorList);
    // The text box takes the focus even when it was visible before. For the list and the buttons
    // the focus is left to the callers.
    if (editorKind_ == kEditorText)
        lblText.SetFocus();
}

void frmPropertiesEx::HideEditors()
{
    editorKind_ = kEditorHidden;
    MakePresentation();
}

void frmPropertiesEx::ManageGeneralClick()
{
    // An editor opens only with the value column selected on a row other than 0. Code that opens
    // one by key therefore selects column 2 first.
    if (grid_.GetSelectedCol() == 1 || grid_.GetSelectedRow() == 0) {
        HideEditors();
        return;
    }
    PickupPresentation(grid_.GetCurrentName(), grid_.GetCurrentValue());
    ResizePresentation();
    MakePresentation();
}

// Typed text goes out unchanged, while a list entry is translated first, depending on whether it
// belongs to a user property. cmdApply_Click calls this only with the text or the list editor
// open, so anything but text means the list.
std::wstring frmPropertiesEx::EditedValue()
{
    if (editorKind_ == kEditorText)
        return lblText.Text();
    const bool userProperty = IsUserPropertyType(PropertySet(props_.Get()).GetPropertyType(grid_.GetCurrentName()));
    return ListValueToWrite(lblCombo.Text(), userProperty);
}

void frmPropertiesEx::cmdApply_Click()
{
    if (filling_)
        return;
    rowToReselect_ = static_cast<short>(grid_.GetSelectedRow());
    // While this is set, a rebuild resizes the grid with SetRows_Gently instead of SetRows. Both
    // ways out below clear it again.
    keepPlace_ = true;
    if (props_ && (editorKind_ == kEditorText || editorKind_ == kEditorList)) {
        const std::wstring name = grid_.GetCurrentName();
        const std::wstring value = EditedValue();
        // The name is checked before anything is written. After a refusal the editor stays open
        // with the typed text, ready to be corrected.
        if (name == kNameRow && !IsLegalObjectName(value)) {
            forms::MsgBox(kInvalidNameMessage, forms::vbOKOnly | forms::vbCritical, forms::App().Title);
            keepPlace_ = false;
            return;
        }
        WriteValue(name, value);
    }
    HideEditors();
    FocusBox();
    keepPlace_ = false;
}

// A failed write shows its number; the grid keeps what it showed.
void frmPropertiesEx::WriteValue(const std::wstring& name, const std::wstring& value)
{
    long result = 0;
    // A refused value can show itself as a thrown error or as a negative result. Both end in the
    // same message, and the grid is updated only after a success.
    try {
        result = PropertySet(props_.Get()).SetPropertyValue(name, value, true);
    } catch (const errors::RuntimeError& error) {
        forms::MsgBox(InvalidPropertyValueMessage(error.Number()), forms::vbOKOnly, forms::App().Title);
        return;
    }
    if (result < 0)
        forms::MsgBox(InvalidPropertyValueMessage(result), forms::vbOKOnly, forms::App().Title);
    else
        UpdateValues();
}

void frmPropertiesEx::lblCombo_Click()
{
    if (!filling_)
        cmdApply_Click();
}

void frmPropertiesEx::lblCombo_DblClick()
{
    if (filling_ || !props_)
        return;
    rowToReselect_ = static_cast<short>(grid_.GetSelectedRow());
    keepPlace_ = true;
    const std::wstring name = grid_.GetCurrentName();
    const bool userProperty = IsUserPropertyType(PropertySet(props_.Get()).GetPropertyType(name));
    // A user property gets the toggled form of the shown text; other types go through the same
    // translation as in EditedValue.
    const std::wstring value =
        userProperty ? ToggledUserPropertyValue(lblCombo.Text()) : ListValueToWrite(lblCombo.Text(), false);
    const long result = PropertySet(props_.Get()).SetPropertyValue(name, value, true);
    if (result < 0)
        forms::MsgBox(InvalidPropertyValueMessage(result), forms::vbOKOnly, forms::App().Title);
    else
        UpdateValues();
    HideEditors();
    keepPlace_ = false;
}

// Gives the focus to txtFocus, whose keys go to the same handlers as those of the grid's picture
// box, so the arrows and typing work without an open editor. A failing SetFocus is swallowed,
// because callers use this as a closing step that must not undo their work.
void frmPropertiesEx::FocusBox()
{
    try {
        txtFocus.SetFocus();
    } catch (...) {
    }
}

}

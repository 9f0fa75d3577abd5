/*
 * Edits a command line by option: a category list, a panel with a field for each option of the
 * chosen category, and a box with the complete line. Choosing a category rebuilds the panel from
 * the model's layout, loading the fields as elements of four control arrays. Element 0 of each
 * array is a template that must be loaded first, because the layout measures it. Each field
 * carries its option number in Tag, and its events hand that number and the new value to the
 * model, which holds the options and knows the fields on show.
 */
#include "ctlOptionHelper.h"

#include "Bstr.h"
#include "Form.h"
#include "Screen.h"
#include "ctlOptionHelperFields.h"

namespace cbuilder::controls {

using namespace velkast::forms;
using velkast::com::AnsiFromWide;
using velkast::com::WideFromAnsi;

namespace {

// Entering a text field or the line box selects its text.
constexpr long wholeText = 8192;

// Template heights in twips; a drop-down list is made as high as its list
// when it drops down, and the system gives its closed box its own height.
constexpr double textHeight = 285;
constexpr double checkBoxHeight = 255;
constexpr double comboBoxListHeight = 1800;
constexpr double labelHeight = 195;
constexpr double templateWidth = 1215;

// Element 0 stays, as it is the template that PanelMetrics and the Load functions read.
template <typename T>
void UnloadElements(ControlArray<T>& array)
{
    for (int index : array.Indexes()) {
        if (index > 0)
            array.Unload(index);
    }
}

// In pixels. For a drop-down list this is the height of the closed box, not that of the list.
int WindowHeight(const Control& control)
{
    RECT place{};
    GetWindowRect(control.hWnd(), &place);
    return place.bottom - place.top;
}

}

ctlOptionHelper::ctlOptionHelper()
{
    txtCompleteLine.MultiLine = true;
    txtCompleteLine.Change = [this] { txtCompleteLine_Change(); };
    txtCompleteLine.GotFocus = [this] { txtCompleteLine.SetSelection(0, wholeText); };
    lstCat.Click = [this] { BuildPanel(); };
}

std::vector<ControlLayout> ctlOptionHelper::Parts()
{
    return {
        {&lblCategories, L"lblCategories", L"&Categories", 0, 0, 1695, 240},
        {&lstCat, L"lstCat", nullptr, 0, 240, 1695, 3180},
        {&pctImpl, L"pctImpl", nullptr, 1680, 240, 5595, 3180},
        {&lblCommandLine, L"lblCommandLine", L"Command line options:", 1740, 3240, 5535, 240},
        {&txtCompleteLine, L"txtCompleteLine", L"", 1740, 3480, 5535, 1155},
    };
}

// The templates need the form and the panel window, so they are loaded only after the base class
// has done its part.
void ctlOptionHelper::AfterCreate()
{
    UserControl::AfterCreate();
    LoadTemplates();
}

void ctlOptionHelper::LoadTemplates()
{
    // The heights and the width are in twips; they go through pixels into the form's own scale,
    // which may be a different unit.
    Form& form = *Parent();
    const auto place = [&form](double height) {
        return ElementPlace{0, 0, form.PixelsToScaleX(Screen::PixelsX(templateWidth)),
                            form.PixelsToScaleY(Screen::PixelsY(height))};
    };
    Text.Load(form, 0, place(textHeight), &pctImpl);
    // The type has to be written with its namespace, because in this class the plain name means
    // the control array.
    CheckBox.Load(form, 0, place(checkBoxHeight), &pctImpl, L"",
                  [](velkast::forms::CheckBox& box) { box.Alignment = vbRightJustify; });
    ComboBox.Load(form, 0, place(comboBoxListHeight), &pctImpl, L"",
                  [](velkast::forms::ComboBox& list) { list.Style = vbComboDropdownList; });
    Label.Load(form, 0, place(labelHeight), &pctImpl);
}

void ctlOptionHelper::InitOptionHelper(const std::string& defFile, const std::string& Section,
                                       const std::string& InputString, const std::string& AddInput)
{
    model_.InitOptionHelper(system_, defFile, Section, InputString, AddInput);
}

void ctlOptionHelper::ReleaseAll()
{
    model_.ReleaseAll();
    lstCat.Clear();
}

// The order matters: the model holds plain pointers to the objects in shownFields_, and those
// objects work on the controls. So the model forgets them first, then they are destroyed, and the
// controls go last.
void ctlOptionHelper::UnloadControls()
{
    model_.ForgetControls();
    shownFields_.clear();
    UnloadElements(Text);
    UnloadElements(CheckBox);
    UnloadElements(ComboBox);
    UnloadElements(Label);
}

void ctlOptionHelper::FillCategories()
{
    lstCat.Clear();
    const int count = static_cast<int>(model_.Categories().size());
    for (int category = 1; category <= count; ++category) {
        OptionCategory& listed = *model_.Category(category);
        // The row and the category number are kept apart: the category remembers its row, and the
        // row carries the number as item data. Categories count from 1, so the first one usually
        // has row 0 and number 1.
        listed.row = lstCat.AddItem(WideFromAnsi(listed.name));
        lstCat.SetItemData(listed.row, category);
    }
    if (count > 0)
        lstCat.SetListIndex(0);
}

int ctlOptionHelper::SelectedCategory()
{
    const long row = lstCat.ListIndex();
    // No selected row gives 0, which is no category's number.
    return row < 0 ? 0 : static_cast<int>(lstCat.ItemData(row));
}

void ctlOptionHelper::ShowLine(const std::string& line)
{
    txtCompleteLine.SetText(WideFromAnsi(line));
}

// Collects the sizes the layout needs, in pixels, from the templates as the system really made
// them.
OptionPanelMetrics ctlOptionHelper::PanelMetrics() const
{
    OptionPanelMetrics metrics;
    metrics.panelWidth = pctImpl.InnerWidth();
    metrics.panelHeight = pctImpl.InnerHeight();
    metrics.textHeight = WindowHeight(Text[0]);
    metrics.checkBoxHeight = WindowHeight(CheckBox[0]);
    metrics.comboBoxHeight = WindowHeight(ComboBox[0]);
    const HWND label = Label[0].hWnd();
    // Captures the window handle by value, so the function still works after this method has
    // returned, as long as the label template exists. It measures in the label's own font, as one
    // line.
    metrics.textWidth = [label](const std::string& text) {
        const std::wstring wide = WideFromAnsi(text);
        const HDC dc = GetDC(label);
        const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
        SIZE size{};
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
        SelectObject(dc, previous);
        ReleaseDC(label, dc);
        return static_cast<int>(size.cx);
    };
    return metrics;
}

void ctlOptionHelper::BuildPanel()
{
    // Lives to the end of the method, the early return included, so the model counts as busy from
    // the removal of the old fields to the loading of the last new one.
    OptionHelperModel::BusyScope busy(model_);
    UnloadControls();
    const int category = SelectedCategory();
    const OptionCategory* shown = model_.Category(category);
    // Without a selected category the panel stays empty, as the old fields are already gone.
    if (lstCat.ListIndex() < 0 || shown == nullptr)
        return;
    // Counts each kind of element separately, since each kind has its own array. The numbers must
    // start above 0, where the templates are.
    ElementNumbers numbers;
    for (const OptionPanelElement& element : LayoutOptionPanel(*shown, PanelMetrics()))
        LoadElement(element, category, numbers);
}

// The layout's pixels become the form's scale for position and width; the height is already in
// that scale when the caller passes it.
ElementPlace ctlOptionHelper::PlaceOf(const OptionPanelElement& element, double height) const
{
    const Form& form = *Parent();
    return {form.PixelsToScaleX(element.x), form.PixelsToScaleY(element.y), form.PixelsToScaleX(element.width),
            height};
}

void ctlOptionHelper::ShowInTabOrder(Control& control)
{
    // The Tab key follows the stacking order of the windows, so putting each new one at the bottom
    // makes the order of loading the tab order.
    SetWindowPos(control.hWnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    control.SetVisible(true);
}

void ctlOptionHelper::LoadElement(const OptionPanelElement& element, int category, ElementNumbers& numbers)
{
    // A label belongs to no option of its own, so it gets no Tag, no tool tip and no entry in the
    // model.
    if (element.kind == OptionPanelElement::Kind::Label) {
        ShowInTabOrder(Label.Load(*Parent(), numbers.label++, PlaceOf(element, Label[0].Height()), &pctImpl,
                                  WideFromAnsi(element.caption)));
        return;
    }
    // Only the chosen branch is evaluated, so only the counter of that kind goes up. Each of the
    // three functions also adds its field object to shownFields_, which the lines below reach
    // through back().
    Control& field = element.kind == OptionPanelElement::Kind::CheckBox ? LoadCheckBox(element, numbers.checkBox++)
                     : element.kind == OptionPanelElement::Kind::Text   ? LoadText(element, numbers.text++)
                                                                         : LoadComboBox(element, numbers.comboBox++);
    // Set before ShowValue, so that a change event raised while the value is filled in already
    // finds its option number.
    field.Tag = std::to_wstring(element.optionNumber);
    field.SetToolTipText(WideFromAnsi(element.toolTip));
    // The model gets a plain pointer; shownFields_ keeps the ownership until UnloadControls.
    model_.SetOptionControl(category, element.optionNumber, shownFields_.back().get());
    shownFields_.back()->ShowValue(*model_.Option(category, element.optionNumber));
    ShowInTabOrder(field);
}

Control& ctlOptionHelper::LoadCheckBox(const OptionPanelElement& element, int index)
{
    velkast::forms::CheckBox& box =
        CheckBox.Load(*Parent(), index, PlaceOf(element, CheckBox[0].Height()), &pctImpl,
                      WideFromAnsi(element.caption), [](velkast::forms::CheckBox& made) { made.Alignment = vbRightJustify; });
    box.Click = [this, index] { ChangeOfCheckBox(index); };
    shownFields_.push_back(std::make_unique<CheckBoxField>(box));
    return box;
}

Control& ctlOptionHelper::LoadText(const OptionPanelElement& element, int index)
{
    TextBox& field = Text.Load(*Parent(), index, PlaceOf(element, Text[0].Height()), &pctImpl);
    field.Change = [this, index] { ChangeOfText(index); };
    // The reference stays valid because the handler is held by the very field it refers to.
    field.GotFocus = [&field] { field.SetSelection(0, wholeText); };
    shownFields_.push_back(std::make_unique<TextField>(field));
    return field;
}

Control& ctlOptionHelper::LoadComboBox(const OptionPanelElement& element, int index)
{
    // Unlike the other kinds this does not take the template's height: the height given here is
    // that of the dropped-down list, and the closed box's height would leave no room for its rows.
    velkast::forms::ComboBox& list =
        ComboBox.Load(*Parent(), index, PlaceOf(element, Parent()->PixelsToScaleY(Screen::PixelsY(comboBoxListHeight))),
                      &pctImpl, L"",
                      [](velkast::forms::ComboBox& made) { made.Style = vbComboDropdownList; });
    // ChangeOfComboBox reports the row number, so the rows have to keep the order of the element's
    // items. The Click handler is attached only after they are filled in.
    for (const std::string& item : element.items)
        list.AddItem(WideFromAnsi(item));
    list.Click = [this, index] { ChangeOfComboBox(index); };
    shownFields_.push_back(std::make_unique<ComboBoxField>(list));
    return list;
}

void ctlOptionHelper::ChangeOfText(int index)
{
    model_.Change_TextValue(AnsiFromWide(Text[index].Tag), AnsiFromWide(Text[index].Text()));
}

void ctlOptionHelper::ChangeOfCheckBox(int index)
{
    // Only the checked state counts as on; any other value is passed as false.
    model_.Change_CheckBox(AnsiFromWide(CheckBox[index].Tag), CheckBox[index].Value() == vbChecked);
}

void ctlOptionHelper::ChangeOfComboBox(int index)
{
    // Passes the row counted from 0, not the item's text.
    model_.Change_ComboBox(AnsiFromWide(ComboBox[index].Tag), static_cast<int>(ComboBox[index].ListIndex()));
}

void ctlOptionHelper::txtCompleteLine_Change()
{
    model_.Change_CompleteLine(AnsiFromWide(txtCompleteLine.Text()));
}

}

// The wizard engine's steps: defaults, moving between steps, and building a
// step's rows of inputs from the description.
#include "wzControl.h"

#include "Form.h"
#include "RuntimeError.h"
#include "Screen.h"

#include "WizardLayout.h"
#include "WizardNames.h"
#include "WizardPlaceholders.h"
#include "PlatformNumber.h"

#include <commctrl.h>

#include <cmath>

namespace cbuilder::codegen {

using velkast::codegen::WizardInputKind;
using velkast::codegen::WizardLayout;
using velkast::forms::Control;

namespace {

// Template sizes, in twips.
constexpr double kLabelWidth = 3255, kLabelHeight = 255;
constexpr double kTextWidth = 2715, kTextHeight = 315;
constexpr double kMultiLineWidth = 1935, kMultiLineHeight = 1035;
constexpr double kComboWidth = 2415, kComboHeight = 315;
constexpr double kListWidth = 1455, kListHeight = 990;
constexpr double kCheckWidth = 2475, kCheckHeight = 255;
constexpr double kOptionWidth = 2415, kOptionHeight = 255;
constexpr double kFileWidth = 2415, kFileHeight = 315;
// A text box shows its whole text selected when it gets the focus.
constexpr long kSelectAllLength = 16384;
// These two repeat the values in wzControl.cpp. They must stay equal, or the rows would no longer
// start from the line under the title.
constexpr double kTitleHeight = 375;
constexpr double kBorderBelowTitle = 165;

// These heights must match the template sizes above, since rows are spaced and placed by them. The
// default covers text boxes, combos and file boxes, which are all 315 high.
double ControlHeight(WizardInputKind kind)
{
    switch (kind) {
    case WizardInputKind::MultiLine:
        return kMultiLineHeight;
    case WizardInputKind::ListSel:
        return kListHeight;
    case WizardInputKind::CheckBox:
        return kCheckHeight;
    case WizardInputKind::Radio:
        return kOptionHeight;
    default:
        return kTextHeight;
    }
}

// Element 0 is the template, so a step's elements start at 1. Indexes 0, 1, 2 give 3, and just the
// template, or an empty array, gives 1.
template <typename T>
int NextIndex(const velkast::forms::ControlArray<T>& array)
{
    const std::vector<int> indexes = array.Indexes();
    return indexes.empty() ? 1 : std::max(1, indexes.back() + 1);
}

// A RADIO value read as a flag: "True", "False" and numbers convert; any
// other text, and an empty one, is off.
bool OptionValue(const std::wstring& value)
{
    if (_wcsicmp(value.c_str(), L"True") == 0)
        return true;
    std::optional<double> number = PlatformNumber(value);
    return number && *number != 0;
}

velkast::forms::CheckBoxConstants CheckValue(const std::wstring& value)
{
    std::optional<double> number = PlatformNumber(value);
    if (!number)
        return velkast::forms::vbUnchecked;
    // The number is rounded first, so 1.4 counts as 1 and is checked, while 1.5 becomes 2 and is
    // greyed. Numbers other than 1 and 2 leave the box unchecked.
    long state = std::lround(*number);
    return state == 1 ? velkast::forms::vbChecked
                      : state == 2 ? velkast::forms::vbGrayed : velkast::forms::vbUnchecked;
}

} // namespace

// Sizes come in twips and are turned into pixels and then into the form's own scale units. The
// element is loaded at 0, 0; PlaceStepRows gives a step's controls their real places later.
template <typename T>
T& wzControl::LoadElement(velkast::forms::ControlArray<T>& array, int index, double width, double height,
                          const std::function<void(T&)>& prepare)
{
    velkast::forms::Form& form = *Parent();
    const velkast::forms::ElementPlace place{0, 0, form.PixelsToScaleX(velkast::forms::Screen::PixelsX(width)),
                                             form.PixelsToScaleY(velkast::forms::Screen::PixelsY(height))};
    return array.Load(form, index, place, this, {}, prepare);
}

void wzControl::LoadTemplates()
{
    // Element 0 of every array stays hidden: the model the step's elements
    // are measured by.
    // The label template is placed with the picture band's width.
    LoadElement(lbl, 0, kLabelWidth, kLabelHeight);
    LoadElement(txt, 0, kTextWidth, kTextHeight);
    // The multiline style of an edit window is fixed when the window is created, so these
    // properties go in through prepare and not after loading.
    LoadElement<velkast::forms::TextBox>(tmt, 0, kMultiLineWidth, kMultiLineHeight, [](auto& box) {
        box.MultiLine = true;
        box.HorizontalScrollBar = true;
    });
    LoadElement<velkast::forms::ComboBox>(cmb, 0, kComboWidth, kComboHeight,
                                          [](auto& box) { box.Style = velkast::forms::vbComboDropdownList; });
    LoadElement(lsel, 0, kListWidth, kListHeight);
    LoadElement<velkast::forms::CheckBox>(cb, 0, kCheckWidth, kCheckHeight,
                                          [](auto& box) { box.Alignment = velkast::forms::vbRightJustify; });
    LoadElement<velkast::forms::OptionButton>(rb, 0, kOptionWidth, kOptionHeight,
                                              [](auto& box) { box.Alignment = velkast::forms::vbRightJustify; });
    // The font is set on the text box inside the file box. It is not inherited from this template,
    // so CreateInputControl sets it again on each new element.
    ApplyFont(LoadElement(selFile, 0, kFileWidth, kFileHeight).txt, fileBoxFont_.Get());
}

// Removes the step's controls from all eight arrays and keeps the templates, so the next step's
// indexes begin at 1 again. Whatever the user typed is lost unless VerifyStep has recorded it
// first.
void wzControl::UnloadStepControls()
{
    auto unloadSteps = [](auto& array) {
        for (int index : array.Indexes())
            if (index >= 1)
                array.Unload(index);
    };
    unloadSteps(lbl);
    unloadSteps(txt);
    unloadSteps(tmt);
    unloadSteps(cmb);
    unloadSteps(lsel);
    unloadSteps(cb);
    unloadSteps(rb);
    unloadSteps(selFile);
}

// Needs a loaded description and any variables its defaults refer to, since placeholders are
// expanded from variables_ at this moment. A DEFAULT replaces a VALUE written in the file; inputs
// without one keep theirs. It ends by showing step 1.
void wzControl::InitDefaultValues()
{
    auto lookup = [this](std::wstring_view path) { return VariableText(variables_, path); };
    for (const XmlNode& input : definition_.Select(L"/WIZARD_DATA/USER_INPUT/INPUT")) {
        if (!input.HasChild(L"DEFAULT"))
            continue;
        const std::wstring value = velkast::codegen::ExpandDefaultPlaceholder(input.ChildText(L"DEFAULT"), lookup);
        if (XmlNode first = input.SelectSingle(L"VALUE"))
            first.SetText(value);
    }
    GotoStep(1);
}

// On the last step no STEP record has the next number, so GotoStep returns false and the controls
// stay as they are. The values have been checked and recorded all the same.
bool wzControl::GotoNextStep()
{
    return GotoStep(step_ + 1);
}

// Going back checks the step just as going forward does, so an invalid value must be corrected
// first.
bool wzControl::GotoPrevStep()
{
    return GotoStep(step_ - 1);
}

// The step being left is checked and recorded before its controls are unloaded, as afterwards its
// values could not be read. False means that the check failed or that no such step exists.
bool wzControl::GotoStep(long AbsStepNumber)
{
    // The range test skips the check when no step is on show, such as the first call, when step_
    // is 0.
    if (step_ >= 1 && step_ <= stepCount_ && !VerifyStep())
        return false;
    lblExplanation.SetCaption(L"");
    const XmlNode record =
        definition_.SelectSingle(L"/WIZARD_DATA/USER_INPUT/STEPS/STEP[@ID='" + std::to_wstring(AbsStepNumber) + L"']");
    // The record is looked up before anything is unloaded, so an unknown number leaves the present
    // controls in place.
    if (!record)
        return false;
    lblStepTitle.SetCaption(L"  " + record.ChildText(L"TITLE"));
    ShowPicture(record.ChildText(L"PICTURE"));
    UnloadStepControls();

    const double titleLeft = pictureWidth_ + 60;
    // The layout starts from the line under the title, by default at 360 + 375 + 165 = 900, and
    // takes the control's size as it is now. This is why a resize shows in the rows only at the
    // next step.
    WizardLayout layout(kFileHeight, titleTop_ + kTitleHeight + kBorderBelowTitle, titleLeft, ScaleWidth(),
                        ScaleHeight());
    const std::vector<StepRow> rows = BuildStepRows(AbsStepNumber, layout);
    PlaceStepRows(rows, layout);

    // Set after the rows are built and before the callback, so a host that asks for Step() inside
    // NewStep gets the new number.
    step_ = AbsStepNumber;
    if (NewStep)
        NewStep(AbsStepNumber, stepCount_);
    if (!rows.empty()) {
        Control& first = *rows.front().control;
        first.SetFocus();
        // Input_GotFocus shows the same text, but setting it here does not depend on a focus
        // message arriving.
        lblExplanation.SetCaption(first.ToolTipText());
    }
    return true;
}

// Creates the controls and notes the top of each row, but does not place them. The places depend
// on the widest title, which is known only after the loop.
std::vector<wzControl::StepRow> wzControl::BuildStepRows(long stepNumber, WizardLayout& layout)
{
    std::vector<StepRow> rows;
    const std::vector<XmlNode> inputs =
        definition_.Select(L"/WIZARD_DATA/USER_INPUT/INPUT[STEP='" + std::to_wstring(stepNumber) + L"']");
    // The position counts the inputs within this step, from 0. Inputs of an unknown kind get no
    // row but still count, so they shift the default titles of those after them.
    for (long position = 0; position < static_cast<long>(inputs.size()); ++position) {
        const XmlNode& input = inputs[position];
        const WizardInputKind kind = velkast::codegen::ParseWizardInputKind(input.ChildText(L"TYPE"));
        if (kind == WizardInputKind::Unknown)
            continue;
        const std::wstring title = input.HasChild(L"TITLE") ? input.ChildText(L"TITLE")
                                                            : velkast::codegen::DefaultInputTitle(position);
        StepRow row;
        row.kind = kind;
        row.top = layout.Top();
        // Kinds without a label, such as check boxes and radio buttons, show the title as their
        // own caption.
        if (velkast::codegen::IsLabelledKind(kind)) {
            auto& label = LoadElement(lbl, NextIndex(lbl), kLabelWidth, kLabelHeight);
            label.SetCaption(title);
            row.label = &label;
        }
        layout.Widen(TextWidth(title));
        std::wstring arrayName;
        int index = 0;
        row.control = CreateInputControl(kind, input, title, arrayName, index);
        // InputControl finds the control again through these two elements when the step is
        // checked. They are written without a test because SetXMLDefintion adds them to every
        // input.
        input.SelectSingle(L"CONTROL").SetText(arrayName);
        input.SelectSingle(L"CONTROLINDEX").SetText(std::to_wstring(index));
        const std::wstring explanation = input.ChildText(L"EXPLANATION");
        // The explanation is carried as the tool tip text, which is where Input_GotFocus reads it
        // from.
        row.control->SetToolTipText(explanation);
        if (kind == WizardInputKind::File)
            selFile[index].SetToolTipText(explanation);
        // For these two kinds Tag already holds what FillListItems stored there. Overwriting it
        // would break cmb_Click and RecordListSelection.
        if (kind != WizardInputKind::ComboStrict && kind != WizardInputKind::ListSel)
            row.control->Tag = std::to_wstring(position);
        layout.Advance(kind, ControlHeight(kind));
        rows.push_back(row);
    }
    return rows;
}

// Makes the control for an input and shows its recorded VALUE, so a step visited again shows what
// was entered before. The array name and index go back to the caller, which stores them in the
// input.
Control* wzControl::CreateInputControl(WizardInputKind kind, const XmlNode& input, const std::wstring& title,
                                       std::wstring& arrayName, int& index)
{
    const std::wstring value = input.SelectSingle(L"VALUE").Text();
    switch (kind) {
    case WizardInputKind::Name:
    case WizardInputKind::Integer:
    case WizardInputKind::Text: {
        index = NextIndex(txt);
        arrayName = L"txt";
        auto& box = LoadElement(txt, index, kTextWidth, kTextHeight);
        box.SetText(value);
        WatchFocus(box, box.hWnd());
        return &box;
    }
    case WizardInputKind::MultiLine: {
        index = NextIndex(tmt);
        arrayName = L"tmt";
        auto& box = LoadElement<velkast::forms::TextBox>(tmt, index, kMultiLineWidth, kMultiLineHeight, [](auto& b) {
            b.MultiLine = true;
            b.HorizontalScrollBar = true;
        });
        box.SetText(velkast::codegen::MultilineInitialText(value));
        WatchFocus(box, box.hWnd());
        return &box;
    }
    case WizardInputKind::ComboStrict: {
        index = NextIndex(cmb);
        arrayName = L"cmb";
        auto& combo = LoadElement<velkast::forms::ComboBox>(
            cmb, index, kComboWidth, kComboHeight, [](auto& b) { b.Style = velkast::forms::vbComboDropdownList; });
        // The items must be in the combo before the stored value can be looked for among them.
        FillListItems(input, &combo, nullptr);
        // The handler is set before the stored value is selected below, so a click raised by that
        // selection reaches it.
        combo.Click = [this, &combo] { cmb_Click(combo); };
        for (long item = 0; item < combo.ListCount(); ++item)
            if (combo.List(item) == value) {
                // The first item with exactly this text is chosen. Without a match nothing is
                // selected here.
                combo.SetListIndex(item);
                break;
            }
        WatchFocus(combo, combo.hWnd());
        return &combo;
    }
    case WizardInputKind::ListSel: {
        index = NextIndex(lsel);
        arrayName = L"lsel";
        auto& list = LoadElement(lsel, index, kListWidth, kListHeight);
        FillListItems(input, nullptr, &list);
        for (long item = 0; item < list.ListCount(); ++item)
            if (list.List(item) == value) {
                // This moves the list's current item, while RecordListSelection goes by which
                // items are checked.
                list.SetListIndex(item);
                break;
            }
        WatchFocus(list, list.hWnd());
        return &list;
    }
    case WizardInputKind::CheckBox: {
        index = NextIndex(cb);
        arrayName = L"cb";
        auto& box = LoadElement<velkast::forms::CheckBox>(
            cb, index, kCheckWidth, kCheckHeight, [](auto& b) { b.Alignment = velkast::forms::vbRightJustify; });
        box.SetCaption(title);
        box.SetValue(CheckValue(value));
        WatchFocus(box, box.hWnd());
        return &box;
    }
    case WizardInputKind::Radio: {
        index = NextIndex(rb);
        arrayName = L"rb";
        auto& button = LoadElement<velkast::forms::OptionButton>(
            rb, index, kOptionWidth, kOptionHeight, [](auto& b) { b.Alignment = velkast::forms::vbRightJustify; });
        button.SetCaption(title);
        button.SetValue(OptionValue(value));
        WatchFocus(button, button.hWnd());
        return &button;
    }
    case WizardInputKind::File: {
        index = NextIndex(selFile);
        arrayName = L"selFile";
        auto& box = LoadElement(selFile, index, kFileWidth, kFileHeight);
        ApplyFont(box.txt, fileBoxFont_.Get());
        box.SetSelectFile(true);
        box.SetFilter(input.HasChild(L"EXTENSION") ? input.ChildText(L"EXTENSION") : L"All files (*.*)|*.*");
        box.SetText(value);
        // The keyboard focus goes to the inner text box, so that window is watched, but the file
        // box is passed as the control because it carries the explanation.
        WatchFocus(box, box.txt.hWnd());
        return &box;
    }
    default:
        return nullptr;
    }
}

// Exactly one of combo and list is given, and items go to that one. The item text is the VALUE
// child of each variable found.
void wzControl::FillListItems(const XmlNode& input, velkast::forms::ComboBox* combo, velkast::forms::CheckListBox* list)
{
    const XmlNode listName = input.SelectSingle(L"LIST");
    if (!listName)
        return;
    const std::wstring path = listName.Text();
    const std::wstring query = L"/VARIABLES/" + path + L"/*" + input.ChildText(L"LIST_FILTER");
    // The combo keeps only the path, since cmb_Click adds an item's name to it. The list keeps the
    // whole query, which RecordListSelection runs again.
    if (combo)
        combo->Tag = path;
    else
        list->Tag = query;
    const std::vector<XmlNode> children = listName.ChildNodes();
    // LIST must hold plain text and nothing else. An empty one or one with elements inside leaves
    // the control without items.
    if (children.size() != 1 || children.front().IsElement())
        return;
    // A list the description names wrongly stays empty, as an unknown
    // variable would leave it.
    std::vector<XmlNode> items;
    try {
        items = variables_.Select(query);
    } catch (const velkast::errors::RuntimeError&) {
        return;
    }
    for (const XmlNode& item : items) {
        const std::wstring text = item.ChildText(L"VALUE");
        if (combo)
            combo->AddItem(text);
        else
            list->AddItem(text);
    }
}

// Runs after all rows are built, when the layout has been given every title's width. Each control
// is made visible only once it is in place, so it does not flash up at the corner where it was
// loaded.
void wzControl::PlaceStepRows(const std::vector<StepRow>& rows, const WizardLayout& layout)
{
    // The label template stands at the title's left.
    const double labelTemplateLeft = pictureWidth_ + 60;
    for (const StepRow& row : rows) {
        const double height = ControlHeight(row.kind);
        velkast::codegen::TwipsRect place;
        if (row.label) {
            const velkast::codegen::TwipsRect labelPlace = layout.LabelPlace(row.top, kLabelHeight);
            PlacePart(*row.label, labelPlace.left, labelPlace.top, labelPlace.width, labelPlace.height);
            row.label->SetVisible(true);
            place = layout.ControlPlace(row.top, height, labelTemplateLeft);
        } else {
            // A row without a label takes its place from BoxPlace instead of the column beside the
            // labels.
            place = layout.BoxPlace(row.top, height);
        }
        PlacePart(*row.control, place.left, place.top, place.width, place.height);
        row.control->SetVisible(true);
    }
    const velkast::codegen::TwipsRect explanation = layout.ExplanationPlace();
    PlacePart(lblExplanation, explanation.left, explanation.top, explanation.width, explanation.height);
}

// The text is measured in pixels and returned in twips, the unit the layout works in. At 96 dots
// per inch a pixel is 15 twips, so 100 pixels give 1500.
double wzControl::TextWidth(const std::wstring& text) const
{
    const HDC dc = GetDC(hWnd());
    velkast::win32::SelectedObject font(dc, GetStockObject(DEFAULT_GUI_FONT));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ReleaseDC(hWnd(), dc);
    return velkast::forms::Screen::TwipsX(size.cx);
}

// The engine's address serves as the subclass id and the control's as its data. Both are used as
// raw pointers on each focus message, so engine and control must live as long as the window.
void wzControl::WatchFocus(Control& control, HWND window)
{
    SetWindowSubclass(window, InputFocusProcedure, reinterpret_cast<UINT_PTR>(this),
                      reinterpret_cast<DWORD_PTR>(&control));
}

LRESULT CALLBACK wzControl::InputFocusProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                                DWORD_PTR control)
{
    // A subclass has to be removed before its window is gone, and this is the last message the
    // window gets.
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(hwnd, InputFocusProcedure, id);
    // The control handles the message first, so the selection made by Input_GotFocus comes after
    // its own focus work and is not undone by it.
    const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
    if (message == WM_SETFOCUS)
        reinterpret_cast<wzControl*>(id)->Input_GotFocus(*reinterpret_cast<Control*>(control));
    return result;
}

void wzControl::Input_GotFocus(Control& control)
{
    lblExplanation.SetCaption(control.ToolTipText());
    // Single-line and multiline inputs are both TextBox and get their text selected; other
    // controls just show their explanation.
    if (auto* box = dynamic_cast<velkast::forms::TextBox*>(&control))
        box->SetSelection(0, kSelectAllLength);
}

void wzControl::cmb_Click(velkast::forms::ComboBox& combo)
{
    const long chosen = combo.ListIndex();
    // Tag is empty when the input names no list, and the index is negative when nothing is chosen.
    if (combo.Tag.empty() || chosen < 0)
        return;
    // The item is found by its place and compared by its text here, so a
    // text holding quotes finds it as well as any other.
    XmlNode item;
    try {
        // Items are expected to be named LIST1, LIST2 and so on, so index 2 looks for LIST3. Its
        // VALUE must also equal the text shown, otherwise nothing changes.
        item = FirstWithChildText(variables_.Select(L"/VARIABLES/" + combo.Tag + L"/LIST" + std::to_wstring(chosen + 1)),
                                  L"VALUE", combo.List(chosen));
    } catch (const velkast::errors::RuntimeError&) {
        return;
    }
    if (!item)
        return;
    const std::wstring picture = item.ChildText(L"PICTURE");
    // An item without a picture leaves the present one on show, whereas the explanation below is
    // replaced even by an empty text.
    if (!picture.empty())
        ShowPicture(picture);
    lblExplanation.SetCaption(item.ChildText(L"EXPLANATION"));
}

} // namespace cbuilder::codegen

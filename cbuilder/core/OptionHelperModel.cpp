/*
 * Keeps the command line and the option values in step in both directions. A panel handler goes
 * through RunPanelChange, which finds the option by its tag and runs one of the Write methods;
 * these cut the old switches out with AnalyseOneOption and then put the new ones into
 * ResultString. A change of the line itself goes through ParseInputString, which re-reads every
 * option. The busy flag is held during all of this, and a handler called meanwhile returns at
 * once.
 */
#include "OptionHelperModel.h"

#include "AnsiText.h"
#include "NumericText.h"
#include "OptionDefinitionFile.h"
#include "OptionLineReader.h"
#include "UtilsText.h"

namespace cbuilder {
namespace {

// The pieces of a field's text between commas, trimmed. Empty pieces are
// left out: written, they would put a switch without a value into the line.
std::vector<std::string> ValuePieces(std::string_view text)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // The test includes the end of the text, where substr is still valid and gives an empty piece
    // that is dropped. "a, ,b," gives "a" and "b".
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos)
            comma = text.size();
        std::string piece = TrimBlanks(text.substr(start, comma - start));
        if (!piece.empty())
            pieces.push_back(std::move(piece));
        start = comma + 1;
    }
    return pieces;
}

} // namespace

void OptionHelperModel::InitOptionHelper(OperatingSystem& os, const std::string& defFile, const std::string& Section,
                                         const std::string& InputString, const std::string& AddInput)
{
    // FillCategories selects a row and so builds controls. The flag keeps the values they show
    // from coming back as changes and setting Dirty.
    BusyScope busy(*this);
    Dirty = false;
    ResultString = InputString;
    defFile_ = defFile;
    section_ = Section;
    // The section "Compiler" gives the prefix "C", so its options are read from "C1", "C2" and so
    // on.
    prefix_ = Section.empty() ? std::string() : std::string(1, UpperAnsi(Section.front()));
    AdditionalInput = AddInput;
    view_.UnloadControls();
    ForgetControls();
    categories_.clear();
    categories_ = PrepareStructures(os, defFile_, section_, prefix_);
    // The values are read before the view builds its panel, so that the controls find them ready.
    // The new options have no control yet, so nothing is shown by this pass.
    ParseInputString();
    view_.FillCategories();
    view_.ShowLine(ResultString);
}

void OptionHelperModel::ReleaseAll()
{
    view_.UnloadControls();
    ForgetControls();
    categories_.clear();
}

OptionCategory* OptionHelperModel::Category(int category)
{
    if (category < 1 || category > static_cast<int>(categories_.size()))
        return nullptr;
    // The pointer leads into the vector and is valid only until the categories are loaded again or
    // released.
    return &categories_[category - 1];
}

OptionEntry* OptionHelperModel::Option(int category, int option)
{
    OptionCategory* found = Category(category);
    if (found == nullptr || option < 1 || option > static_cast<int>(found->options.size()))
        return nullptr;
    return &found->options[option - 1];
}

void OptionHelperModel::SetOptionControl(int category, int option, OptionControl* control)
{
    if (OptionEntry* entry = Option(category, option))
        entry->control = control;
}

void OptionHelperModel::ForgetControls()
{
    for (OptionCategory& category : categories_) {
        for (OptionEntry& option : category.options)
            option.control = nullptr;
    }
}

void OptionHelperModel::AnalyseOneOption(int category, int option, bool Remove, bool SetControl)
{
    OptionEntry* entry = Option(category, option);
    if (entry == nullptr)
        return;
    // The added blank lets a switch at the very end of the line be recognised, since the readers
    // look for a blank behind it. They cut from this copy, so ResultString changes only when
    // Remove is set.
    std::string line = ResultString + " ";
    ReadOptionFromLine(*entry, line, AdditionalInput);
    if (SetControl && entry->control != nullptr)
        entry->control->ShowValue(*entry);
    if (Remove)
        ResultString = TrimBlanks(line);
}

void OptionHelperModel::ParseInputString()
{
    Replace(ResultString, "\r\n", " ");
    // Only the options of the selected category can have their control updated; with 0, none
    // selected, just the values are read.
    const int shown = view_.SelectedCategory();
    for (int category = 1; category <= static_cast<int>(categories_.size()); ++category) {
        const int optionCount = static_cast<int>(categories_[category - 1].options.size());
        // Nothing is removed, so every option is read from the full line and the order of the
        // options does not matter.
        for (int option = 1; option <= optionCount; ++option)
            AnalyseOneOption(category, option, false, category == shown);
    }
}

// The frame shared by the panel handlers. A tag that is no 16-bit number, or names no option of
// the selected category, leaves the line as it is. Dirty is set when the line differs afterwards,
// and it is not cleared when it does not.
template <typename Change>
void OptionHelperModel::RunPanelChange(std::string_view tag, Change change)
{
    if (busy_)
        return;
    BusyScope busy(*this);
    const std::string before = ResultString;
    const int category = view_.SelectedCategory();
    const std::optional<std::int16_t> number = NumericTextToInt16(tag);
    if (!number)
        return;
    OptionEntry* option = Option(category, *number);
    if (option == nullptr)
        return;
    change(*option, category, *number);
    view_.ShowLine(ResultString);
    if (ResultString != before)
        Dirty = true;
}

void OptionHelperModel::Change_CheckBox(std::string_view tag, bool checked)
{
    RunPanelChange(tag, [&](OptionEntry& option, int category, int number) {
        WriteCheckBox(option, category, number, checked);
    });
}

void OptionHelperModel::Change_ComboBox(std::string_view tag, int selectedRow)
{
    RunPanelChange(tag, [&](OptionEntry& option, int category, int number) {
        WriteComboBox(option, category, number, selectedRow);
    });
}

void OptionHelperModel::Change_TextValue(std::string_view tag, const std::string& newText)
{
    RunPanelChange(tag, [&](OptionEntry& option, int category, int number) {
        WriteTextValue(option, category, number, newText);
    });
}

void OptionHelperModel::Change_CompleteLine(const std::string& text)
{
    if (busy_)
        return;
    BusyScope busy(*this);
    ResultString = text;
    ParseInputString();
    // Set without comparing, even when the new text equals the old line.
    Dirty = true;
}

void OptionHelperModel::AppendToLine(const std::string& text)
{
    ResultString = TrimBlanks(ResultString) + " " + text;
}

std::string OptionHelperModel::QuotedIfNeeded(const OptionEntry& option, const std::string& text) const
{
    return option.hasQuotes ? "\"" + text + "\"" : text;
}

void OptionHelperModel::WriteCheckBox(OptionEntry& option, int category, int number, bool checked)
{
    // Cutting first keeps a second tick from adding the switch twice. It also overwrites the
    // option's value with what the line said, so the new value must be set after it.
    AnalyseOneOption(category, number, true, false);
    if (checked) {
        // Without a switch nothing can stand for the tick in the line, and the value stays 0 as
        // the cut left it.
        if (!option.switches.empty()) {
            option.valueNumber = 1;
            AppendToLine(option.switches.front());
        }
        return;
    }
    option.valueNumber = 0;
    // Some options are switched off by a switch of their own; for the others the absence of the
    // switch is enough.
    if (!option.antiSwitch.empty())
        AppendToLine(option.antiSwitch);
}

void OptionHelperModel::WriteComboBox(OptionEntry& option, int category, int number, int selectedRow)
{
    // A negative row means no selection and returns before the cut, so the line keeps its switch.
    if (selectedRow < 0 || option.type != OptionTypeOptionList)
        return;
    AnalyseOneOption(category, number, true, false);
    option.valueNumber = selectedRow;
    if (selectedRow < static_cast<int>(option.choices.size())) {
        const OptionChoice& choice = option.choices[selectedRow];
        // A choice without switches is expressed by the old choice's switch being gone.
        if (!choice.switches.empty())
            AppendToLine(choice.switches.front());
    }
}

void OptionHelperModel::WriteTextValue(OptionEntry& option, int category, int number, const std::string& newText)
{
    AnalyseOneOption(category, number, true, false);
    option.valueText = newText;
    if (option.switches.empty() || newText.empty())
        return;
    const std::string& firstSwitch = option.switches.front();
    switch (option.type) {
    case OptionTypeWordsUntilSwitch: {
        std::string words;
        for (const std::string& piece : ValuePieces(newText))
            words += QuotedIfNeeded(option, piece) + " ";
        // The words go in front of the line, since ReadWordsUntilSwitch takes them from its start.
        // "a.obj,b.obj" puts "a.obj b.obj " before the rest.
        ResultString = TrimBlanks(words) + " " + ResultString;
        break;
    }
    case OptionTypeAdditionalInput:
        AdditionalInput = newText;
        // The additional input is kept outside the line, so the comparison in RunPanelChange
        // cannot be relied on to notice this change.
        Dirty = true;
        break;
    case OptionTypeListOfSymbols:
    case OptionTypeListOfPaths:
        // Each piece gets the switch again: with the switch /I and quotes, "a,b" appends /I"a"
        // /I"b".
        for (const std::string& piece : ValuePieces(newText))
            AppendToLine(firstSwitch + QuotedIfNeeded(option, piece));
        break;
    case OptionTypeStringSymbol:
        // The text is written as one value, so commas in it are kept.
        AppendToLine(firstSwitch + QuotedIfNeeded(option, newText));
        break;
    default:
        break;
    }
}

} // namespace cbuilder

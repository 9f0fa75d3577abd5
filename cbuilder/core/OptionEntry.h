// One option of an option-definition file: how its switches are found in a
// tool's command line and what value the option holds now. The command line
// is the only store of the values; the value here is what the line said
// when it was last read.
#pragma once

#include <string>
#include <vector>

namespace cbuilder {

// The seven option types; the number is what "Type" text maps to, 0 for a
// text that names none of them.
enum OptionType : int {
    OptionTypeUnknown = 0,
    OptionTypeCheckbox = 1,
    OptionTypeOptionList = 2,
    OptionTypeListOfSymbols = 3,
    OptionTypeStringSymbol = 4,
    OptionTypeListOfPaths = 5,
    OptionTypeAdditionalInput = 6,
    OptionTypeWordsUntilSwitch = 7,
};

// The type number of a "Type" text, compared exactly.
OptionType OptionTypeOfText(const std::string& typeText);

// One row of a drop-down option.
struct OptionChoice {
    std::string display;
    std::vector<std::string> switches;   // the first is written, any is recognised
    bool isDefault = false;
    // Read from the file for completeness; matching uses the option's own flag.
    bool caseSensitive = false;
};

class OptionEntry;

// The panel control that shows an option while its category is shown.
class OptionControl {
public:
    virtual ~OptionControl() = default;
    virtual void ShowValue(const OptionEntry& option) = 0;
};

class OptionEntry {
public:
    int type = OptionTypeUnknown;
    std::string display;
    std::vector<std::string> switches;
    std::string antiSwitch;
    bool caseSensitive = true;
    bool hasQuotes = false;
    std::vector<OptionChoice> choices;
    OptionControl* control = nullptr;

    // The value: 0 or 1 for a check box, the zero-based choice of a
    // drop-down; text for the other types.
    int valueNumber = 0;
    std::string valueText;
};

} // namespace cbuilder

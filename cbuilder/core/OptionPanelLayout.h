// Where the option panel puts the controls of one category: each option
// gets a check box, or a label with a text field or a drop-down list, one
// below the other in pixels; a column that runs past the panel's foot is
// continued in a further column to the right. The tab order follows the
// order in which the controls are made.
#pragma once

#include "OptionCategory.h"

#include <functional>
#include <string>
#include <vector>

namespace cbuilder {

struct OptionPanelElement {
    enum class Kind { CheckBox, Label, Text, ComboBox };
    Kind kind = Kind::Label;
    int optionNumber = 0;   // the option within the category, from 1; the field's tag
    int x = 0;
    int y = 0;
    int width = 0;
    int tabIndex = 0;
    std::string caption;    // check box and label
    std::string toolTip;    // check box, text field and drop-down list
    std::vector<std::string> items;   // drop-down list
};

struct OptionPanelMetrics {
    int panelWidth = 0;
    int panelHeight = 0;
    int firstTabIndex = 0;   // the panel's own tab index + 1
    int checkBoxHeight = 0;
    int textHeight = 0;
    int comboBoxHeight = 0;
    // The width of a text in the panel's font.
    std::function<int(const std::string&)> textWidth;
};

// The elements of the category's panel in the order they are made.
std::vector<OptionPanelElement> LayoutOptionPanel(const OptionCategory& category, const OptionPanelMetrics& metrics);

} // namespace cbuilder

/*
 * Turns one category of options into positioned panel elements in two passes. LayoutOptionPanel
 * first measures the widest caption, because boxes, labels, fields and column steps are all sized
 * from it, then feeds the options in order to a PanelBuilder. The builder carries a cursor (x_,
 * y_) and a running tab index from one option to the next: Add places an option's elements at the
 * cursor, moves it down and, near the panel's foot, on to a new column.
 */
#include "OptionPanelLayout.h"

#include "UtilsText.h"

#include <algorithm>

namespace cbuilder {
namespace {

constexpr int leftMargin = 8;
constexpr int topMargin = 6;

std::string SwitchToolTip(const OptionEntry& option)
{
    return option.switches.empty() ? std::string() : "Option " + option.switches.front();
}

std::string ChoicesToolTip(const OptionEntry& option)
{
    std::string tip = "Options ";
    for (const OptionChoice& choice : option.choices) {
        if (!choice.switches.empty())
            tip += choice.switches.front() + " ";
    }
    return TrimBlanks(tip);
}

class PanelBuilder {
public:
    PanelBuilder(const OptionPanelMetrics& metrics, int widestDisplay)
        : metrics_(metrics), widest_(widestDisplay), tabIndex_(metrics.firstTabIndex)
    {
    }

    void Add(const OptionEntry& option, int number)
    {
        switch (option.type) {
        case OptionTypeUnknown:
            // Makes no element and leaves the cursor alone, but the option still uses up its
            // number, so later tags keep matching positions in the category.
            break;
        case OptionTypeCheckbox:
            AddCheckBox(option, number);
            break;
        case OptionTypeOptionList:
            AddLabel(option, number, y_);
            AddComboBox(option, number);
            break;
        default:
            AddLabel(option, number, y_ + 2);
            AddText(option, number);
            break;
        }
        // Tested after placing, so the option that crosses the limit stays in its column and the
        // next one opens the new column. With a panelHeight of 200, y_ at 191 breaks and 190 does
        // not.
        if (y_ > metrics_.panelHeight - 10) {
            y_ = topMargin;
            x_ += widest_ + 24;
        }
    }

    std::vector<OptionPanelElement> elements;

private:
    // The returned reference points into elements and holds only until the next call, which may
    // reallocate the vector. Labels use up a tab index too.
    OptionPanelElement& Next(OptionPanelElement::Kind kind, int number, int x, int y, int width)
    {
        OptionPanelElement& element = elements.emplace_back();
        element.kind = kind;
        element.optionNumber = number;
        element.x = x;
        element.y = y;
        element.width = width;
        element.tabIndex = tabIndex_++;
        return element;
    }
    // With a panelWidth of 300 and widest_ of 80 this gives 194: in the first column the field
    // starts at 8 + 80 + 8 = 96 and ends at 290. x_ takes no part, so further columns use the same
    // width.
    int FieldWidth() const { return metrics_.panelWidth - (widest_ + 4) - 22; }

    void AddCheckBox(const OptionEntry& option, int number)
    {
        OptionPanelElement& box = Next(OptionPanelElement::Kind::CheckBox, number, x_, y_, widest_ + 20);
        box.caption = option.display;
        box.toolTip = SwitchToolTip(option);
        y_ += metrics_.checkBoxHeight + 1;
    }
    void AddLabel(const OptionEntry& option, int number, int y)
    {
        Next(OptionPanelElement::Kind::Label, number, x_ + 2, y, widest_ + 4).caption = option.display;
    }
    void AddText(const OptionEntry& option, int number)
    {
        Next(OptionPanelElement::Kind::Text, number, x_ + widest_ + 8, y_, FieldWidth()).toolTip =
            SwitchToolTip(option);
        y_ += metrics_.textHeight + 1;
    }
    void AddComboBox(const OptionEntry& option, int number)
    {
        OptionPanelElement& list = Next(OptionPanelElement::Kind::ComboBox, number, x_ + widest_ + 8, y_, FieldWidth());
        for (const OptionChoice& choice : option.choices)
            list.items.push_back(choice.display);
        list.toolTip = ChoicesToolTip(option);
        y_ += metrics_.comboBoxHeight + 1;
    }

    const OptionPanelMetrics& metrics_;
    int widest_;
    int tabIndex_;
    int x_ = leftMargin;
    int y_ = topMargin;
};

} // namespace

std::vector<OptionPanelElement> LayoutOptionPanel(const OptionCategory& category, const OptionPanelMetrics& metrics)
{
    int widest = 0;
    for (const OptionEntry& option : category.options)
        widest = std::max(widest, metrics.textWidth(option.display));
    PanelBuilder builder(metrics, widest);
    for (std::size_t index = 0; index < category.options.size(); ++index)
        builder.Add(category.options[index], static_cast<int>(index) + 1);
    // A member of a local object is not moved implicitly on return; without std::move the vector
    // would be copied.
    return std::move(builder.elements);
}

} // namespace cbuilder

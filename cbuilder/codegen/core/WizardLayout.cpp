/*
 * Computes a wizard step's geometry in two phases. While rows are gathered, the caller reads the
 * top, widens the label column and advances; the final places are then computed from the widest
 * label. Asking for places before the last Widen gives columns that don't line up.
 */
#include "WizardLayout.h"

#include <algorithm>

namespace velkast::codegen {
namespace {

// Gaps between a row's parts, in twips.
constexpr double kRowGap = 60;
constexpr double kFirstRowBelowBorder = 180;
constexpr double kControlGap = 120;
// An option or check box is wider than its text by its box.
constexpr double kBoxWidth = 330;

} // namespace

WizardLayout::WizardLayout(double fileBoxHeight, double borderY, double titleLeft, double controlWidth,
                           double controlHeight)
    : rowHeight_(fileBoxHeight + kRowGap), top_(borderY + kFirstRowBelowBorder), titleLeft_(titleLeft),
      controlWidth_(controlWidth), controlHeight_(controlHeight)
{
}

void WizardLayout::Widen(double textWidth)
{
    widest_ = std::max(widest_, textWidth);
}

void WizardLayout::Advance(WizardInputKind kind, double controlHeight)
{
    top_ += AdvancesByOwnHeight(kind) ? controlHeight + kRowGap : rowHeight_;
}

TwipsRect WizardLayout::LabelPlace(double rowTop, double labelHeight) const
{
    return {titleLeft_, rowTop, widest_, labelHeight};
}

TwipsRect WizardLayout::ControlPlace(double rowTop, double controlHeight, double labelTemplateLeft) const
{
    // With a template left of 100, a widest label of 800 and an engine width of 5000, left is 1020
    // and width 3860, which keeps a 120 gap on the right. The clamp prevents a negative width in a
    // narrow control.
    double left = labelTemplateLeft + widest_ + kControlGap;
    return {left, rowTop, std::max(0.0, controlWidth_ - left - kControlGap), controlHeight};
}

TwipsRect WizardLayout::BoxPlace(double rowTop, double boxHeight) const
{
    return {titleLeft_, rowTop, widest_ + kBoxWidth, boxHeight};
}

TwipsRect WizardLayout::ExplanationPlace() const
{
    // Starts half a row below the last row and ends half a row above the bottom, hence a whole row
    // height is subtracted.
    return {titleLeft_, top_ + rowHeight_ / 2, std::max(0.0, controlWidth_ - titleLeft_),
            std::max(0.0, controlHeight_ - top_ - rowHeight_)};
}

} // namespace velkast::codegen

// The arithmetic of a wizard step's rows, in twips: where each row starts,
// where labels and controls go once the widest label is known, and the
// explanation area below the last row.
#pragma once

#include "WizardInputKind.h"

#include <vector>

namespace velkast::codegen {

struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
};

class WizardLayout {
public:
    // fileBoxHeight: the path box template's height; borderY: the line under
    // the title; titleLeft: the title's left; controlWidth/Height: the
    // engine control's inner size.
    WizardLayout(double fileBoxHeight, double borderY, double titleLeft, double controlWidth, double controlHeight);

    double RowHeight() const { return rowHeight_; }
    // Top of the next row.
    double Top() const { return top_; }
    // The label text's width widens every label of the step.
    void Widen(double textWidth);
    double Widest() const { return widest_; }
    // Moves below a row of this kind whose control is controlHeight high.
    void Advance(WizardInputKind kind, double controlHeight);

    // Final places once every row is known.
    TwipsRect LabelPlace(double rowTop, double labelHeight) const;
    TwipsRect ControlPlace(double rowTop, double controlHeight, double labelTemplateLeft) const;
    TwipsRect BoxPlace(double rowTop, double boxHeight) const; // option and check boxes
    TwipsRect ExplanationPlace() const;

private:
    double rowHeight_;
    double top_;
    double titleLeft_;
    double controlWidth_;
    double controlHeight_;
    double widest_ = 0;
};

} // namespace velkast::codegen

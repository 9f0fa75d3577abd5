// The arithmetic of the form designer's commands: aligning and sizing the
// selected controls alike, the zoom steps, the form sized to or centred on
// the screen, and a control's help text split into file and topic.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velkast::documents {

// A selected control's place in form units, as its property set gives it.
struct ControlBounds {
    long long left = 0;
    long long top = 0;
    long long width = 0;
    long long height = 0;
};

// One value to write to a control's property set.
struct BoundsWrite {
    size_t control;    // index into the selection
    const char* name;  // "(Left)", "(Top)", "(Width)" or "(Height)"
    long long value;
};

// AlignControls' side and SizeControls' size, as the menu commands pass them.
enum AlignSide { kAlignTop = 1, kAlignBottom = 2, kAlignLeft = 3, kAlignRight = 4 };
enum SizeRule { kSizeShortest = 1, kSizeTallest = 2, kSizeNarrowest = 3, kSizeWidest = 4 };

// Left and top sides take the smallest edge of the selection, right and
// bottom the largest; right and bottom keep each control's size.
std::vector<BoundsWrite> AlignWrites(const std::vector<ControlBounds>& selection, int side);
// Every control takes the smallest or largest width or height.
std::vector<BoundsWrite> SizeWrites(const std::vector<ControlBounds>& selection, int rule);

// The zoom factor a step in or out moves to; nothing at the limits (in
// above 3, out at 1 and below). Out halves and rounds halves to even.
std::optional<long> ZoomInFactor(long zoom);
std::optional<long> ZoomOutFactor(long zoom);
// The steps (+1 in, -1 out) that the x 1, x 2 and x 4 commands take from a
// zoom factor, each step's result taken as the next factor.
std::vector<int> ZoomMenuSteps(long target, long zoom);

// The form's place centred on the screen (pixels): each half difference
// rounded to even.
struct FormOrigin {
    long left = 0;
    long top = 0;
};
FormOrigin CentredOrigin(long screenWidth, long screenHeight, long formWidth, long formHeight);

// A help text "file..topic": the file before the first "..", the number
// after it rounded to a whole one. Nothing for a text without "..".
struct HelpTopic {
    std::string file;
    long topic = 0;
};
std::optional<HelpTopic> SplitHelpText(const std::string& text);

}

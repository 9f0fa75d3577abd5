// The designer commands' arithmetic.
#include "DesignerCommands.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace velkast::documents {

namespace {

// Computes the results of the designer's align, size, zoom, centre and help commands without
// touching a window. Align and size take the bounds of the selected controls and return property
// writes, each with the index of its control, for the caller to apply. Zoom commands become a list
// of single steps, found by following the same factors that the step functions give.
constexpr long long kSmallestStart = 2147483647LL;
// The two starts are the opposite ends of the 32-bit range, so the first control measured replaces
// them.
constexpr long long kLargestStart = -2147483648LL;

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
long RoundHalfEven(double value)
{
    return static_cast<long>(std::nearbyint(value));
}

// The number a text begins with, as the language's Val reads it: blanks
// skipped, a sign, digits with one decimal point; 0 when there is none.
double LeadingValue(const std::string& text)
{
    size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos)
        return 0;
    size_t end = at;
    if (end < text.size() && (text[end] == '+' || text[end] == '-'))
        ++end;
    bool point = false;
    // A second decimal point ends the number, so "12.5.3" reads as 12.5.
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || (!point && text[end] == '.'))) {
        point = point || text[end] == '.';
        ++end;
    }
    const std::string number = text.substr(at, end - at);
    // A lone sign or point holds no digits, and strtod gives 0 for it.
    return std::strtod(number.c_str(), nullptr);
}

}

// The first pass finds the common edge, the second writes each control's position. Right and
// bottom edges are turned back into a left or top: controls at left 10, width 20 and left 50,
// width 30 share the edge 80 and get lefts 60 and 50. An empty selection or unknown side gives no
// writes.
std::vector<BoundsWrite> AlignWrites(const std::vector<ControlBounds>& selection, int side)
{
    long long smallest = kSmallestStart;
    long long largest = kLargestStart;
    for (const ControlBounds& c : selection) {
        switch (side) {
        case kAlignLeft: smallest = std::min(smallest, c.left); break;
        case kAlignTop: smallest = std::min(smallest, c.top); break;
        case kAlignRight: largest = std::max(largest, c.left + c.width); break;
        case kAlignBottom: largest = std::max(largest, c.top + c.height); break;
        default: return {};
        }
    }
    std::vector<BoundsWrite> writes;
    for (size_t i = 0; i < selection.size(); ++i) {
        const ControlBounds& c = selection[i];
        switch (side) {
        case kAlignLeft: writes.push_back({i, "(Left)", smallest}); break;
        case kAlignTop: writes.push_back({i, "(Top)", smallest}); break;
        case kAlignRight: writes.push_back({i, "(Left)", largest - c.width}); break;
        default: writes.push_back({i, "(Top)", largest - c.height}); break;
        }
    }
    return writes;
}

// Finds one extreme width or height and writes it to every control, including the one it came
// from: widths 20 and 30 under kSizeWidest both get 30. An unknown rule gives no writes.
std::vector<BoundsWrite> SizeWrites(const std::vector<ControlBounds>& selection, int rule)
{
    long long value = rule == kSizeShortest || rule == kSizeNarrowest ? kSmallestStart : kLargestStart;
    for (const ControlBounds& c : selection) {
        switch (rule) {
        case kSizeNarrowest: value = std::min(value, c.width); break;
        case kSizeWidest: value = std::max(value, c.width); break;
        case kSizeShortest: value = std::min(value, c.height); break;
        case kSizeTallest: value = std::max(value, c.height); break;
        default: return {};
        }
    }
    const char* name = rule == kSizeNarrowest || rule == kSizeWidest ? "(Width)" : "(Height)";
    std::vector<BoundsWrite> writes;
    for (size_t i = 0; i < selection.size(); ++i)
        writes.push_back({i, name, value});
    return writes;
}

// Doubles factors up to 3, so 3 gives 6; ZoomMenuSteps clamps that to 4.
std::optional<long> ZoomInFactor(long zoom)
{
    if (zoom > 3)
        return std::nullopt;
    return zoom * 2;
}

std::optional<long> ZoomOutFactor(long zoom)
{
    if (zoom <= 1)
        return std::nullopt;
    // From 3 the half is 1.5, which rounds to 2, so zooming out passes through 2 before 1.
    return RoundHalfEven(static_cast<double>(zoom) / 2);
}

// Gives the steps, +1 in and -1 out, that lead from zoom to target. Going to 1 from 3 passes 2 and
// gives two steps out; going to 4 from 1 passes 2 and gives two steps in. A target other than 1 or
// 2 is treated as 4.
std::vector<int> ZoomMenuSteps(long target, long zoom)
{
    std::vector<int> steps;
    // The design surface keeps its factor within 1 to 4, so a step always
    // moves and the commands end within two steps.
    const auto clamp = [](long z) { return std::clamp(z, 1L, 4L); };
    zoom = clamp(zoom);
    // One step is enough for 2: 4 halves to 2, 3 rounds to 2 and 1 doubles to 2.
    if (target == 2) {
        if (zoom > 2)
            steps.push_back(-1);
        else if (zoom < 2)
            steps.push_back(+1);
        return steps;
    }
    while (target == 1 ? zoom > 1 : zoom < 4) {
        const std::optional<long> next = target == 1 ? ZoomOutFactor(zoom) : ZoomInFactor(zoom);
        if (!next)
            break;
        steps.push_back(target == 1 ? -1 : +1);
        zoom = clamp(*next);
    }
    return steps;
}

FormOrigin CentredOrigin(long screenWidth, long screenHeight, long formWidth, long formHeight)
{
    // Widened before subtracting so that the difference cannot overflow a 32-bit long. A form
    // larger than the screen gets a negative origin; widths 1025 and 800 give 112.5, rounded to
    // 112.
    const double halfX = static_cast<double>(static_cast<long long>(screenWidth) - formWidth) / 2;
    const double halfY = static_cast<double>(static_cast<long long>(screenHeight) - formHeight) / 2;
    return {RoundHalfEven(halfX), RoundHalfEven(halfY)};
}

// Splits at the first two dots: "Box..12" gives the text "Box" and topic 12. Without a number
// after the dots the topic is 0; without the dots there is no result.
std::optional<HelpTopic> SplitHelpText(const std::string& text)
{
    const size_t dots = text.find("..");
    if (dots == std::string::npos)
        return std::nullopt;
    const double topic = LeadingValue(text.substr(dots + 2));
    // Bounded before rounding, because converting a double beyond the range of long is undefined.
    const double bounded = std::clamp(topic, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX));
    return HelpTopic{text.substr(0, dots), RoundHalfEven(bounded)};
}

}

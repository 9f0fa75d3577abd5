// The window-style lines of a form.
#include "FormStyleLines.h"

#include <cstdlib>
#include <vector>

namespace velkast::codegen {

namespace {

// Turns a form's frame properties into up to three generated statements that adjust the window
// styles. Button and scroll bar values and the border style sort style names into a list to clear
// and a list to set, and each list that is not empty becomes one statement. The clear statement
// comes before the set statement, so a border style set here survives the clearing of WS_CAPTION,
// whose bits include those of WS_BORDER and WS_DLGFRAME.
constexpr const char* kFalse = "0 - False";

struct BorderStyles {
    const char* style;
    const char* extendedStyle;
};

// What a border style adds; both null for "None" and unknown texts.
BorderStyles StylesOfBorder(const std::string& borderStyle)
{
    if (borderStyle == "FixedSingle")
        return {"WS_BORDER", nullptr};
    if (borderStyle == "Sizeable")
        return {"WS_THICKFRAME", nullptr};
    if (borderStyle == "FixedDialog")
        return {"WS_DLGFRAME", "WS_EX_DLGMODALFRAME"};
    if (borderStyle == "FixedToolwindow")
        return {"WS_BORDER", "WS_EX_TOOLWINDOW"};
    if (borderStyle == "SizeableToolwindow")
        return {"WS_THICKFRAME", "WS_EX_TOOLWINDOW"};
    return {nullptr, nullptr};
}

std::string Joined(const std::vector<const char*>& styles)
{
    std::string text;
    for (const char* style : styles) {
        // The separator goes in before each name but the first, so a single style stands alone.
        if (!text.empty())
            text += " | ";
        text += style;
    }
    return text;
}

} // namespace

std::string FormStyleLines(const FormFrame& frame)
{
    std::vector<const char*> cleared;
    std::vector<const char*> set;
    // The scroll bars are a number at the start of the value.
    const long scrollBars = std::strtol(frame.scrollBars.c_str(), nullptr, 10);
    // The number is a bit mask: 1 gives the horizontal bar, 2 the vertical one and 3 both. Text
    // that starts with no number parses as 0 and adds neither.
    if (scrollBars & 1)
        set.push_back("WS_HSCROLL");
    if (scrollBars & 2)
        set.push_back("WS_VSCROLL");

    const bool noMin = frame.minButton == kFalse;
    const bool noMax = frame.maxButton == kFalse;
    const bool noControl = frame.controlButton == kFalse;
    if (noMin)
        cleared.push_back("WS_MINIMIZEBOX");
    if (noMax)
        cleared.push_back("WS_MAXIMIZEBOX");
    if (noControl)
        cleared.push_back("WS_SYSMENU");
    // The caption bar goes only when nothing would be left on it: all three buttons off and no
    // caption text.
    if (noMin && noMax && noControl && frame.caption.empty())
        cleared.push_back("WS_CAPTION");

    const BorderStyles border = StylesOfBorder(frame.borderStyle);
    if (border.style)
        set.push_back(border.style);

    // For example, "FixedToolwindow" with only maxButton at "0 - False" gives dwExStyle |=
    // WS_EX_TOOLWINDOW, then style &= ~(WS_MAXIMIZEBOX), then style |= WS_BORDER.
    std::string lines;
    if (border.extendedStyle)
        lines += std::string("\tlpStruct->dwExStyle |= ") + border.extendedStyle + ";\r\n";
    if (!cleared.empty())
        lines += "\tlpStruct->style &= ~(" + Joined(cleared) + ");\r\n";
    if (!set.empty())
        lines += "\tlpStruct->style |= " + Joined(set) + ";\r\n";
    return lines;
}

} // namespace velkast::codegen

// The caption bar of a designed form: kinds, flags, icon name and buttons.
#include "FrameCaption.h"

#include "scanrep/core/FileText.h"

namespace cbuilder::codegen {

namespace {

// The system's DrawCaption flags.
constexpr unsigned DC_ACTIVE = 0x0001;
constexpr unsigned DC_SMALLCAP = 0x0002;
constexpr unsigned DC_ICON = 0x0004;
constexpr unsigned DC_TEXT = 0x0008;

// Only the number at the start of a property value counts, so "-1 - True" is true while an empty
// value is false.
bool IsTrue(std::string_view value)
{
    return value.starts_with("-1");
}

CaptionRect ShiftedLeft(CaptionRect place, long distance)
{
    place.left -= distance;
    place.right -= distance;
    return place;
}

} // namespace

CaptionKind CaptionKindOf(std::string_view borderStyle)
{
    if (borderStyle == "FixedSingle" || borderStyle == "Sizeable" || borderStyle == "FixedDialog")
        return CaptionKind::normal;
    if (borderStyle == "FixedToolwindow" || borderStyle == "SizeableToolwindow")
        return CaptionKind::small;
    return CaptionKind::none;
}

// The zoom multiplies after the one-pixel reduction: a system height of 19 at zoom 2 gives 36 for
// a normal caption. A form without a caption reserves 0.
long CaptionHeight(CaptionKind kind, long systemCaptionHeight, long systemSmallCaptionHeight, long zoomFactor)
{
    switch (kind) {
    case CaptionKind::normal:
        return (systemCaptionHeight - 1) * zoomFactor;
    case CaptionKind::small:
        return systemSmallCaptionHeight * zoomFactor;
    case CaptionKind::none:
        break;
    }
    return 0;
}

// Only the small kind is told apart; CaptionKind::none gets the same flags as a normal caption.
unsigned CaptionFlags(CaptionKind kind)
{
    if (kind == CaptionKind::small)
        return DC_ACTIVE | DC_SMALLCAP | DC_TEXT;
    return DC_ACTIVE | DC_TEXT | DC_ICON;
}

std::optional<std::string> IconNameOfValue(std::string_view iconValue)
{
    if (iconValue.empty() || iconValue == "<none>")
        return std::nullopt;
    std::string name(iconValue);
    // The first separator decides, so any later " - " stays part of the name.
    const std::size_t separator = iconValue.find(" - ");
    if (separator != std::string_view::npos)
        name = scanrep::FileText::Trim(iconValue.substr(separator + 3));
    // The quotes are taken off after the trimming, when they stand at the very ends. A lone quote
    // is removed here, and the empty name left then fails the next test.
    if (name.starts_with('"'))
        name.erase(0, 1);
    if (name.ends_with('"'))
        name.pop_back();
    return name;
}

std::vector<CaptionButton> CaptionButtons(const CaptionRect& caption, long height, CaptionKind kind,
                                          const CaptionButtonProperties& properties)
{
    // With right 200, top 0 and height 18 the close button spans 182 to 198 across and 2 to 16
    // down.
    const CaptionRect close = {caption.right - height, caption.top + 2, caption.right - 2, height - 2};
    std::vector<CaptionButton> buttons = {{CaptionButtonKind::close, close, false}};
    if (kind != CaptionKind::normal || properties.borderStyle == "FixedDialog")
        return buttons;
    // The close button is height - 2 wide, so a shift of height - 1 leaves a gap of one: 165 to
    // 181 in the same example. The minimize button moves by the full width instead and touches
    // maximize, at 149 to 165.
    const CaptionRect maximize = ShiftedLeft(close, height - 1);
    const CaptionRect minimize = ShiftedLeft(maximize, maximize.right - maximize.left);
    buttons.push_back({CaptionButtonKind::maximize, maximize, !IsTrue(properties.maxButton)});
    buttons.push_back({CaptionButtonKind::minimize, minimize, !IsTrue(properties.minButton)});
    return buttons;
}

} // namespace cbuilder::codegen

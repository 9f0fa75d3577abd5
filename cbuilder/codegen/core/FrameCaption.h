// The caption bar the form designer draws above a designed form, as the
// window the generated code creates will show it: its kind and height from
// the form's border style, the flags the system's caption drawing takes, the
// icon the "Icon" property names, and the caption buttons with their states.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cbuilder::codegen {

enum class CaptionKind { none = 0, normal = 1, small = 2 };

// "None" none; "FixedSingle", "Sizeable", "FixedDialog" normal;
// "FixedToolwindow", "SizeableToolwindow" small; anything else none.
CaptionKind CaptionKindOf(std::string_view borderStyle);

// The height reserved above the surface: SM_CYCAPTION - 1 for a normal
// caption and SM_CYSMCAPTION for a small one, times the surface's zoom.
long CaptionHeight(CaptionKind kind, long systemCaptionHeight, long systemSmallCaptionHeight, long zoomFactor);

// The caption drawing flags: DC_ACTIVE | DC_SMALLCAP | DC_TEXT for a small
// caption, DC_ACTIVE | DC_TEXT | DC_ICON for a normal one.
unsigned CaptionFlags(CaptionKind kind);

// The resource name of the icon an "Icon" value names: the text after the
// first " - " (or the whole value) trimmed, without one leading and one
// trailing double quote. Nothing for an empty value and for "<none>".
std::optional<std::string> IconNameOfValue(std::string_view iconValue);

struct CaptionRect {
    long left = 0;
    long top = 0;
    long right = 0;
    long bottom = 0;
};

enum class CaptionButtonKind { close, maximize, minimize };

struct CaptionButton {
    CaptionButtonKind kind = CaptionButtonKind::close;
    CaptionRect place;
    bool inactive = false;
};

// The form's properties that decide the caption buttons.
struct CaptionButtonProperties {
    std::string borderStyle;
    std::string maxButton;
    std::string minButton;
};

// The close button at the caption's right end; for a normal caption of any
// border style but "FixedDialog" the maximize and minimize buttons left of
// it, drawn inactive unless their property begins with "-1".
std::vector<CaptionButton> CaptionButtons(const CaptionRect& caption, long height, CaptionKind kind,
                                          const CaptionButtonProperties& properties);

} // namespace cbuilder::codegen

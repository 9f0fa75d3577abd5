// How the code snippet wizard reaches the value of a member control.
#include "VelkControlAccess.h"

#include <array>

namespace cbuilder::codegen {

namespace {

// Looks up a control type in a small table whose flag selects either the text expressions or the
// check expressions, so a further control of either sort needs only a row.
struct ControlRow {
    std::string_view type;
    bool isText;
};

constexpr std::array<ControlRow, 6> inputControls{{
    {"VelkTextBox", true},
    {"VelkNumTextBox", true},
    {"VelkComboBox", true},
    {"VelkListBox", true},
    {"VelkCheckBox", false},
    {"VelkRadioButton", false},
}};

} // namespace

std::optional<VelkControlAccess> IsVelkControl(std::string_view type)
{
    for (const ControlRow& row : inputControls) {
        // The match is exact, so a type written with a "*" or a qualifier finds nothing.
        if (row.type != type)
            continue;
        // sText and Value are literal parts of the returned expressions and are not filled in
        // here.
        if (row.isText)
            return VelkControlAccess{".GetText(sText)", ".SetText(sText)", true};
        return VelkControlAccess{".GetCheck()", ".SetCheck(Value)", false};
    }
    return std::nullopt;
}

} // namespace cbuilder::codegen

/*
 * Maps Visual Basic class names, compared without regard to letter case, to the designer's
 * classes. Window controls come from a fixed table, while shapes and lines have tests of their own
 * because the converter builds them differently.
 */
#include "VbControlKinds.h"

#include "EqualsIgnoringCase.h"

#include <array>
#include <utility>

namespace xml2velk {

namespace {

using designpad::EqualsIgnoringCase;

// The count must match the rows: too many rows don't compile, and too few leave pairs of empty
// names at the end. The views point at string literals, so BuiltinClassOf can hand them out
// freely.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kBuiltinClasses = {{
    {"VB.CommandButton", "Control!Button"},
    {"VB.TextBox", "Control!TextBox"},
    {"VB.Label", "Control!Label"},
    {"VB.CheckBox", "Control!CheckBox"},
    {"VB.OptionButton", "Control!RadioButton"},
    {"VB.Frame", "Control!Frame"},
    {"VB.ListBox", "Control!ListBox"},
    {"VB.ComboBox", "Control!ComboBox"},
    {"VB.Image", "Control!Image"},
    {"VB.HScrollBar", "Control!HScroll"},
    {"VB.VScrollBar", "Control!VScroll"},
}};

} // namespace

std::optional<std::string_view> BuiltinClassOf(std::string_view vbClass)
{
    for (const auto& [vb, designer] : kBuiltinClasses)
        if (EqualsIgnoringCase(vb, vbClass))
            return designer;
    return std::nullopt;
}

bool IsShapeClass(std::string_view vbClass)
{
    return EqualsIgnoringCase(vbClass, "VB.Shape");
}

bool IsLineClass(std::string_view vbClass)
{
    return EqualsIgnoringCase(vbClass, "VB.Line");
}

bool HasOwnScale(std::string_view vbClass)
{
    // This class has no row in the table above, but its scale still decides where the controls
    // inside it are placed.
    return EqualsIgnoringCase(vbClass, "VB.PictureBox");
}

std::string_view ShapeClassOf(int shape)
{
    switch (shape) {
    case 2:
    case 3:
        return "Shape!Circle";
    case 4:
    case 5:
        return "Shape!RoundRect";
    // Rectangles, squares and any unknown value end up here.
    default:
        return "Shape!Rect";
    }
}

bool IsSquareShape(int shape)
{
    // The odd values are the equal-sided forms: 3 gives the same class as 2, and the converter
    // first cuts its box to a square.
    return shape == 1 || shape == 3 || shape == 5;
}

} // namespace xml2velk

/*
 * Maps the atom and style of a predefined class to the designer's class name and to the elements
 * due before it. ClassOfAtom is the entry: it picks by atom, cuts the style down to the bits that
 * matter for that class and leaves buttons and statics to functions of their own. No state is
 * kept, and an atom or style without a case still gets an answer.
 */
#include "PredefinedControlClass.h"

namespace velkast::resimport {

namespace {

using Preceding = PredefinedControlClass::Preceding;

constexpr std::uint16_t ButtonAtom = 0x0080;
constexpr std::uint16_t EditAtom = 0x0081;
constexpr std::uint16_t StaticAtom = 0x0082;
constexpr std::uint16_t ListBoxAtom = 0x0083;
constexpr std::uint16_t ScrollBarAtom = 0x0084;
constexpr std::uint16_t ComboBoxAtom = 0x0085;

PredefinedControlClass WithFont(const char* classText)
{
    return {classText, Preceding::emptyFont, 0, 0};
}

PredefinedControlClass Plain(const char* classText)
{
    return {classText, Preceding::nothing, 0, 0};
}

PredefinedControlClass Rectangle(std::uint32_t border, std::uint32_t fill)
{
    return {"Shape!Rect", Preceding::colours, border, fill};
}

// BS_ in the low four bits of the style.
PredefinedControlClass ButtonClass(std::uint32_t buttonStyle)
{
    switch (buttonStyle) {
    case 2: case 3: case 5: case 6:
        return WithFont("Control!CheckBox");
    case 4: case 9:
        return WithFont("Control!RadioButton");
    case 7:
        return WithFont("Control!Frame");
    default:
        return WithFont("Control!Button");
    }
}

// SS_ in the low five bits of the style: texts, pictures, and the frames
// and rectangles that the designer draws as shapes.
PredefinedControlClass StaticClass(std::uint32_t staticStyle)
{
    switch (staticStyle) {
    case 3: case 14: case 15:
        return Plain("Control!Image");
    case 4:
        return Rectangle(0x0, 0x0);
    case 5:
        return Rectangle(0x808080, 0x808080);
    case 6:
        return Rectangle(0xFFFFFF, 0xFFFFFF);
    case 7:
        return Rectangle(0x0, 0x808080);
    case 8:
        return Rectangle(0xC0C0C0, 0x808080);
    case 9:
        return Rectangle(0xFFFFFF, 0x808080);
    case 16: case 17: case 18:
        // Unlike the rectangles above, these carry no colours, so WriteClass writes none.
        return Plain("Shape!Rect");
    default:
        return WithFont("Control!Label");
    }
}

} // namespace

PredefinedControlClass ClassOfAtom(std::uint16_t atom, std::uint32_t style)
{
    switch (atom) {
    case ButtonAtom:
        // Higher bits must go before the switch: 0x50010009 gives 9 and so a radio button, where
        // the whole value would end in the default.
        return ButtonClass(style & 0xF);
    case EditAtom:
        return WithFont("Control!TextBox");
    case StaticAtom:
        // Five bits, as the cases reach 18, which four could not hold.
        return StaticClass(style & 0x1F);
    case ListBoxAtom:
        return WithFont("Control!ListBox");
    case ScrollBarAtom:
        return Plain((style & 1) ? "Control!VScroll" : "Control!HScroll");
    case ComboBoxAtom:
        return WithFont("Control!ComboBox");
    default:
        // Not empty, so WriteClass still writes a CLASS element for an atom without a case.
        return Plain("<unknown>");
    }
}

} // namespace velkast::resimport

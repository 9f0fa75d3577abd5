// What a dialog item of one of the system's predefined classes (given by
// its atom) becomes in the form designer's vocabulary, by its atom and its
// style, and which elements the dialog XML writes before its CLASS.
#pragma once

#include <cstdint>

namespace velkast::resimport {

struct PredefinedControlClass {
    enum class Preceding {
        nothing,
        // An empty FONT element: the control takes the dialog's font.
        emptyFont,
        // BORDERCOLOR and FILLCOLOR.
        colours,
    };
    // "Control!Button", "Shape!Rect", ... or "<unknown>".
    const char* classText;
    Preceding preceding;
    std::uint32_t borderColor;
    std::uint32_t fillColor;
};

PredefinedControlClass ClassOfAtom(std::uint16_t atom, std::uint32_t style);

} // namespace velkast::resimport
